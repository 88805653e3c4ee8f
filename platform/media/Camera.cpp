#include "platform/media/Camera.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {
constexpr float kAspect = Application::kReferenceWidth / Application::kReferenceHeight;
constexpr float kMinDepth = 1e-5f;
}  // namespace

Camera* Camera::Main() {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  return PickMain(e->FindComponents<Camera>());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const GameObject& g = gameObject();
  Vector3 local = g.Rotation().Inverse() * (world - g.Position());
  float depth = local.z;
  // Depths near zero are pushed out to 1e-5 with their sign kept, so the divisions below don't
  // divide by zero; the returned z is the real depth.
  float d = std::fabs(depth) < kMinDepth ? (depth < 0 ? -kMinDepth : kMinDepth) : depth;
  float halfHeight = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float nx = local.x / (d * halfHeight * kAspect);  // -1..1 across the view
  // With a 60 degree view, a point 10 ahead and 5.77 up gives ny = 1, the top edge.
  float ny = local.y / (d * halfHeight);
  return {(nx * 0.5f + 0.5f) * Application::kReferenceWidth, (ny * 0.5f + 0.5f) * Application::kReferenceHeight,
          depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const GameObject& g = gameObject();
  float halfHeight = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float nx = screen.x / Application::kReferenceWidth * 2 - 1;
  float ny = screen.y / Application::kReferenceHeight * 2 - 1;
  // At z = 0 every pixel collapses to the camera's position.
  Vector3 local{nx * screen.z * halfHeight * kAspect, ny * screen.z * halfHeight, screen.z};
  return g.Position() + g.Rotation() * local;
}

}  // namespace platform
