/*
 * Assembles interface objects in code, from a bare rectangle up to complete controls. Panel
 * creates the centred child on which most builders add their components, while FullScreenImage
 * stretches its child over the parent. Composite controls add a background image and the control
 * to one object, then create child images and texts and hand them to the control. The returned
 * pointers are not owned by the caller; the objects belong to the scene.
 */
#include "platform/ui/Widgets.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform::Widgets {

GameObject* AddCanvas(Engine& engine, std::string name, int sortingOrder) {
  GameObject* g = engine.CreateObject(std::move(name));
  g->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  RectTransform::Of(*g).SetStretch();
  return g;
}

GameObject* Panel(GameObject& parent, std::string name, Vector2 center, Vector2 size) {
  GameObject* g = parent.CreateChild(std::move(name));
  // Anchored at the parent's middle, so the position stays relative to that point when the parent
  // changes size.
  RectTransform::Of(*g).SetAnchored({0.5f, 0.5f}, center, size);
  return g;
}

Image* FullScreenImage(GameObject& parent, std::string name, Color color, bool takesTaps) {
  GameObject* g = parent.CreateChild(std::move(name));
  RectTransform::Of(*g).SetStretch();
  Image* image = g->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = takesTaps;
  return image;
}

Image* AddImage(GameObject& parent, std::string name, Color color, Vector2 center, Vector2 size, bool takesTaps) {
  Image* image = Panel(parent, std::move(name), center, size)->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = takesTaps;
  return image;
}

Text* AddText(GameObject& parent, std::string name, std::string text, Vector2 center, Vector2 size, float fontSize) {
  Text* t = Panel(parent, std::move(name), center, size)->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  // Texts let taps through, so a label does not take the tap meant for the control beneath it.
  t->raycastTarget = false;
  return t;
}

Button* AddButton(GameObject& parent, std::string name, std::string label, Vector2 center, Vector2 size) {
  Button* b = Button::Create(parent, std::move(name), std::move(label), center, size);
  if (Text* t = b->gameObject().GetComponentInChildren<Text>(true)) t->raycastTarget = false;
  return b;
}

Toggle* AddToggle(GameObject& parent, std::string name, std::string label, Vector2 center, Vector2 size) {
  GameObject* g = Panel(parent, std::move(name), center, size);
  Image* back = g->AddComponent<Image>();
  Toggle* toggle = g->AddComponent<Toggle>();
  toggle->targetGraphic = back;
  // The offsets are from the toggle's centre. At the default width of 320 the mark is centred at
  // -130 and spans -150 to -110, 10 pixels in from the left edge.
  Image* check = AddImage(*g, "Checkmark", Color{0.2f, 0.9f, 0.3f}, {-size.x / 2 + 30, 0}, {40, 40});
  toggle->graphic = check;
  // Starts where the check mark ends: at width 320 the label is 260 wide around 20, so it spans
  // -110 to 150.
  Text* t = AddText(*g, "Label", std::move(label), {20, 0}, {size.x - 60, size.y});
  t->alignment = TextAlignment::Left;
  return toggle;
}

Slider* AddSlider(GameObject& parent, std::string name, Vector2 center, Vector2 size) {
  GameObject* g = Panel(parent, std::move(name), center, size);
  Image* back = g->AddComponent<Image>();
  back->color = Color{0.15f, 0.15f, 0.15f};
  Slider* slider = g->AddComponent<Slider>();
  slider->targetGraphic = back;
  // Covers the whole slider but takes no taps, leaving them to the background image. Its visible
  // part grows horizontally with the fill amount, not by resizing the rectangle.
  Image* fill = FullScreenImage(*g, "Fill", Color{0.95f, 0.75f, 0.1f}, false);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  slider->fillImage = fill;
  return slider;
}

InputField* AddInputField(GameObject& parent, std::string name, std::string hint, Vector2 center, Vector2 size,
                          int characterLimit) {
  GameObject* g = Panel(parent, std::move(name), center, size);
  Image* back = g->AddComponent<Image>();
  back->color = Color{0.15f, 0.15f, 0.15f};
  InputField* field = g->AddComponent<InputField>();
  field->targetGraphic = back;
  field->characterLimit = characterLimit;
  // The text and the placeholder share one rectangle, so the hint appears where the typed text
  // will.
  field->textComponent = AddText(*g, "Text", "", {}, size);
  field->placeholder = AddText(*g, "Placeholder", std::move(hint), {}, size);
  return field;
}

}  // namespace platform::Widgets
