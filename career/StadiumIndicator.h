#pragma once
// A contestant's screen marker: every frame the marker object goes to the screen point of its
// target, through the camera. The player's marker follows the rig's indicator point. While
// neither the target nor the camera has moved (or zoomed), the point found last is kept.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/TransformWatch.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace torvaline {

class StadiumIndicator : public platform::Component {
 public:
  bool isPlayer = false;
  platform::Handle<platform::GameObject> target;
  platform::Handle<platform::GameObject> Indicator;  // the marker on the interface canvas
  platform::Handle<platform::Camera> cam;

  void Start() override;
  void Update() override;

 private:
  platform::Handle<platform::RectTransform> rect_;  // the marker's, taken at Start
  platform::TransformWatch target_, camera_;
  float fieldOfView_ = 0;
  platform::Vector2 point_;
  bool known_ = false;
};

}  // namespace torvaline
