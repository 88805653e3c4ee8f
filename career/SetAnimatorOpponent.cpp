#include "career/SetAnimatorOpponent.h"

#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/scene/GameObject.h"
#include "training/AvatarParameters.h"

using platform::Animator;
namespace Debug = platform::Debug;

namespace torvaline {

Animator* SetAnimatorOpponent::Own() {
  const platform::GameObject* self = &gameObject();
  Animator* a = animator_.Get(engine(), self, [self] { return self->GetComponentInChildren<Animator>(true); });
  if (!a) Debug::LogError("SetAnimatorOpponent on '" + gameObject().name + "': no animator on its avatar");
  return a;
}

void SetAnimatorOpponent::SetNumber(int _AnimationNumber) {
  Debug::Log("SetOpponentAnim: " + std::to_string(_AnimationNumber));
  if (Animator* a = Own()) a->SetInteger(AvatarParameters::AnimNum, _AnimationNumber);
}

void SetAnimatorOpponent::SetPoseSpeed(float _AnimationSpeed) {
  if (Animator* a = Own()) a->SetFloat(AvatarParameters::PoseSpeed, _AnimationSpeed);
}

void SetAnimatorOpponent::SetSpeed(float _AnimationSpeed) {
  if (Animator* a = Own()) a->SetFloat(AvatarParameters::Speed, _AnimationSpeed);
}

void SetAnimatorOpponent::SetAnimationNumber() {
  animationNumber = animationNumber == 0 ? 1 : 0;
  if (Animator* a = Own()) a->SetInteger(AvatarParameters::AnimNum, animationNumber);
}

void SetAnimatorOpponent::SetInMenu(bool _inMenu) {
  if (Animator* a = Own()) a->SetBool(AvatarParameters::InMenu, _inMenu);
}

void SetAnimatorOpponent::SetNormalizedTime(float _NormalizedTime) {
  if (Animator* a = Own()) a->SetFloat(AvatarParameters::NormalizedTime, _NormalizedTime);
}

void SetAnimatorOpponent::SetStartAnimSkip(bool _value) {
  if (Animator* a = Own()) a->SetBool(AvatarParameters::StartAnimSkip, _value);
}

float SetAnimatorOpponent::GetAnimationTime(const std::string& _animationName, float _animSpeed) {
  float result = 0;
  Animator* a = Own();
  if (!a) return result;
  for (const auto& clip : a->Clips()) {
    Debug::Log("AnimName: " + clip.name);
    if (clip.name == _animationName) {
      Debug::Log("GetTime");
      // A 3 s clip at speed 2 takes 1.5 s. The speed must not be zero.
      result = clip.length / _animSpeed;
    }
  }
  return result;
}

}  // namespace torvaline
