#include "training/SetAnimator.h"

#include "platform/media/Animator.h"
#include "platform/avatar/Avatar.h"
#include "progress/LoadSave.h"
#include "training/AvatarParameters.h"

using platform::Animator;
using platform::Avatar;
using platform::GameObject;

namespace torvaline {

Animator* SetAnimator::PlayerAnimator() {
  LoadSave* save = LoadSave::instance.get();
  if (!save) return nullptr;
  Avatar* avatar = save->avatar.get();
  GameObject* host = avatar ? &avatar->gameObject() : &save->gameObject();
  return animator_.Get(host->engine(), host, [host] { return host->GetComponentInChildren<Animator>(true); });
}

namespace {
bool HasOwner() { return static_cast<bool>(LoadSave::instance); }
}  // namespace

void SetAnimator::SetSpeed(float v) {
  if (Animator* a = PlayerAnimator()) a->SetFloat(AvatarParameters::Speed, v);
}

void SetAnimator::SetNumber(int v) {
  if (!HasOwner()) return;
  if (Animator* a = PlayerAnimator()) a->SetInteger(AvatarParameters::AnimNum, v);
}

void SetAnimator::SetAnimationNumber() {
  animationNumber = animationNumber == 0 ? 1 : 0;
  if (Animator* a = PlayerAnimator()) a->SetInteger(AvatarParameters::AnimNum, animationNumber);
}

void SetAnimator::SetPoseSpeed(float v) {
  if (!HasOwner()) return;
  if (Animator* a = PlayerAnimator()) a->SetFloat(AvatarParameters::PoseSpeed, v);
}

void SetAnimator::SetInMenu(bool v) {
  if (!HasOwner()) return;
  if (Animator* a = PlayerAnimator()) a->SetBool(AvatarParameters::InMenu, v);
}

void SetAnimator::SetNormalizedTime(float v) {
  if (Animator* a = PlayerAnimator()) a->SetFloat(AvatarParameters::NormalizedTime, v);
}

void SetAnimator::SetStartAnimSkip(bool v) {
  if (Animator* a = PlayerAnimator()) a->SetBool(AvatarParameters::StartAnimSkip, v);
}

float SetAnimator::GetAnimationTime(const std::string& _animationName, float _animSpeed) {
  float result = 0;
  Animator* a = PlayerAnimator();
  if (!a) return result;
  // Playing time is length over speed: a 3-second clip at speed 1.5 takes 2 seconds. Of several
  // clips with the same name the last one counts, and an unknown name gives 0.
  for (const auto& clip : a->Clips())
    if (clip.name == _animationName) result = clip.length / _animSpeed;
  return result;
}

}  // namespace torvaline
