#pragma once
// The scene "Stage", the intro after the character creator: the new athlete on a contest stage
// between two rivals, a loading bar that counts the three avatars, the intro's timeline (the
// stage stance, the transition panel, the show-down), one row of six posing moves, then the
// closing fade to black and the logo, and the hub "Sziget". Nothing is saved here.
#include "platform/scene/Fwd.h"

namespace torvaline {

namespace StageScene {

constexpr const char* kName = "Stage";

// When the intro's timeline switches on the transition panel and the show-down, in seconds from
// the moment the three avatars are ready (the cover takes the first second to lift).
constexpr double kPanelFrom = 0.5;
constexpr double kShowDownAt = 3.5;
constexpr double kTimelineEnd = 6;

void Build(platform::Engine& engine);

}  // namespace StageScene

}  // namespace torvaline
