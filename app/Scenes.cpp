// Registers every scene of the game with the engine.
#include "app/Scenes.h"

#include "hub/SzigetScene.h"
#include "progress/MainScene.h"
#include "progress/SplashScene.h"

namespace app {
void RegisterScenes(platform::Engine& engine) {
  engine.RegisterScene(SplashScene::kName, SplashScene::Build);
  engine.RegisterScene(MainScene::kName, MainScene::Build);
  engine.RegisterScene(SzigetScene::kName, SzigetScene::Build);
}

std::string FirstSceneName() { return SplashScene::kName; }
}  // namespace app
