#pragma once
// A sign in the world that faces one camera: every physics step it looks along that camera's view,
// with the camera's up as its up.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/TransformWatch.h"

namespace platform {
class Camera;
}

namespace torvaline {

// Turns a sign to look along a camera's view direction, with the camera's up as its up. The
// camera mostly stands still and the sign's parents too: while neither has turned, the sign takes
// the turn it was given last, worked out again only when one of them has.
class CameraFacing {
 public:
  void Apply(platform::GameObject& sign, const platform::GameObject& camera);

 private:
  platform::Quaternion look_;   // the world turn the sign takes for the camera's last turn
  platform::Quaternion local_;  // that turn under the sign's parents
  platform::TransformWatch camera_, parents_;
  bool known_ = false;
};

class CanvasFaceToCamera : public platform::Component {
 public:
  platform::Handle<platform::Camera> camera;

  void FixedUpdate() override;

 private:
  CameraFacing facing_;
};

}  // namespace torvaline
