#pragma once
// The scene "Main", the character creator's place. For now it holds the creator's avatar with its
// progress owner, so a new game is stored the moment the avatar is built, and a placeholder screen
// whose CONTINUE button takes the player to the hub. The creator's own screens replace the
// placeholder; the stored record keeps an empty name until the creator saves one, so the splash
// opens this scene again on the next start.
#include "platform/scene/Engine.h"

namespace torvaline {

namespace MainScene {

constexpr const char* kName = "Main";

void Build(platform::Engine& engine);

}  // namespace MainScene

}  // namespace torvaline
