#pragma once
// A decorative rotator: turns about its own vertical axis at `speed` degrees per second, on the
// physics step.
#include "platform/scene/Component.h"

namespace torvaline {

class Spinning : public platform::Component {
 public:
  float speed = 0;  // degrees per second
  void FixedUpdate() override;
};

}  // namespace torvaline
