/*
 * Moves the camera to a marker and sets how the player may look at the avatar from there, with the
 * marker's name deciding between the two modes.
 */
#include "appearance/SetCamPos.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/media/OrbitCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TransformTweens.h"
#include "training/SetAnimator.h"

using platform::GameObject;

namespace torvaline {

void SetCamPos::SetCameraPostionTo(GameObject* _ToPos) {
  // A null marker changes nothing, so the result of MuscleMarker can be passed straight in.
  if (!_ToPos) return;
  const bool fullBody = _ToPos->name == kFullBodyMarker;
  GameObject* cam = MainCameraGO.get();
  if (cam)
    if (auto* orbit = cam->GetComponent<platform::OrbitCamera>()) orbit->SetEnabled(fullBody);
  // The speed is set before the camera check, so the animation slows or recovers even without a
  // camera.
  if (SetAnimator* anim = SetAnimatorGo.get()) anim->SetSpeed(fullBody ? kOrbitSpeed : kFramedSpeed);
  if (!cam) return;
  platform::DOMove(*cam, _ToPos->Position(), animTime);
  platform::DORotate(*cam, _ToPos->Rotation().EulerAngles(), animTime);
}

GameObject* SetCamPos::MuscleMarker(int muscle) const {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  GameObject* marker = muscle >= 0 && muscle < static_cast<int>(MuscleCameraPositions.size())
                           ? MuscleCameraPositions[static_cast<size_t>(muscle)].get()
                           : nullptr;
  if (!marker) platform::Debug::LogError("SetCamPos: no camera marker for muscle " + std::to_string(muscle));
  return marker;
}

}  // namespace torvaline
