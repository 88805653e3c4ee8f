#pragma once
// The player rig: the root object that carries the player's avatar, its progress owner, its
// keep-alive marker and the camera markers. The hub scene creates it; it travels along to the
// world map and the stadium.
#include "platform/scene/Fwd.h"

namespace torvaline {

class MenuController;

namespace PlayerRig {

// Builds the rig at the scene root and returns the avatar object the hub moves to its anchors.
platform::GameObject* Create(platform::Engine& engine, MenuController& hub);
// The same without a hub (a run started in the world map or the stadium): no HUD to feed.
platform::GameObject* Create(platform::Engine& engine);
// Puts a trainer's avatar (with its animator) on `dca`; the loading screen relays its built notice.
void AddTrainerAvatar(platform::GameObject& dca, int place);

}  // namespace PlayerRig

}  // namespace torvaline
