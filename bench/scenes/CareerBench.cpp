// The whole career script (tests/scripts/career.txt) as the headless runner plays it, on a fresh
// data folder with its seed and starting moment: how many times faster than real time the
// simulated career runs. Target: >= 15,000x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "bench/scenes/GameRun.h"
#include "scenes/Scenes.h"

namespace {

void BM_CareerScript(benchmark::State& state) {
  const std::string script = bench::GameRun::CareerScript();
  if (script.empty()) {
    state.SkipWithError("the career script cannot be read");
    return;
  }
  double real = 0, simulated = 0;
  for (auto _ : state) {
    bench::GameRun game;
    platform::Engine& engine = game.engine();
    game.StartAsTheCareer();
    std::ostringstream out, err;
    app::ScriptRunner runner(engine, out, err);
    const auto start = std::chrono::steady_clock::now();
    engine.LoadSceneNow(torvaline::FirstSceneName());
    const int code = runner.RunText(script, "career.txt");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);  // the game and its folder are made and removed outside it
    real += seconds;
    simulated += engine.time().time;
    if (code != 0) {
      state.SkipWithError(("the career did not play to its end: " + err.str().substr(0, 400)).c_str());
      return;
    }
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = simulated / real;
}

BENCHMARK(BM_CareerScript)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
