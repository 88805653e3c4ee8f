#pragma once
// A text on a canvas: the string, colour, font size, alignment, and an optional colour gradient
// taken from a named preset. Presets are data, the asset "UI/TextGradients":
//   {"presets": [{"name": "Gold", "topLeft": "#FFF2A0", "topRight": "#FFF2A0",
//                 "bottomLeft": "#C8901E", "bottomRight": "#C8901E"}]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

struct TextGradient {
  std::string name;
  Color topLeft, topRight, bottomLeft, bottomRight;
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 36;
  TextAlignment alignment = TextAlignment::Center;

  // The preset of this name from the gradient asset; none (with a log line) when unknown.
  static std::shared_ptr<const TextGradient> FindGradientPreset(std::string_view name);
  // Every preset of the asset, in its order.
  static std::vector<std::shared_ptr<const TextGradient>> GradientPresets();

  // Sets the preset of this name; an unknown name logs and keeps the present gradient.
  bool SetGradientPreset(std::string_view name);
  // Sets a preset held by the caller; none clears the gradient.
  void SetGradientPreset(std::shared_ptr<const TextGradient> preset) { gradient_ = std::move(preset); }
  const std::shared_ptr<const TextGradient>& gradientPreset() const { return gradient_; }
  std::string GradientName() const { return gradient_ ? gradient_->name : std::string(); }

 private:
  std::shared_ptr<const TextGradient> gradient_;
};

}  // namespace platform
