#pragma once
// The one service that drives the player avatar's animation parameters. Whatever object carries
// it, every operation acts on the animator of the present scene's player avatar
// (LoadSave.instance.avatar), never on the carrier's own object.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TreeCache.h"

namespace platform {
class Animator;
}

namespace torvaline {

class SetAnimator : public platform::Component {
 public:
  int animationNumber = 0;

  void SetSpeed(float _AnimationSpeed);
  void SetNumber(int _AnimationNumber);       // does nothing without a progress owner
  void SetAnimationNumber();
  void SetPoseSpeed(float _AnimationSpeed);   // does nothing without a progress owner
  void SetInMenu(bool _inMenu);               // does nothing without a progress owner
  void SetNormalizedTime(float _NormalizedTime);
  void SetStartAnimSkip(bool _value);
  // The length of the clip named `_animationName` divided by `_animSpeed`; the last clip of that
  // name in the controller's list counts, and an unknown name gives 0.
  float GetAnimationTime(const std::string& _animationName, float _animSpeed);

 private:
  // The avatar's animator, set every frame in a workout: found again only when the tree changes.
  platform::Animator* PlayerAnimator();
  platform::TreeCache<platform::Animator> animator_;
};

}  // namespace torvaline
