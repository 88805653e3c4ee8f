#pragma once
// The main screen's player statistics panel.
#include "platform/Component.h"

class MenuMainPlayerDatas : public platform::Component {
 public:
  void ShowPlayerDatas();
};
