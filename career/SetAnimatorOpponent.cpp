/*
 * Passes animation commands on to the animator found under this component's own object. Each call
 * looks the animator up again through Own, which logs when there is none, and the command is then
 * dropped. The only state kept here is animationNumber, used by the toggle.
 */
#include "career/SetAnimatorOpponent.h"

#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/scene/GameObject.h"

using platform::Animator;
namespace Debug = platform::Debug;

namespace torvaline {

Animator* SetAnimatorOpponent::Own() const {
  Animator* a = gameObject().GetComponentInChildren<Animator>(true);
  if (!a) Debug::LogError("SetAnimatorOpponent on '" + gameObject().name + "': no animator on its avatar");
  return a;
}

void SetAnimatorOpponent::SetNumber(int _AnimationNumber) {
  Debug::Log("SetOpponentAnim: " + std::to_string(_AnimationNumber));
  if (Animator* a = Own()) a->SetInteger("AnimNum", _AnimationNumber);
}

void SetAnimatorOpponent::SetPoseSpeed(float _AnimationSpeed) {
  if (Animator* a = Own()) a->SetFloat("PoseSpeed", _AnimationSpeed);
}

void SetAnimatorOpponent::SetSpeed(float _AnimationSpeed) {
  if (Animator* a = Own()) a->SetFloat("Speed", _AnimationSpeed);
}

void SetAnimatorOpponent::SetAnimationNumber() {
  // Flips between 0 and 1, and any other value goes to 0. SetNumber does not update this field, so
  // the toggle continues from its own last value.
  animationNumber = animationNumber == 0 ? 1 : 0;
  if (Animator* a = Own()) a->SetInteger("AnimNum", animationNumber);
}

void SetAnimatorOpponent::SetInMenu(bool _inMenu) {
  if (Animator* a = Own()) a->SetBool("inMenu", _inMenu);
}

void SetAnimatorOpponent::SetNormalizedTime(float _NormalizedTime) {
  if (Animator* a = Own()) a->SetFloat("NormalizedTime", _NormalizedTime);
}

void SetAnimatorOpponent::SetStartAnimSkip(bool _value) {
  if (Animator* a = Own()) a->SetBool("StartAnimSkip", _value);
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
