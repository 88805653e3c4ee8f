#pragma once
// The main screen's head icons: what can be done here now.
#include "platform/Component.h"

class HeadIcons : public platform::Component {
 public:
  void SetHeadIcons();
};
