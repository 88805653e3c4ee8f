#pragma once
// A value between minValue and maxValue, set by code or by dragging along it. The value is
// always clamped to the range (and rounded, with wholeNumbers); onValueChanged fires once per
// change. The fill image's fillAmount follows the value's place in the range.
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Handle<Image> fillImage;
  Direction direction = Direction::LeftToRight;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing the range clamps the value again (and notifies when that changes it).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  std::string Label() const override { return gameObject().name; }
  void OnTouchDown(const Touch& t) override;
  void OnTouchMove(const Touch& t) override;

 private:
  void Set(float v, bool notify);
  void DragTo(const Touch& t);
  void ShowFill();
  float value_ = 0, min_ = 0, max_ = 1;
  bool wholeNumbers_ = false;
};

}  // namespace platform
