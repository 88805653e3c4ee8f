/*
 * Rotates a handle to match the slider found at Awake whenever a listened slider reports a change;
 * while either handle is empty, nothing moves.
 */
#include "hub/CircleHealthBar.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"

namespace torvaline {

namespace {
constexpr float kFullTurn = 360;
}

void CircleHealthBar::Awake() { slider = GetComponent<platform::Slider>(); }

void CircleHealthBar::ListenTo(platform::Slider& s) {
  s.onValueChanged.AddListener(this, [this](float) { HealthChange(); });
}

void CircleHealthBar::HealthChange() {
  platform::Slider* s = slider.get();
  platform::GameObject* handle = Button.get();
  if (!s || !handle) return;
  // A value of 0.25 gives -90 degrees, a quarter turn clockwise.
  handle->SetLocalEulerAngles({0, 0, -kFullTurn * s->value()});
}

}  // namespace torvaline
