#pragma once
// The scene's rendering camera: a perspective lens and the projection of world points to the
// reference screen. The main camera is the one whose object is tagged "MainCamera".
#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Camera final : public Component {
 public:
  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // The enabled camera on an active object tagged "MainCamera", else the first enabled camera
  // in the scene, else none.
  static Camera* Main();
  // The rule Main() follows, over a list of cameras kept elsewhere (pointers or handles; empty
  // entries are skipped).
  template <class Range>
  static Camera* PickMain(const Range& cameras) {
    Camera* first = nullptr;
    for (const auto& entry : cameras) {
      if (!entry) continue;
      auto& camera = *entry;  // dependent, so the object's type is needed only where this is used
      if (!camera.enabled()) continue;
      if (camera.gameObject().tag == kMainCameraTag) return &camera;
      if (!first) first = &camera;
    }
    return first;
  }
  static constexpr const char* kMainCameraTag = "MainCamera";

  // x, y: pixels of the 1920x1080 reference screen from its lower-left corner; z: the distance in
  // front of the camera along its view direction (negative behind it, where x and y mean nothing).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The world point at screen pixel (x, y) and distance z in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace platform
