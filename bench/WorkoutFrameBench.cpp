// Frames of the real hub scene ("Sziget") entered from a stored record: the main screen at rest,
// and a workout mid-row (the repetition countdown running, driving the avatar's lift pose) and
// between rows (the lift animation running). Time per frame (Engine::Step), heap allocations and
// lookups by name or tree walks (platform/core/Lookups.h) per steady frame. Targets for the
// workout's frames: 0.45 us of CPU, zero allocations and zero lookups.
//
// Only frames of the phase named are timed: when a row's countdown (or a lift) is over, the clock
// is paused while the row is played and the next phase is reached, then timing goes on.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "AllocCounter.h"
#include "hub/MenuController.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Lookups.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "platform/ui/ScreenModel.h"
#include "progress/MuscleData.h"
#include "progress/SaveData.h"
#include "scenes/Scenes.h"
#include "training/MiniGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongWorkout = 1e7f;  // seconds: the game time never runs out during a benchmark

using torvaline::MenuController;
using torvaline::MiniGame;

struct Hub {
  platform::Engine engine;
  Hub() {
    platform::Log::SetCapture(false);
    platform::Random::Seed(1);
    torvaline::RegisterScenes(engine);
    torvaline::SaveData d;
    d.Name = "Bench";
    d.Money = 100;
    d.Energy = 100;
    d.basicWeightKg = 60;
    d.Muscles = torvaline::DefaultMuscles();
    engine.settings().SetString("GameData", platform::ToJsonText(d));
    engine.LoadSceneNow("Sziget");
    Until([&] { return platform::TapLabel(engine, "TAP TO START"); }, 30);
    Until([&] { return hub().menuMain.get() != nullptr; }, 10);
    engine.Advance(2);
  }
  MenuController& hub() { return *MenuController::instance; }
  MiniGame& game() { return *hub().MiniGameObject->GetComponent<MiniGame>(); }
  void Until(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += kFrame) engine.Step(kFrame);
  }
  // The beach's sit ups, played without end.
  void StartWorkout() {
    hub().databaseWorkout[0]->Items[0]->gameTime = kLongWorkout;
    hub().SetMenu("WorkoutSelector");
    engine.Advance(0.5);
    // The trainer talks first: his bubbles are read until the selector's view shows START.
    for (int i = 0; i < 8 && !platform::TapLabel(engine, "START"); ++i) {
      platform::TapLabel(engine, "NEXT");
      engine.Advance(0.6);
    }
    Until([&] { return game().repTimerIsRun; }, 5);
    engine.Advance(1);  // past the transition panel
  }
  void PlayRow() {
    while (game().repTimerIsRun && game().Row.ExpectedMove() >= 0)
      game().CheckMove(torvaline::MoveVocabulary::Names()[static_cast<size_t>(game().Row.ExpectedMove())]);
  }
};

// Steps frames while `inPhase` holds; otherwise, untimed, `reach` brings the next such phase.
void TimePhase(benchmark::State& state, Hub& h, const std::function<bool()>& inPhase,
               const std::function<void()>& reach) {
  int64_t allocations = 0;
  uint64_t lookups = 0;
  for (auto _ : state) {
    if (!inPhase()) {
      state.PauseTiming();
      reach();
      state.ResumeTiming();
    }
    const int64_t before = bench::AllocationCount();
    const uint64_t looked = platform::lookups.count;
    h.engine.Step(kFrame);
    allocations += bench::AllocationCount() - before;
    lookups += platform::lookups.count - looked;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["lookups_per_frame"] = static_cast<double>(lookups) / frames;
}

void BM_HubMainScreenFrame(benchmark::State& state) {
  Hub h;
  h.engine.Advance(5);
  TimePhase(state, h, [] { return true; }, [] {});
}

void BM_WorkoutFrameMidRow(benchmark::State& state) {
  Hub h;
  h.StartWorkout();
  MiniGame& g = h.game();
  // Stops short of the countdown's end; the row is then played, untimed, and so is the next row's
  // first frame, which shows its tiles and hint (switching objects on and off): a row's event.
  auto midRow = [&] { return g.repTimerIsRun && g.repPercent < 0.95f; };
  TimePhase(state, h, midRow, [&] {
    h.PlayRow();
    h.Until(midRow, 10);
    h.engine.Step(kFrame);
  });
}

void BM_WorkoutFrameLift(benchmark::State& state) {
  Hub h;
  h.StartWorkout();
  MiniGame& g = h.game();
  // The lift's own frames; the frame that ends it draws the next row (switching tiles on and off),
  // which is a row's event, not a steady frame.
  const float lift = g.workoutObject->animTime - 2 * kFrame;
  auto lifting = [&] { return !g.repTimerIsRun && g.TweenRepEndTimer.IsActive() && g.TweenRepEndTimer.Elapsed() < lift; };
  TimePhase(state, h, lifting, [&] {
    h.Until([&] { return g.repTimerIsRun; }, 10);
    h.PlayRow();
    h.engine.Step(kFrame);  // the lift starts from the next frame
  });
}

}  // namespace

BENCHMARK(BM_HubMainScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkoutFrameMidRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorkoutFrameLift)->Unit(benchmark::kMicrosecond);
