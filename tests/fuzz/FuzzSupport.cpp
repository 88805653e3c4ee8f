/*
 * Holds the state the fuzz targets share for a whole process, each piece made on first use and
 * kept for later inputs. Hub() gets its engine from Engine(), so asking for the hub starts both.
 * Scratch folders gather in one list, which a single exit handler empties from disk.
 */
#include "FuzzSupport.h"

#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "hub/MenuController.h"
#include "platform/scene/Engine.h"
#include "progress/startup/Loading.h"
#include "scenes/Scenes.h"

namespace fuzz {

namespace {
// Never destroyed: the exit handler runs after the statics are gone.
std::vector<std::filesystem::path>* scratch = nullptr;
}  // namespace

void RemoveAtExit(const std::filesystem::path& folder) {
  if (!scratch) {
    scratch = new std::vector<std::filesystem::path>();
    std::atexit([] {
      for (const auto& f : *scratch) {
        // The error code overload reports failure without throwing; an exception leaving an exit
        // handler would terminate the process.
        std::error_code ignored;
        std::filesystem::remove_all(f, ignored);
      }
    });
  }
  scratch->push_back(folder);
}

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
    // At most 600 steps of 0.05 s, which is 30 s of game time, so a loading that never ends cannot
    // hang the run.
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
