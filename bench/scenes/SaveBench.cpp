// The save as the game writes it: the hub's own store on a fresh save, 50,000 writes of the real
// record ("GameData", about 3.5 KB), each timed alone. Reports the median, the 99th percentile
// and the slowest write: the tail is what a frame that saves feels.
// Targets: p99 <= 0.1 ms, max <= 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/scenes/GameRun.h"
#include "platform/store/Settings.h"

namespace {

constexpr int kWrites = 50000;  // enough to grow the log past its threshold three times

void BM_SaveRecordWrites(benchmark::State& state) {
  bench::GameRun game;
  if (!game.EnterHubMainScreen()) {
    state.SkipWithError(game.Failure().c_str());
    return;
  }
  platform::Settings& store = game.engine().settings();
  std::string record = store.GetString("GameData");
  if (record.empty()) {
    state.SkipWithError("the hub stored no record");
    return;
  }
  std::vector<double> micros;
  micros.reserve(kWrites);
  int64_t allocations = 0;
  for (auto _ : state) {
    for (int i = 0; i < kWrites; ++i) {
      record[record.size() / 2] = static_cast<char>('a' + i % 26);  // each save differs from the last
      const int64_t before = bench::AllocationCount();
      const auto start = std::chrono::steady_clock::now();
      store.SetString("GameData", record);
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      allocations += bench::AllocationCount() - before;
    }
  }
  if (store.WriteErrors() > 0) state.SkipWithError("writes did not reach the file");
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))]; };
  state.counters["record_bytes"] = static_cast<double>(record.size());
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
  state.counters["allocs_per_write"] = static_cast<double>(allocations) / static_cast<double>(micros.size());
}
BENCHMARK(BM_SaveRecordWrites)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
