// Unloading a scene of N root objects, each with one component, by loading an empty one: the time
// of the whole teardown (destroy callbacks, detaching, freeing). Target: <= 50 ms at 100,000.
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"

namespace {

struct Marker : platform::Component {
  int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

void BM_UnloadScene(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  platform::Engine engine;
  engine.RegisterScene("Roots", [n](platform::Engine& e) {
    for (int i = 0; i < n; ++i) e.CreateObject("Root")->AddComponent<Marker>();
  });
  engine.RegisterScene("Empty", [](platform::Engine&) {});
  for (auto _ : state) {
    state.PauseTiming();
    engine.LoadSceneNow("Roots");
    state.ResumeTiming();
    engine.LoadSceneNow("Empty");
  }
  state.counters["roots"] = n;
}

}  // namespace

BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
