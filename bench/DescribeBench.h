#pragma once
// Times the screen description of whatever the engine shows now, once per iteration, and reports
// how many items it holds.
#include <benchmark/benchmark.h>

#include "platform/ui/ScreenModel.h"

namespace bench {

inline void TimeDescriptions(benchmark::State& state, platform::Engine& engine) {
  size_t items = 0;
  for (auto _ : state) {
    platform::ScreenModel m = platform::DescribeScreen(engine);
    items = m.Items().size();
    benchmark::DoNotOptimize(m);
  }
  state.counters["items"] = static_cast<double>(items);
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(items),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

}  // namespace bench
