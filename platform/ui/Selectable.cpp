#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

bool Selectable::IsInteractable() const { return IsInteractable(CanvasGroup::StateOf(gameObject())); }

bool Selectable::IsSeen() const {
  return IsSeen(CanvasGroup::StateOf(gameObject()), RectTransform::FrameOf(gameObject()));
}

namespace {
// Shown whenever the control is: every object from the text up to the control is switched on.
bool ShownWith(const GameObject& g, const GameObject& control) {
  for (const GameObject* o = &g; o && o != &control; o = o->Parent())
    if (!o->ActiveSelf()) return false;
  return true;
}
}  // namespace

std::string Selectable::Label() const {
  std::string s = gameObject().name;
  gameObject().VisitComponentsInChildren<Text>(true, [&](Text* t) {
    if (!t->enabled() || t->text.empty() || !ShownWith(t->gameObject(), gameObject())) return true;
    s = t->text;
    for (char& ch : s)
      if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    return false;
  });
  return s;
}

}  // namespace platform
