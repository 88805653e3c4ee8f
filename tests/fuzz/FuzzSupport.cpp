#include "FuzzSupport.h"

#include <cfloat>
#include <cmath>
#include <vector>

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

namespace {
// Walked with a list, not by recursion: a fuzzed text nests as deep as it likes.
bool Beyond(const platform::Json& root) {
  std::vector<const platform::Json*> open{&root};
  while (!open.empty()) {
    const platform::Json* j = open.back();
    open.pop_back();
    if (j->is_number_float() && std::fabs(j->get<double>()) > FLT_MAX) return true;
    if (j->is_structured())
      for (const auto& e : *j) open.push_back(&e);
  }
  return false;
}
}  // namespace

bool HoldsNumberBeyondFloat(std::string_view text) {
  auto j = platform::ParseJson(text);
  if (!j) return false;
  if (Beyond(*j)) return true;
  // Texts inside texts: a recipe in the save record.
  if (j->is_object())
    for (const auto& [name, value] : j->items())
      if (value.is_string() && HoldsNumberBeyondFloat(value.get<std::string>())) return true;
  return false;
}

}  // namespace fuzz
