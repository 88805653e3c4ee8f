#pragma once
// Times the screen description of whatever the engine shows now, once per iteration, and reports
// how many items it holds and how many heap allocations one description makes (its items' own
// strings included).
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "platform/ui/ScreenModel.h"

namespace bench {

inline void TimeDescriptions(benchmark::State& state, platform::Engine& engine) {
  size_t items = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    platform::ScreenModel m = platform::DescribeScreen(engine);
    allocations += AllocationCount() - before;
    items = m.Items().size();
    benchmark::DoNotOptimize(m);
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(items),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

}  // namespace bench
