#pragma once
// A sign in the world that faces one camera: every physics step it looks along that camera's view,
// with the camera's up as its up.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Camera;
}

namespace torvaline {

class CanvasFaceToCamera : public platform::Component {
 public:
  platform::Handle<platform::Camera> camera;

  void FixedUpdate() override;
};

// Turns `sign` to look along `camera`'s view direction, with the camera's up as its up.
void FaceAlongCamera(platform::GameObject& sign, const platform::GameObject& camera);

}  // namespace torvaline
