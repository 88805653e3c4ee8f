// Registers every scene of the game with the engine.
#include "scenes/Scenes.h"

#include "scenes/SzigetScene.h"
#include "scenes/MainScene.h"
#include "scenes/MapScene.h"
#include "scenes/SplashScene.h"
#include "scenes/StadiumScene.h"
#include "scenes/StageScene.h"
#include "platform/scene/Engine.h"

namespace torvaline {
// Hands the engine each scene's name and Build function uncalled, so no scene object is made at
// this point. A new scene needs its own line here.
void RegisterScenes(platform::Engine& engine) {
  engine.RegisterScene(SplashScene::kName, SplashScene::Build);
  engine.RegisterScene(MainScene::kName, MainScene::Build);
  engine.RegisterScene(StageScene::kName, StageScene::Build);
  engine.RegisterScene(SzigetScene::kName, SzigetScene::Build);
  engine.RegisterScene(MapScene::kName, MapScene::Build);
  engine.RegisterScene(StadiumScene::kName, StadiumScene::Build);
}

// Uses the same constant that RegisterScenes registers, so the two can't drift apart.
std::string FirstSceneName() { return SplashScene::kName; }
}  // namespace torvaline
