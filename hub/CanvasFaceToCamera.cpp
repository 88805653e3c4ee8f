#include "hub/CanvasFaceToCamera.h"

#include <cstring>

#include "platform/media/Camera.h"
#include "platform/scene/GameObject.h"

using platform::Camera;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace torvaline {

void FaceAlongCamera(GameObject& sign, const GameObject& camera) {
  // Every sign faces the same camera, which mostly stands still: the look of the last view asked
  // about is kept.
  struct LastLook {
    Quaternion view;
    Quaternion look;
    bool known = false;
  };
  static thread_local LastLook last;
  const Quaternion view = camera.Rotation();
  if (!last.known || std::memcmp(&last.view, &view, sizeof view) != 0)
    last = {view, Quaternion::LookRotation(view * Vector3{0, 0, 1}, view * Vector3{0, 1, 0}), true};
  sign.SetRotation(last.look);
}

void CanvasFaceToCamera::FixedUpdate() {
  if (Camera* c = camera.get()) FaceAlongCamera(gameObject(), c->gameObject());
}

}  // namespace torvaline
