// The screen description (DescribeScreen) of real screens: the busiest, the food truck with its BUY
// dialog open, reached by playing the career script up to that dialog (target: <= 15 us), and the
// hub's main screen on a fresh save, which the terminal describes every frame while a player
// looks at it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "bench/DescribeBench.h"
#include "bench/scenes/GameRun.h"
#include "scenes/Scenes.h"

namespace {

void BM_DescribeScreenFoodTruckDialog(benchmark::State& state) {
  const std::string script = bench::GameRun::CareerScript("expect \"Are you sure to buy BANANA?\"");
  if (script.empty()) {
    state.SkipWithError("the career script has no food-truck dialog");
    return;
  }
  bench::GameRun game;
  game.StartAsTheCareer();
  platform::Engine& engine = game.engine();
  std::ostringstream out, err;
  app::ScriptRunner runner(engine, out, err);
  engine.LoadSceneNow(torvaline::FirstSceneName());
  if (runner.RunText(script, "career.txt") != 0) {
    state.SkipWithError(("the career did not reach the dialog: " + err.str().substr(0, 400)).c_str());
    return;
  }
  bench::TimeDescriptions(state, engine);
}

BENCHMARK(BM_DescribeScreenFoodTruckDialog)->Unit(benchmark::kMicrosecond);

void BM_DescribeScreenHubMainScreen(benchmark::State& state) {
  bench::GameRun game;
  if (!game.EnterHubMainScreen()) {
    state.SkipWithError(game.Failure().c_str());
    return;
  }
  bench::TimeDescriptions(state, game.engine());
}

BENCHMARK(BM_DescribeScreenHubMainScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
