#pragma once
// The world map scene "Map": the world view and its region, the pins, the competition screen with
// the category choice, and the weigh-in. The player rig travels in from the hub (or the stadium);
// the scene makes the competition carrier that takes the choices on to the stadium.
#include "platform/scene/Fwd.h"

namespace torvaline {

namespace MapScene {

constexpr const char* kName = "Map";

void Build(platform::Engine& engine);

}  // namespace MapScene

}  // namespace torvaline
