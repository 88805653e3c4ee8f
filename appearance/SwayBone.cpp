#include "appearance/SwayBone.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldFrame.h"

using platform::GameObject;
using platform::Vector3;

namespace torvaline {

void SwayBone::Initialize() {
  GameObject& bone = gameObject();
  currentForce = {};
  localRestingPos = bone.localPosition;
  localOrientation = bone.localRotation;
  localTarget = -localRestingPos;
  LastWorldPos = bone.Position();
  // An offset of length 0.1 with limit 2 allows 0.2; a zero offset allows none.
  MaxDistance = limit * localRestingPos.Length();
}

void SwayBone::DoUpdate(float step, const platform::WorldFrame& parent) {
  GameObject& bone = gameObject();
  // The world point the bone lands on is read back through its local position, as a reader of
  // the bone's world position sees it.
  auto moveTo = [&](Vector3 world) {
    bone.localPosition = parent.InverseTransformPoint(world);
    return parent.TransformPoint(bone.localPosition);
  };
  const Vector3 rest = parent.TransformPoint(localRestingPos);
  const Vector3 force = (rest - LastWorldPos) * (step * elasticity);
  Vector3 at = OrientOnly ? parent.TransformPoint(bone.localPosition) : moveTo(LastWorldPos + force + currentForce);
  // Held on the sphere of MaxDistance around the rest point, on the bone's own side.
  if (Vector3::Distance(rest, at) > MaxDistance) {
    targetvector = rest - at;
    if (!OrientOnly) at = moveTo(rest - targetvector.Normalized() * MaxDistance);
  }
  currentForce = (currentForce + force) * inertia;
  LastWorldPos = at;
  targetvector = rest;
}

}  // namespace torvaline
