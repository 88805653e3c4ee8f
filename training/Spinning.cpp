/*
 * Scales each turn by the fixed step length, so the rate in degrees per second does not depend on
 * the physics rate.
 */
#include "training/Spinning.h"

#include "platform/scene/Engine.h"

namespace torvaline {

void Spinning::FixedUpdate() {
  platform::GameObject& g = gameObject();
  g.localRotation = g.localRotation * platform::Quaternion::Euler(0, speed * engine().time().fixedDeltaTime, 0);
}

}  // namespace torvaline
