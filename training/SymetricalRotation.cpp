/*
 * Copies the source's yaw mirrored, so 30 degrees becomes 150; without a source the object keeps
 * its last rotation.
 */
#include "training/SymetricalRotation.h"

#include "platform/scene/GameObject.h"

namespace torvaline {

void SymetricalRotation::FixedUpdate() {
  platform::GameObject* source = objectiveToCopyRotation.get();
  if (!source) return;
  float yaw = source->Rotation().EulerAngles().y;
  gameObject().SetRotation(platform::Quaternion::Euler(-90, 180 - yaw, 0));
}

}  // namespace torvaline
