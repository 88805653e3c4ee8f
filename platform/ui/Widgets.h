#pragma once
// Small builders for the game's screen templates: a named child with its rectangle and one widget.
// Positions are the rectangle's centre relative to the parent's centre, in reference pixels.
#include <string>

#include "platform/scene/Fwd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform::Widgets {

// A root canvas stretched over the screen; a higher sortingOrder draws (and takes taps) above.
GameObject* AddCanvas(Engine& engine, std::string name, int sortingOrder = 0);
GameObject* Panel(GameObject& parent, std::string name, Vector2 center,
                            Vector2 size);
// A stretched image over the whole parent; it takes taps (a blocker) unless told otherwise.
Image* FullScreenImage(GameObject& parent, std::string name, Color color,
                                 bool takesTaps = true);
Image* AddImage(GameObject& parent, std::string name, Color color,
                          Vector2 center, Vector2 size, bool takesTaps = false);
Text* AddText(GameObject& parent, std::string name, std::string text, Vector2 center,
                        Vector2 size, float fontSize = 36);
Button* AddButton(GameObject& parent, std::string name, std::string label,
                            Vector2 center, Vector2 size = {260, 90});
Toggle* AddToggle(GameObject& parent, std::string name, std::string label,
                            Vector2 center, Vector2 size = {320, 80});
Slider* AddSlider(GameObject& parent, std::string name, Vector2 center,
                            Vector2 size);
// A one-line text field with its text and a placeholder `hint` shown while it is empty.
InputField* AddInputField(GameObject& parent, std::string name, std::string hint, Vector2 center,
                          Vector2 size, int characterLimit = 0);

}  // namespace platform::Widgets
