#include "training/Spinning.h"

#include "platform/scene/Engine.h"

namespace torvaline {

void Spinning::FixedUpdate() {
  const float seconds = engine().time().fixedDeltaTime;
  if (speed != stepSpeed_ || seconds != stepSeconds_) {
    step_ = platform::Quaternion::Euler(0, speed * seconds, 0);
    stepSpeed_ = speed;
    stepSeconds_ = seconds;
  }
  platform::GameObject& g = gameObject();
  g.localRotation = g.localRotation * step_;
}

}  // namespace torvaline
