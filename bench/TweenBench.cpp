// 64,000 float tweens stepped once per frame: our manager against tweeny in the same run.
// Target: <= 10 ns per tween update, faster than tweeny, no allocation per frame.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <vector>

#include "AllocCounter.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kTweens = 64000;
constexpr float kFrame = 1.0f / 60.0f;

void Report(benchmark::State& state, int64_t allocations) {
  // Seconds per tween update, shown with an SI prefix ("4.2n" is 4.2 ns).
  state.counters["per_tween"] = benchmark::Counter(
      kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Our tweens write through a setter into `values`; they run for far longer than any benchmark.
void RunOurs(benchmark::State& state, platform::Ease ease) {
  platform::TweenManager tweens;
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 100.0f + static_cast<float>(i % 97))
        .SetEase(ease)
        .SetLoops(-1, platform::LoopType::Yoyo);
  }
  tweens.Update(kFrame);  // every tween has started
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = bench::AllocationCount();
    tweens.Update(kFrame);
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  Report(state, allocations);
}

void BM_TweenFloat64k_OursLinear(benchmark::State& state) { RunOurs(state, platform::Ease::Linear); }
void BM_TweenFloat64k_OursDefaultEase(benchmark::State& state) { RunOurs(state, platform::kDefaultEase); }
void BM_TweenFloat64k_OursOutBounce(benchmark::State& state) { RunOurs(state, platform::Ease::OutBounce); }

void BM_TweenFloat64k_Tweeny(benchmark::State& state) {
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kTweens);
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.0f).to(1.0f).during(static_cast<uint32_t>(100000 + (i % 97) * 1000)));
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = bench::AllocationCount();
    for (int i = 0; i < kTweens; ++i) values[static_cast<size_t>(i)] = tweens[static_cast<size_t>(i)].step(16);
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  Report(state, allocations);
}

}  // namespace

BENCHMARK(BM_TweenFloat64k_OursLinear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFloat64k_OursDefaultEase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFloat64k_OursOutBounce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFloat64k_Tweeny)->Unit(benchmark::kMicrosecond);
