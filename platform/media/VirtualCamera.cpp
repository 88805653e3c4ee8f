#include "platform/media/VirtualCamera.h"

#include <cstring>

#include "platform/media/CameraBrain.h"
#include "platform/scene/Engine.h"

namespace platform {

CameraPose VirtualCamera::State() const {
  // Every watch looks (and records), whatever the others found.
  const bool same = own_.Same(&gameObject()) & follow_.Same(follow.get()) & lookAt_.Same(lookAt.get());
  if (!same || std::memcmp(&lastOffset_, &followOffset, sizeof followOffset) != 0) {
    last_ = Pose();
    lastOffset_ = followOffset;
  }
  return last_;
}

CameraPose VirtualCamera::Pose() const {
  const GameObject& g = gameObject();
  CameraPose p{g.Position(), g.Rotation()};
  if (GameObject* f = follow.get()) p.position = f->Position() + followOffset;
  if (GameObject* t = lookAt.get()) {
    Vector3 dir = t->Position() - p.position;
    if (dir.Length() > 1e-6f) p.rotation = Quaternion::LookRotation(dir);
  }
  return p;
}

bool VirtualCamera::IsLive() const {
  CameraSystem* s = engine().FindSystem<CameraSystem>();
  return s && s->Live() == this;
}

void VirtualCamera::OnEnable() {
  activation_ = ++nextActivation_;
  CameraSystem& s = engine().System<CameraSystem>();
  s.Add(this);
  s.Refresh();
}

void VirtualCamera::OnDisable() {
  activation_ = 0;
  CameraSystem& s = engine().System<CameraSystem>();
  s.Remove(this);
  s.Refresh();
}

}  // namespace platform
