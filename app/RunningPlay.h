#pragma once
// Whether something a player would lose by quitting now is running: a workout (its start, its
// rows), its results before OK has paid them, or a contest before its ranking. The terminal asks
// before `q` quits then.
#include "platform/scene/Engine.h"

namespace app {

bool RunningPlay(platform::Engine& engine);

}  // namespace app
