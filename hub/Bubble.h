#pragma once
// A talking character's indicator over its head: every frame it turns to the main camera, as a
// sign drawn in the world does (it looks along the camera's view, the camera's up as its up).
#include "hub/CanvasFaceToCamera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Camera;
}

namespace torvaline {

class Bubble : public platform::Component {
 public:
  void Update() override;

 private:
  // The main camera, looked up again only once it is gone or switched off: a steady frame
  // searches and allocates nothing.
  platform::Handle<platform::Camera> main_;
  CameraFacing facing_;
};

}  // namespace torvaline
