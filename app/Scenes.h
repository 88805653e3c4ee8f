#pragma once
#include "platform/Engine.h"

namespace app {
// Registers every scene of the game ("Sziget", "Main", ...) and names the first one.
void RegisterScenes(platform::Engine& engine);
}  // namespace app
