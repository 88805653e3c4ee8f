#pragma once
// A decorative rotator: turns about its own vertical axis at `speed` degrees per second, on the
// physics step.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace torvaline {

class Spinning : public platform::Component {
 public:
  float speed = 0;  // degrees per second
  void FixedUpdate() override;

 private:
  // One physics step's turn, kept while the speed and the step stay as they were.
  platform::Quaternion step_;
  float stepSpeed_ = 0;
  float stepSeconds_ = 0;
};

}  // namespace torvaline
