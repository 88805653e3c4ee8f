/*
 * Holds a number within a range and shows it as a fill. New values, drags and changes of range all
 * end in Set, which clamps, rounds, stores, refreshes the fill and then notifies. A drag turns the
 * touch into the slider's local units, then into a share of its length, then into a value.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Slider::Set(float v, bool notify) {
  // NaN never equals itself, so it would count as a change on each call.
  if (std::isnan(v)) v = min_;
  // The bounds may be reversed, if only for a moment: raising min to 5 while max is still 1 clamps
  // to 1..5.
  v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = Mathf::Round(v);
  if (v == value_) {
    // The range may have changed though the value did not: value 1 in 0..1 is full, in 0..2 half.
    ShowFill();
    return;
  }
  value_ = v;
  ShowFill();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

void Slider::ShowFill() {
  if (Image* f = fillImage.get()) f->SetFillAmount(normalizedValue());
}

void Slider::DragTo(const Touch& t) {
  if (!IsInteractable()) return;
  UiFrame frame = RectTransform::FrameOf(gameObject());
  UiMatrix inv;
  if (!frame.toScreen.Invert(inv)) return;
  Vector2 p = inv.Apply(t.position);
  const Rect& r = frame.local;
  float along = 0;
  switch (direction) {
    // With r.x -100, width 200 and p.x 50, along is 0.75. Past the ends it leaves 0..1, and Set
    // clamps the resulting value.
    case Direction::LeftToRight: along = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
    case Direction::RightToLeft: along = r.width > 0 ? 1 - (p.x - r.x) / r.width : 0; break;
    case Direction::BottomToTop: along = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
    case Direction::TopToBottom: along = r.height > 0 ? 1 - (p.y - r.y) / r.height : 0; break;
  }
  SetNormalizedValue(along);
}

void Slider::OnTouchDown(const Touch& t) { DragTo(t); }
void Slider::OnTouchMove(const Touch& t) { DragTo(t); }

}  // namespace platform
