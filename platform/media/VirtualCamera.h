#pragma once
// A virtual camera: a pose the main camera can take. It is a candidate while its component is
// enabled on an active object; the brain on the main camera picks the live one (CameraBrain.h).
#include "platform/scene/Component.h"
#include "platform/scene/TransformWatch.h"
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct CameraPose {
  Vector3 position;
  Quaternion rotation;
};

class VirtualCamera final : public Component {
 public:
  // Higher wins; among equals the one switched on most recently is live.
  int priority = 10;
  // When set, the camera stands at follow's world position plus followOffset (world axes).
  Handle<GameObject> follow;
  Vector3 followOffset;
  // When set, the camera turns to look at lookAt's world position.
  Handle<GameObject> lookAt;

  // Where the camera wants to be now: its object's world pose, changed by follow and lookAt.
  // Worked out again only when a local transform on the way to one of them has changed.
  CameraPose State() const;
  bool IsLive() const;
  // Increases with every switch-on across the run; 0 while off.
  long ActivationOrder() const { return activation_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraPose Pose() const;

  long activation_ = 0;
  static inline long nextActivation_ = 0;
  // The chains State() was last worked out from, and its answer.
  mutable TransformWatch own_, follow_, lookAt_;
  mutable Vector3 lastOffset_;
  mutable CameraPose last_;
};

}  // namespace platform
