/*
 * Chooses the live virtual camera and places the camera objects. Each frame AfterUpdate() runs
 * Refresh(), which passes a change of live camera on to the brains, then has the brains apply
 * their poses and the orbit cameras theirs, so an orbit camera has the last word. Each brain keeps
 * its own blend state, while the system keeps handles that can go dead and are tested before use.
 */
#include "platform/media/CameraBrain.h"

#include <algorithm>

#include "platform/media/OrbitCamera.h"

namespace platform {

namespace {
float EaseInOut(float t) { return t * t * (3 - 2 * t); }

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
  for (auto& h : list)
    if (h.get() == item) return;
  list.push_back(Handle<T>(item));
}

template <class T>
void RemoveWithDead(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return !h || h.get() == item; });
}
}  // namespace

// ---------------------------------------------------------------- brain

bool CameraBrain::IsBlending() const { return blending_ && BlendProgress() < 1; }

float CameraBrain::BlendProgress() const {
  if (!blending_ || blendTime_ <= 0) return 1;
  double elapsed = engine().time().time - blendStart_;
  if (elapsed + 1e-6 >= blendTime_) return 1;  // frame steps add up to a hair under the end
  return Mathf::Clamp01(static_cast<float>(elapsed / blendTime_));
}

void CameraBrain::OnEnable() {
  CameraSystem& s = engine().System<CameraSystem>();
  // Refreshing before Add() means this brain hears of the live camera once, from the call below.
  // Clearing hadLive_ makes that a cut, also when the brain is switched on again.
  s.Refresh();
  s.Add(this);
  hadLive_ = false;
  LiveChanged(s.Live());
}

void CameraBrain::OnDisable() {
  engine().System<CameraSystem>().Remove(this);
  blending_ = false;
}

void CameraBrain::LiveChanged(VirtualCamera* live) {
  live_ = Handle<VirtualCamera>(live);
  blending_ = false;
  // hadLive_ keeps its value, so after a spell without cameras the next one is blended to, not
  // cut.
  if (!live) return;
  blendTime_ = std::max(0.0f, defaultBlendTime);
  if (hadLive_ && blendTime_ > 0) {
    // Starting from the object's present pose lets a switch in mid-blend carry on without a jump.
    from_ = {gameObject().Position(), gameObject().Rotation()};
    blendStart_ = engine().time().time;
    blending_ = true;
  }
  hadLive_ = true;
  Apply();
}

void CameraBrain::Apply() {
  VirtualCamera* v = live_.get();
  if (!v) return;
  CameraPose to = v->State();
  if (blending_) {
    float t = BlendProgress();
    if (t >= 1) {
      blending_ = false;
    } else {
      // A quarter of the way through, e = 0.0625 * 2.5 = 0.156.
      float e = EaseInOut(t);
      to = {Vector3::Lerp(from_.position, to.position, e), Quaternion::Slerp(from_.rotation, to.rotation, e)};
    }
  }
  gameObject().SetPosition(to.position);
  gameObject().SetRotation(to.rotation);
}

// ---------------------------------------------------------------- system

void CameraSystem::Add(VirtualCamera* v) { AddOnce(cameras_, v); }
void CameraSystem::Remove(VirtualCamera* v) { RemoveWithDead(cameras_, v); }
void CameraSystem::Add(CameraBrain* b) { AddOnce(brains_, b); }
void CameraSystem::Remove(CameraBrain* b) { RemoveWithDead(brains_, b); }
void CameraSystem::Add(OrbitCamera* o) { AddOnce(orbits_, o); }
void CameraSystem::Remove(OrbitCamera* o) { RemoveWithDead(orbits_, o); }

void CameraSystem::Refresh() {
  VirtualCamera* best = nullptr;
  for (auto& h : cameras_) {
    VirtualCamera* v = h.get();
    if (!v || !v->IsActiveAndEnabled()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->ActivationOrder() > best->ActivationOrder()))
      best = v;
  }
  // A destroyed live camera reads as null, just like none at all; WasSet() tells them apart, so
  // the brains still hear of the loss.
  if (best == live_.get() && (best || !live_.WasSet())) return;
  live_ = Handle<VirtualCamera>(best);
  // Looping over a copy stays valid even if a call adds or removes a brain.
  auto brains = brains_;
  for (auto& h : brains)
    if (CameraBrain* b = h.get(); b && b->IsActiveAndEnabled()) b->LiveChanged(best);
}

void CameraSystem::AfterUpdate() {
  // Picks up priorities changed during the frame before any pose is applied.
  Refresh();
  for (auto& h : brains_)
    if (CameraBrain* b = h.get(); b && b->IsActiveAndEnabled()) b->Apply();
  for (auto& h : orbits_)
    if (OrbitCamera* o = h.get(); o && o->IsActiveAndEnabled()) o->Apply();
}

}  // namespace platform
