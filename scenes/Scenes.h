#pragma once
#include <string>

#include "platform/scene/Fwd.h"

namespace torvaline {
// Registers every scene of the game ("Splash", "Main", "Stage", "Sziget", ...).
void RegisterScenes(platform::Engine& engine);
// The scene a run starts with.
std::string FirstSceneName();
}  // namespace torvaline
