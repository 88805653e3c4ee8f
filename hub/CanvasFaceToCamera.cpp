#include "hub/CanvasFaceToCamera.h"

#include "platform/media/Camera.h"
#include "platform/scene/GameObject.h"

using platform::Camera;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace torvaline {

void CameraFacing::Apply(GameObject& sign, const GameObject& camera) {
  // Both watches look (and record), whatever the other found.
  const bool cameraSame = camera_.Same(&camera);
  if ((parents_.Same(sign.Parent()) & cameraSame) && known_) {
    sign.localRotation = local_;
    return;
  }
  if (!cameraSame || !known_) {
    const Quaternion view = camera.Rotation();
    look_ = Quaternion::LookRotation(view * Vector3{0, 0, 1}, view * Vector3{0, 1, 0});
  }
  known_ = true;
  sign.SetRotation(look_);
  local_ = sign.localRotation;
}

void CanvasFaceToCamera::FixedUpdate() {
  if (Camera* c = camera.get()) facing_.Apply(gameObject(), c->gameObject());
}

}  // namespace torvaline
