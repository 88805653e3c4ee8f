#pragma once
// The avatar controller's parameters, resolved once for both animation services (the player's
// SetAnimator and the opponents' SetAnimatorOpponent), which set them every frame of a lift.
#include "platform/media/AnimatorController.h"

namespace torvaline::AvatarParameters {

inline const platform::AnimatorId AnimNum{"AnimNum"};
inline const platform::AnimatorId Speed{"Speed"};
inline const platform::AnimatorId PoseSpeed{"PoseSpeed"};
inline const platform::AnimatorId InMenu{"inMenu"};
inline const platform::AnimatorId NormalizedTime{"NormalizedTime"};
inline const platform::AnimatorId StartAnimSkip{"StartAnimSkip"};

}  // namespace torvaline::AvatarParameters
