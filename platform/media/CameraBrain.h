#pragma once
// The brain on the main camera object: it moves that object to the live virtual camera, blending
// from wherever the camera is at the moment of a switch.
//
// - The live camera is the enabled virtual camera with the highest priority; among equals, the
//   one switched on most recently. Switching it off falls back to the most recent still on.
// - A switch takes defaultBlendTime as it is AT THAT MOMENT; changing it later does not touch a
//   blend already running. A blend eases in and out (3t^2 - 2t^3) over the blend time on the
//   engine's clock: position by a straight line, rotation by slerp. 0 s is a cut.
// - The first live camera a brain sees after it wakes is a cut.
// - With no virtual camera on, the brain leaves the camera where it is (others may move it).
// - An enabled OrbitCamera on the same object overrides the brain's pose.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/media/VirtualCamera.h"

namespace platform {

class OrbitCamera;

class CameraBrain final : public Component {
 public:
  float defaultBlendTime = 2;

  Handle<VirtualCamera> ActiveCamera() const { return live_; }
  bool IsBlending() const;
  // The running blend's length as taken at its switch, and its raw progress 0..1.
  float BlendTime() const { return blendTime_; }
  float BlendProgress() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraSystem;
  void LiveChanged(VirtualCamera* live);
  void Apply();

  Handle<VirtualCamera> live_;
  bool hadLive_ = false;
  bool blending_ = false;
  float blendTime_ = 0;
  double blendStart_ = 0;
  CameraPose from_;
};

// Keeps the enabled virtual cameras, brains and orbit controllers of an engine, and places the
// cameras after every frame's updates, routines and tweens.
class CameraSystem final : public EngineSystem {
 public:
  VirtualCamera* Live() const { return live_.get(); }
  // Picks the live camera again and tells every brain when it changed.
  void Refresh();
  void Add(VirtualCamera* v);
  void Remove(VirtualCamera* v);
  void Add(CameraBrain* b);
  void Remove(CameraBrain* b);
  void Add(OrbitCamera* o);
  void Remove(OrbitCamera* o);
  void AfterUpdate() override;

 private:
  Handle<VirtualCamera> live_;
  std::vector<Handle<VirtualCamera>> cameras_;
  std::vector<Handle<CameraBrain>> brains_;
  std::vector<Handle<OrbitCamera>> orbits_;
};

}  // namespace platform
