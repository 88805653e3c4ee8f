#pragma once
// The screen that hands out the waiting free gift.
#include "platform/Component.h"

class FreeGiftScreen : public platform::Component {
 public:
  void SetScreen(int _amount);
};
