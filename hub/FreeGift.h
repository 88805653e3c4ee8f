#pragma once
// The timed free gift of the hub.
#include "platform/Component.h"

class FreeGift : public platform::Component {
 public:
  int coinOrDiamond = 0;
  int freeGiftCoins = 0;
  int freeGiftDiamond = 0;
};
