#pragma once
// Puts the three stage avatars on the stage ("AnimNum" 1) when the intro's timeline switches it on.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class StageAnimatorSetter : public platform::Component {
 public:
  platform::Handle<platform::GameObject> DCA1, DCA2, DCA3;  // DCA1 is the player's

  void OnEnable() override;
};

}  // namespace torvaline
