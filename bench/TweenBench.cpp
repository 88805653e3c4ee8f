// 64,000 float tweens stepped once per frame: our manager against tweeny in the same run, with
// the same durations (within tweeny's 16-bit milliseconds) and the same ease.
// - Long: 30-59 s back-and-forth loops, so a frame stays inside the present loop.
// - ShortLoops: 0.25-1.2 s back-and-forth loops, as the game's flashing and pulsing have, so some
//   tweens reach a loop end every frame.
// Targets: <= 8 ns per short-loop tween update, every case >= 2x faster than tweeny, no
// allocation per frame.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kTweens = 64000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr uint16_t kFrameMs = 16;

// Durations in milliseconds: both sides take the same ones.
uint16_t LongMs(int i) { return static_cast<uint16_t>(30000 + (i % 97) * 300); }
uint16_t ShortMs(int i) { return static_cast<uint16_t>(250 + (i % 96) * 10); }

// Seconds per tween update, shown with an SI prefix ("4.2n" is 4.2 ns).
void ReportPerTween(benchmark::State& state) {
  state.counters["per_tween"] = benchmark::Counter(
      kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Our tweens write through a setter into `values`, back and forth for ever.
void RunOurs(benchmark::State& state, platform::Ease ease, uint16_t (*durationMs)(int)) {
  platform::TweenManager tweens;
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, static_cast<float>(durationMs(i)) / 1000.0f)
        .SetEase(ease)
        .SetLoops(-1, platform::LoopType::Yoyo);
  }
  tweens.Update(kFrame);  // every tween has started
  bench::TimeFrames(state, [&] {
    tweens.Update(kFrame);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  });
  ReportPerTween(state);
}

// tweeny has no loops: at either end the tween turns round, as a back-and-forth loop does.
template <class Easing>
void RunTweeny(benchmark::State& state, Easing ease, uint16_t (*durationMs)(int)) {
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kTweens);
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) tweens.push_back(tweeny::from(0.0f).to(1.0f).during(durationMs(i)).via(ease));
  bench::TimeFrames(state, [&] {
    for (int i = 0; i < kTweens; ++i) {
      tweeny::tween<float>& t = tweens[static_cast<size_t>(i)];
      values[static_cast<size_t>(i)] = t.step(kFrameMs);
      const float p = t.progress();
      if (p >= 1.0f) t.backward();
      else if (p <= 0.0f) t.forward();
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  });
  ReportPerTween(state);
}

struct EaseCase {
  const char* name;
  platform::Ease ours;
  void (*tweeny)(benchmark::State&, uint16_t (*)(int));
};

const EaseCase kEases[] = {
    {"Linear", platform::Ease::Linear,
     [](benchmark::State& s, uint16_t (*d)(int)) { RunTweeny(s, tweeny::easing::linear, d); }},
    {"DefaultEase", platform::kDefaultEase,
     [](benchmark::State& s, uint16_t (*d)(int)) { RunTweeny(s, tweeny::easing::quadraticOut, d); }},
    {"OutBounce", platform::Ease::OutBounce,
     [](benchmark::State& s, uint16_t (*d)(int)) { RunTweeny(s, tweeny::easing::bounceOut, d); }},
};

[[maybe_unused]] const bool kRegistered = [] {
  const std::pair<const char*, uint16_t (*)(int)> kLengths[] = {{"Long", LongMs}, {"ShortLoops", ShortMs}};
  for (auto [length, durationMs] : kLengths)
    for (const EaseCase& e : kEases) {
      const std::string name = std::string("BM_TweenFloat64k/") + length + "/" + e.name;
      benchmark::RegisterBenchmark((name + "/Ours").c_str(), [e, d = durationMs](benchmark::State& s) {
        RunOurs(s, e.ours, d);
      })->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark((name + "/Tweeny").c_str(), [e, d = durationMs](benchmark::State& s) {
        e.tweeny(s, d);
      })->Unit(benchmark::kMicrosecond);
    }
  return true;
}();

}  // namespace
