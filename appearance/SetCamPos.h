#pragma once
// The player rig's camera markers, on the rig's root: one marker per muscle in the muscle order
// (the muscle XP panel frames each worked muscle with it, through MenuController::setCamPos), and
// the glide of the main camera to any marker. A glide to "FullBodyCamPos" lets the player orbit
// the camera and plays the avatar's animation at half speed; any other marker stops orbiting and
// slows it to a tenth. A second glide started before the first ends runs beside it and wins.
// The glide moves the main camera object itself, so it shows while no virtual camera holds it.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class SetAnimator;

class SetCamPos : public platform::Component {
 public:
  static constexpr const char* kFullBodyMarker = "FullBodyCamPos";
  static constexpr float kOrbitSpeed = 0.5f;
  static constexpr float kFramedSpeed = 0.1f;

  platform::Handle<SetAnimator> SetAnimatorGo;
  float animTime = 0.5f;  // seconds of a glide
  platform::Handle<platform::GameObject> MainCameraGO;  // also carries the orbit controller
  std::vector<platform::Handle<platform::GameObject>> MuscleCameraPositions;  // by muscle index

  void SetCameraPostionTo(platform::GameObject* _ToPos);
  // The marker of muscle `muscle`, or none (logged) for an index the rig has no marker for.
  platform::GameObject* MuscleMarker(int muscle) const;
};

}  // namespace torvaline
