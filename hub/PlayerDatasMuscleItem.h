#pragma once
// One muscle row of the statistics panel's group pages: the muscle's name, its level and a bar
// that fills to the muscle's place inside its level over 2 s, coloured from orange to pink.
#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/core/Math.h"

namespace platform {
class Text;
class Slider;
class Image;
}  // namespace platform

namespace torvaline {

// The statistics bars' colours at value 0 and at value 1.
inline constexpr platform::Color kBarColorLow{235 / 255.0f, 111 / 255.0f, 52 / 255.0f, 1};
inline constexpr platform::Color kBarColorHigh{237 / 255.0f, 50 / 255.0f, 165 / 255.0f, 1};

class PlayerDatasMuscleItem : public platform::Component {
 public:
  platform::Handle<platform::Text> TextMuscleName;
  platform::Handle<platform::Text> TextMuscleLevel;
  platform::Handle<platform::Slider> SliderMuscle;
  float tweenFloat = 0;
  platform::Color color1 = kBarColorLow;
  platform::Color color2 = kBarColorHigh;
  platform::Handle<platform::Image> sliderImage;

  // Fills the row from muscle `muscle` of the record (muscle order index); an index the record
  // lacks is logged and leaves the row empty.
  void SetMuscleDatas(int muscle);
  // The bar step: colour from the bar's present value, then the bar := tweenFloat.
  void ValueChange();

  static platform::TemplateRef MakeTemplate();
};

// The fraction (value - low) / (high - low), held to 0..1 (1 for an empty span).
float SpanFraction(int value, int low, int high);
// Moves `value` from where it is to `target` over the statistics bars' 2 s, linked to `owner`'s
// life; `step` runs after every update.
void AnimateBar(platform::Component& owner, float& value, float target, std::function<void()> step);

}  // namespace torvaline
