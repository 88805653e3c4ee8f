/*
 * Initialize records the rest pose, and each DoUpdate starts from where the last one left the bone
 * in the world, so a moving parent does not carry it along rigidly.
 */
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
  // An offset of length 0.1 with limit 2 allows 0.2; a zero offset allows none.
  MaxDistance = limit * localRestingPos.Length();
}

void SwayBone::DoUpdate(float step) {
  GameObject& bone = gameObject();
  const GameObject* parent = bone.Parent();
  const Vector3 rest = parent ? parent->TransformPoint(localRestingPos) : localRestingPos;
  const Vector3 force = (rest - LastWorldPos) * (step * elasticity);
  if (!OrientOnly) bone.SetPosition(LastWorldPos + force + currentForce);
  // Held on the sphere of MaxDistance around the rest point, on the bone's own side.
  if (Vector3::Distance(rest, bone.Position()) > MaxDistance) {
    targetvector = rest - bone.Position();
    if (!OrientOnly) bone.SetPosition(rest - targetvector.Normalized() * MaxDistance);
  }
  // Updated after the move, so this step's pull returns as carried force only from the next step.
  currentForce = (currentForce + force) * inertia;
  LastWorldPos = bone.Position();
  targetvector = rest;
}

}  // namespace torvaline
