#pragma once
// One bone of a sway chain: a spring that trails the bone behind its rest point (its rest offset
// from its parent, carried into world space) and pulls it back. The chain's root steps it.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class WorldFrame;
}

namespace torvaline {

class SwayBone : public platform::Component {
 public:
  float inertia = 0.75f;   // share of the accumulated force kept from one step to the next
  float limit = 2;         // how far the bone may stray, in lengths of its rest offset
  float elasticity = 2;    // strength of the pull towards the rest point
  bool OrientOnly = false;  // true: the step moves nothing
  bool Reorient = false;    // taken from the root; the step does not use it
  platform::Vector3 LastWorldPos;     // world position after the last step
  platform::Vector3 localRestingPos;  // local position at set-up: the rest offset from the parent
  platform::Vector3 currentForce;
  platform::Vector3 localTarget;   // minus the rest offset
  platform::Vector3 targetvector;  // after a step: the last rest point in world space
  platform::Quaternion localOrientation;  // local rotation at set-up
  float MaxDistance = 0;                  // limit x the rest offset's length
  bool isTopLevel = false;                // a direct child of the chain's root

  // Takes the bone's present local pose as its rest pose and clears the force.
  void Initialize();
  // One spring step of `step` seconds; `parent` is the world frame of the bone's parent.
  void DoUpdate(float step, const platform::WorldFrame& parent);
};

}  // namespace torvaline
