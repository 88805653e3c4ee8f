#include "FuzzSupport.h"

#include "platform/core/Log.h"
#include "hub/MenuController.h"
#include "platform/scene/Engine.h"
#include "progress/startup/Loading.h"
#include "scenes/Scenes.h"

namespace fuzz {

platform::Engine& Engine() {
  static platform::Engine* engine = [] {
    platform::Log::SetCapture(false);
    auto* e = new platform::Engine(platform::EngineConfig{});
    torvaline::RegisterScenes(*e);
    return e;
  }();
  return *engine;
}

torvaline::MenuController& Hub() {
  static torvaline::MenuController* hub = [] {
    platform::Engine& e = Engine();
    e.LoadSceneNow("Sziget");
    for (int i = 0; i < 600; ++i) {
      torvaline::Loading* l = torvaline::Loading::instance.get();
      if (l && l->Ended()) break;
      e.Advance(0.05);
    }
    Check(torvaline::MenuController::Live() != nullptr, "the hub did not load");
    return torvaline::MenuController::Live();
  }();
  return *hub;
}

}  // namespace fuzz
