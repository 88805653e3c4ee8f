#pragma once
// The animation number of one stage avatar: "AnimNum" 1 stands on the stage, 2 waits for the
// show-down's moves, 3 strikes the closing pose. The animator is taken when the avatar has been
// created (ListenTo binds that notice).
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Animator;
class Avatar;
}  // namespace platform

namespace torvaline {

class StageAnimator : public platform::Component {
 public:
  platform::Handle<platform::Animator> DCAAnimator;

  void ListenTo(platform::Avatar& avatar);
  void CaracterCreatedAnimatorSetter();
  void SetAnimNumber(int _animNumber);
};

}  // namespace torvaline
