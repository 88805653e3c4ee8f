#include "appearance/SwayBone.h"

#include "platform/scene/GameObject.h"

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
  MaxDistance = limit * localRestingPos.Length();
}

void SwayBone::DoUpdate(float step) {
  GameObject& bone = gameObject();
  const GameObject* parent = bone.Parent();
  const Vector3 rest = parent ? parent->TransformPoint(localRestingPos) : localRestingPos;
  const Vector3 force = (rest - LastWorldPos) * (step * elasticity);
  if (!OrientOnly) bone.SetPosition(LastWorldPos + force + currentForce);
  // Held on the sphere of MaxDistance around the rest point, on the bone's own side.
  // Each world position walks the whole parent chain: read once, again only after a move.
  Vector3 at = bone.Position();
  if (Vector3::Distance(rest, at) > MaxDistance) {
    targetvector = rest - at;
    if (!OrientOnly) {
      bone.SetPosition(rest - targetvector.Normalized() * MaxDistance);
      at = bone.Position();
    }
  }
  currentForce = (currentForce + force) * inertia;
  LastWorldPos = at;
  targetvector = rest;
}

}  // namespace torvaline
