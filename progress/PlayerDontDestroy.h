#pragma once
// The player rig's keep-alive marker: the rig survives the loads of the world map and the stadium.
// The world map destroys the rig (PlayerDontDestroy::instance's object) before it loads the hub
// again, so every hub load builds a new player and reads the record afresh.
#include "platform/scene/Component.h"
#include "platform/core/Handle.h"

namespace torvaline {

class PlayerDontDestroy : public platform::Component {
 public:
  // Set when the component is created and never cleared.
  static inline platform::Handle<PlayerDontDestroy> instance;

  void Awake() override;
};

}  // namespace torvaline
