#pragma once
// Mirrors another object's yaw (a reflection in the gym's mirror): every physics step its world
// rotation is Euler(-90, 180 - yaw, 0), yaw being the source's world yaw in degrees.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class SymetricalRotation : public platform::Component {
 public:
  platform::Handle<platform::GameObject> objectiveToCopyRotation;
  void FixedUpdate() override;
};

}  // namespace torvaline
