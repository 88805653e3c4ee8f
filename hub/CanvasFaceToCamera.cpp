/*
 * Turns a sign by the camera's rotation alone, not its position, so signs that share a camera
 * stand parallel; an unset or dead camera leaves the sign as it is.
 */
#include "hub/CanvasFaceToCamera.h"

#include "platform/media/Camera.h"
#include "platform/scene/GameObject.h"

using platform::Camera;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace torvaline {

void FaceAlongCamera(GameObject& sign, const GameObject& camera) {
  const Quaternion view = camera.Rotation();
  sign.SetRotation(Quaternion::LookRotation(view * Vector3{0, 0, 1}, view * Vector3{0, 1, 0}));
}

void CanvasFaceToCamera::FixedUpdate() {
  if (Camera* c = camera.get()) FaceAlongCamera(gameObject(), c->gameObject());
}

}  // namespace torvaline
