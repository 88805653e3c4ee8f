// Registers every scene of the game with the engine.
#include "app/Scenes.h"

#include "hub/SzigetScene.h"

namespace app {
void RegisterScenes(platform::Engine& engine) { engine.RegisterScene(SzigetScene::kName, SzigetScene::Build); }
}  // namespace app
