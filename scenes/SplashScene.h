#pragma once
// The first scene "Splash": the game's title over one avatar; when the avatar has been built the
// router opens the hub or the character creator.
#include "platform/scene/Fwd.h"

namespace torvaline {

namespace SplashScene {

constexpr const char* kName = "Splash";

void Build(platform::Engine& engine);

}  // namespace SplashScene

}  // namespace torvaline
