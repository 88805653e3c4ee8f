#pragma once
// The stadium scene "Stadium": the loading screen that waits for the two generated opponents, the
// stage dressed per competition, the cameras and the intro's texts, the contestants' stat card and
// screen markers. The player rig and the competition carrier arrive from the map.
#include "platform/scene/Fwd.h"

namespace torvaline {

namespace StadiumScene {

constexpr const char* kName = "Stadium";

void Build(platform::Engine& engine);

}  // namespace StadiumScene

}  // namespace torvaline
