#pragma once
// Counts heap allocations made by the benchmark binary: malloc, calloc, realloc and the aligned
// forms are replaced in AllocCounter.cpp, so C++ new, SQLite and the C library all count. A
// benchmark reports how many one frame or one write makes.
#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

int64_t AllocationCount();

// Runs `frame` once per iteration of `state` and reports the heap allocations per frame.
template <class F>
void TimeFrames(benchmark::State& state, F&& frame) {
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    frame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace bench
