#pragma once
// The opponents' animation service: the player's SetAnimator operations, each acting on the
// animator of its own object (the opponent's avatar) instead of the player's.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TreeCache.h"

namespace platform {
class Animator;
}

namespace torvaline {

class SetAnimatorOpponent : public platform::Component {
 public:
  int animationNumber = 0;

  void SetNumber(int _AnimationNumber);
  void SetPoseSpeed(float _AnimationSpeed);
  void SetSpeed(float _AnimationSpeed);
  void SetAnimationNumber();
  void SetInMenu(bool _inMenu);
  void SetNormalizedTime(float _NormalizedTime);
  void SetStartAnimSkip(bool _value);
  // The length of the last clip named `_animationName` divided by `_animSpeed`; 0 when none matches.
  float GetAnimationTime(const std::string& _animationName, float _animSpeed);

 private:
  // The avatar's animator, set every frame of a pose: found again only when the tree changes.
  platform::Animator* Own();
  platform::TreeCache<platform::Animator> animator_;
};

}  // namespace torvaline
