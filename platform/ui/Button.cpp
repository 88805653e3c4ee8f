/*
 * Fires onClick for touches released over an interactable button, and builds buttons as child
 * objects with an image and optional label.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

void Button::OnTouchUp(const Touch&, bool releasedOver) {
  // Interactability is read at release, so a button disabled during the press does not click.
  if (releasedOver && IsInteractable()) onClick.Invoke();
}

Button* Button::Create(GameObject& parent, std::string name, std::string label, Vector2 center, Vector2 size) {
  GameObject* g = parent.CreateChild(std::move(name));
  RectTransform::Of(*g).SetAnchored({0.5f, 0.5f}, center, size);
  Image* image = g->AddComponent<Image>();
  Button* b = g->AddComponent<Button>();
  b->targetGraphic = image;
  // With an empty label, no "Text" child exists.
  if (!label.empty()) {
    GameObject* t = g->CreateChild("Text");
    RectTransform::Of(*t).SetStretch();
    t->AddComponent<Text>()->text = std::move(label);
  }
  return b;
}

}  // namespace platform
