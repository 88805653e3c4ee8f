// Registers every scene of the game with the engine.
#include "app/Scenes.h"

namespace app {
void RegisterScenes(platform::Engine& engine) { (void)engine; }
}  // namespace app
