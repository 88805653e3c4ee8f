#include "bench/scenes/GameRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "hub/MenuController.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/ui/ScreenModel.h"
#include "scenes/Scenes.h"

namespace bench {

namespace {
constexpr uint64_t kCareerSeed = 1;
constexpr int64_t kClockStart = 1'767'225'600;  // 2026-01-01 00:00:00 UTC, as the career test plays it
}  // namespace

GameRun::GameRun() {
  std::string pattern = (std::filesystem::temp_directory_path() / "torvaline-bench-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place; if it fails, dir_ stays empty and the destructor has
  // nothing to remove.
  if (::mkdtemp(pattern.data())) dir_ = pattern;
  platform::Random::Seed(0);
  engine_ = std::make_unique<platform::Engine>(platform::EngineConfig{dir_, false});
  torvaline::RegisterScenes(*engine_);
}

GameRun::~GameRun() {
  // The engine goes before the folder it was given; ec takes a failed removal instead of an
  // exception.
  engine_.reset();
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

bool GameRun::Fail(const std::string& why) {
  failure_ = why;
  return false;
}

bool GameRun::CanTap(const std::string& label) {
  auto model = platform::DescribeScreen(*engine_);
  const platform::ScreenItem* c = model.FindControl(label);
  return c && c->pressable;
}

bool GameRun::Tap(const std::string& label, double settle) {
  std::string why;
  if (!platform::TapLabel(*engine_, label, &why)) return Fail("cannot tap " + label + ": " + why);
  engine_->Advance(settle);
  return true;
}

bool GameRun::EnterHubMainScreen() {
  using torvaline::MenuController;
  auto onMain = [] { return MenuController::instance && MenuController::instance->menuMain; };
  engine_->LoadSceneNow("Sziget");
  constexpr double kStep = 0.05, kMaxLoading = 20;
  // Polls every 0.05 simulated seconds, for at most 20, until either the start control or the main
  // screen appears.
  for (double t = 0; t < kMaxLoading && !CanTap("TAP TO START") && !onMain(); t += kStep) engine_->Advance(kStep);
  if (CanTap("TAP TO START") && !Tap("TAP TO START", 3.2)) return false;
  if (!onMain()) return Fail("the hub's main screen did not open");
  engine_->Advance(2.0);  // the HUD counters come to rest
  return true;
}

void GameRun::StartAsTheCareer() {
  platform::Random::Seed(kCareerSeed);
  platform::Engine& e = *engine_;
  e.SetWallClock(platform::SimulatedWallClock(platform::UnixSecondsToTicks(kClockStart), [&e] { return e.time().time; }));
}

std::string GameRun::CareerScript(std::string_view last) {
  std::ifstream in(TORVALINE_CAREER_SCRIPT, std::ios::binary);
  std::string out, line;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (!last.empty() && line == last) return out;
  }
  return last.empty() ? out : std::string();
}

}  // namespace bench
