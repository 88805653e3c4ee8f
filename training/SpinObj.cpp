/*
 * Spends rotationleft frame by frame while the turn is held: with 2 degrees left and a step of 5
 * it falls to -3, which the next held frame turns back.
 */
#include "training/SpinObj.h"

#include "platform/scene/Engine.h"

namespace torvaline {

void SpinObj::Update() {
  if (!turnHeld) return;
  float step = rotationSpeed * engine().time().deltaTime;
  if (rotationleft > 0) {
    rotation = step;
    rotationleft -= step;
  } else {
    rotation = rotationleft;  // 0 after the turn back
    rotationleft = 0;
  }
  platform::GameObject& g = gameObject();
  g.localRotation = g.localRotation * platform::Quaternion::Euler(0, rotation, 0);
}

}  // namespace torvaline
