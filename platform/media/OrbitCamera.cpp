/*
 * Turns yaw, pitch and distance into a pose around the target and writes it to the object, at once
 * on enabling. It stays registered with the CameraSystem only while enabled.
 */
#include "platform/media/OrbitCamera.h"

#include "platform/media/CameraBrain.h"

namespace platform {

void OrbitCamera::Orbit(float deltaYaw, float deltaPitch) {
  yaw += deltaYaw;
  pitch = Mathf::Clamp(pitch + deltaPitch, minPitch, maxPitch);
}

void OrbitCamera::Zoom(float deltaDistance) { distance = Mathf::Clamp(distance + deltaDistance, minDistance, maxDistance); }

CameraPose OrbitCamera::Pose() const {
  GameObject* t = target.get();
  if (!t) return {gameObject().Position(), gameObject().Rotation()};
  // The fields are public and may have been set past their limits, so they are clamped again here.
  Quaternion rot = Quaternion::Euler(Mathf::Clamp(pitch, minPitch, maxPitch), yaw, 0);
  float d = Mathf::Clamp(distance, minDistance, maxDistance);
  Vector3 pivot = t->Position() + targetOffset;
  // At yaw 0, pitch 0 and distance 3 the camera sits at pivot + (0, 0, -3).
  return {pivot + rot * Vector3{0, 0, -d}, rot};
}

void OrbitCamera::OnEnable() {
  engine().System<CameraSystem>().Add(this);
  Apply();
}

void OrbitCamera::OnDisable() { engine().System<CameraSystem>().Remove(this); }

void OrbitCamera::Apply() {
  if (!target) return;
  CameraPose p = Pose();
  gameObject().SetPosition(p.position);
  gameObject().SetRotation(p.rotation);
}

}  // namespace platform
