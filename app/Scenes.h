#pragma once
#include <string>

#include "platform/Engine.h"

namespace app {
// Registers every scene of the game ("Splash", "Main", "Sziget", ...).
void RegisterScenes(platform::Engine& engine);
// The scene a run starts with.
std::string FirstSceneName();
}  // namespace app
