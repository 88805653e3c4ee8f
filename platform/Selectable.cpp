/*
 * Tells whether a control can be used now and finds a one-line label for it, falling back to the
 * object's name.
 */
#include "platform/Selectable.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace platform {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

std::string Selectable::Label() const {
  for (Text* t : gameObject().GetComponentsInChildren<Text>()) {
    if (!t->enabled() || t->text.empty()) continue;
    std::string s = t->text;
    // A text "Buy", line break, "now" becomes "Buy now".
    for (char& ch : s)
      if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    return s;
  }
  return gameObject().name;
}

}  // namespace platform
