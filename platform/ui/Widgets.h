#pragma once
// Small builders for the game's screen templates: a named child with its rectangle and one widget.
// Positions are the rectangle's centre relative to the parent's centre, in reference pixels.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Widgets {

platform::GameObject* Panel(platform::GameObject& parent, std::string name, platform::Vector2 center,
                            platform::Vector2 size);
// A stretched image over the whole parent; it takes taps (a blocker) unless told otherwise.
platform::Image* FullScreenImage(platform::GameObject& parent, std::string name, platform::Color color,
                                 bool takesTaps = true);
platform::Image* AddImage(platform::GameObject& parent, std::string name, platform::Color color,
                          platform::Vector2 center, platform::Vector2 size, bool takesTaps = false);
platform::Text* AddText(platform::GameObject& parent, std::string name, std::string text, platform::Vector2 center,
                        platform::Vector2 size, float fontSize = 36);
platform::Button* AddButton(platform::GameObject& parent, std::string name, std::string label,
                            platform::Vector2 center, platform::Vector2 size = {260, 90});
platform::Toggle* AddToggle(platform::GameObject& parent, std::string name, std::string label,
                            platform::Vector2 center, platform::Vector2 size = {320, 80});
platform::Slider* AddSlider(platform::GameObject& parent, std::string name, platform::Vector2 center,
                            platform::Vector2 size);

}  // namespace Widgets
