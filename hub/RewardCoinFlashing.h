#pragma once
// A reward icon that pulses for ever: before its first frame it starts growing to 1.2 times its
// size over 0.5 s and back, again and again.
#include "platform/scene/Component.h"

namespace torvaline {

class RewardCoinFlashing : public platform::Component {
 public:
  void Start() override;
};

}  // namespace torvaline
