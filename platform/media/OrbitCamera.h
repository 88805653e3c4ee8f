#pragma once
// The orbit controller: while enabled it places its object on a sphere around a target, looking
// at it, and overrides any camera brain on the same object. Switch it with SetEnabled.
#include "platform/scene/Component.h"
#include "platform/media/VirtualCamera.h"

namespace platform {

class OrbitCamera final : public Component {
 public:
  Handle<GameObject> target;
  Vector3 targetOffset;  // world axes, added to the target's position
  float distance = 3;
  float yaw = 0;     // degrees about the vertical axis; 0 looks along +z
  float pitch = 10;  // degrees above the target's horizon
  float minPitch = -20, maxPitch = 80;
  float minDistance = 0.5f, maxDistance = 10;

  // Turns and zooms by the given amounts, within the limits.
  void Orbit(float deltaYaw, float deltaPitch);
  void Zoom(float deltaDistance);
  // The pose it gives its object now; the object's own pose when there is no target.
  CameraPose Pose() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraSystem;
  void Apply();
};

}  // namespace platform
