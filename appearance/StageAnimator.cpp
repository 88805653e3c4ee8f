/*
 * Passes a number to the animator found on its own object. ListenTo has to run before the avatar
 * is created, because SetAnimNumber needs the animator which that notice fetches.
 */
#include "appearance/StageAnimator.h"

#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/scene/GameObject.h"

namespace torvaline {

void StageAnimator::ListenTo(platform::Avatar& avatar) {
  avatar.CharacterCreated.AddListener(this, [this](platform::Avatar&) { CaracterCreatedAnimatorSetter(); });
}

void StageAnimator::CaracterCreatedAnimatorSetter() { DCAAnimator = GetComponent<platform::Animator>(); }

void StageAnimator::SetAnimNumber(int _animNumber) {
  platform::Animator* animator = DCAAnimator.get();
  if (!animator) {
    platform::Debug::LogError("StageAnimator on '" + gameObject().name + "': no animator yet for \"AnimNum\" " +
                              std::to_string(_animNumber));
    // The number is dropped, not kept for later, so the caller must send it again.
    return;
  }
  animator->SetInteger("AnimNum", _animNumber);
}

}  // namespace torvaline
