// The whole career script (tests/scripts/career.txt) as the headless runner plays it, on a fresh
// data folder with its seed and starting moment: how many times faster than real time the
// simulated career runs, by the wall clock and by the CPU time of the playing thread. Target:
// >= 15,000x.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "bench/scenes/GameRun.h"
#include "scenes/Scenes.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_CareerScript(benchmark::State& state) {
  const std::string script = bench::GameRun::CareerScript();
  if (script.empty()) {
    state.SkipWithError("the career script cannot be read");
    return;
  }
  double real = 0, cpu = 0, simulated = 0;
  for (auto _ : state) {
    // The game and its folder are made and removed outside the timing, the CPU time's too.
    state.PauseTiming();
    auto game = std::make_unique<bench::GameRun>();
    platform::Engine& engine = game->engine();
    game->StartAsTheCareer();
    std::ostringstream out, err;
    auto runner = std::make_unique<app::ScriptRunner>(engine, out, err);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    engine.LoadSceneNow(torvaline::FirstSceneName());
    const int code = runner->RunText(script, "career.txt");
    cpu += ThreadCpuSeconds() - cpuStart;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    state.SetIterationTime(seconds);
    real += seconds;
    simulated += engine.time().time;
    runner.reset();
    game.reset();
    state.ResumeTiming();
    if (code != 0) {
      state.SkipWithError(("the career did not play to its end: " + err.str().substr(0, 400)).c_str());
      return;
    }
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = simulated / real;
  state.counters["times_real_time_cpu"] = simulated / cpu;  // by this thread's CPU time, steadier on a busy machine
}

BENCHMARK(BM_CareerScript)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
