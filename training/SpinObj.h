#pragma once
// A show-piece that makes exactly one full turn about its own vertical axis while its turn key is
// held (the desktop builds' R key; `turnHeld` is what a front end sets), taking back the overshoot
// of its last step.
#include "platform/scene/Component.h"

namespace torvaline {

class SpinObj : public platform::Component {
 public:
  float rotationleft = 360;
  float rotationSpeed = 10;  // degrees per second
  float rotation = 0;        // the last step, in degrees
  bool turnHeld = false;

  void Update() override;
};

}  // namespace torvaline
