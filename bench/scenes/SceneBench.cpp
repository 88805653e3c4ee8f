// Frames of the real game's scenes, each entered as a player enters it on a fresh save. For each
// place: the CPU time and heap allocations (C and C++) of one steady frame, and how many times
// faster than real time ten simulated minutes run; the hub also reports the peak memory.
// Targets at the hub: <= 0.3 us and 0 allocations a frame, >= 5,000x real time, <= 12 MB peak.
//
// A new place is one entry in kPlaces: its name and how a player reaches it from a fresh save.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/AllocCounter.h"
#include "bench/scenes/GameRun.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kWarmUpSeconds = 5;     // pools and lists reach their steady size
constexpr double kSimulatedSeconds = 600;

struct Place {
  const char* name;
  std::function<bool(bench::GameRun&)> enter;
};

const Place kPlaces[] = {
    {"HubMainScreen", [](bench::GameRun& g) { return g.EnterHubMainScreen(); }},
};

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Frame(benchmark::State& state, const Place& place) {
  bench::GameRun game;
  if (!place.enter(game)) {
    state.SkipWithError(game.Failure().c_str());
    return;
  }
  game.engine().Advance(kWarmUpSeconds);
  platform::Engine& engine = game.engine();
  bench::TimeFrames(state, [&] { engine.Step(kFrame); });
  state.counters["peak_MB"] = PeakMegabytes();
}

void TenMinutes(benchmark::State& state, const Place& place) {
  bench::GameRun game;
  if (!place.enter(game)) {
    state.SkipWithError(game.Failure().c_str());
    return;
  }
  double real = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.engine().Advance(kSimulatedSeconds, kFrame);
    real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["times_real_time"] = kSimulatedSeconds * static_cast<double>(state.iterations()) / real;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Place& p : kPlaces) {
    benchmark::RegisterBenchmark((std::string("BM_Frame/") + p.name).c_str(), Frame, p)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_TenSimulatedMinutes/") + p.name).c_str(), TenMinutes, p)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
