// Frames of the real stadium scene ("Stadium") in the contest, entered from a stored record: the
// first pose's tiles shown and waiting for the player's moves, while the player and both opponents
// hold their pose on the stage (their animators, the pose camera and the contestants' screen
// markers all update). Time per frame (Engine::Step), heap allocations and lookups by name or tree
// walks per steady frame. Target: 2 us of CPU, zero allocations and zero lookups.
#include <benchmark/benchmark.h>

#include <functional>

#include "AllocCounter.h"
#include "career/SetAnimatorOpponent.h"
#include "career/Stadium.h"
#include "career/StadiumMiniGame.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Lookups.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "progress/MuscleData.h"
#include "progress/SaveData.h"
#include "scenes/Scenes.h"
#include "training/SetAnimator.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrontDoubleBiceps = 101;

using torvaline::Stadium;
using torvaline::StadiumMiniGame;

struct Contest {
  platform::Engine engine;
  Contest() {
    platform::Log::SetCapture(false);
    platform::Random::Seed(1);
    torvaline::RegisterScenes(engine);
    torvaline::SaveData d;
    d.Name = "Bench";
    d.basicWeightKg = 60;
    d.Muscles = torvaline::DefaultMuscles();
    platform::AvatarRecipe look;
    look.race = "G8M";
    look.slots = {{"Pant", "G8M_SwimShort_Recipe"}};
    d.recipe = platform::ToJsonText(look);
    engine.settings().SetString("GameData", platform::ToJsonText(d));
    engine.LoadSceneNow("Stadium");
    Until([&] { return stadium().ContestStarted(); }, 60);
    Until([&] { return game().canSwipe; }, 10);
    // Past the opponents' first poses and the points' count-ups: nothing but the stage moves.
    engine.Advance(8);
    Pose();
  }
  Stadium& stadium() { return *engine.FindComponent<Stadium>(true); }
  StadiumMiniGame& game() { return *engine.FindComponent<StadiumMiniGame>(true); }
  void Until(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += kFrame) engine.Step(kFrame);
  }
  // All three contestants strike the pose through their animation services.
  void Pose() {
    game().SetAnimatorObject->SetNumber(kFrontDoubleBiceps);
    game().SetAnimatorOpponent1Object->SetNumber(kFrontDoubleBiceps);
    game().SetAnimatorOpponent2Object->SetNumber(kFrontDoubleBiceps);
    engine.Step(kFrame);  // the transition into the pose
  }
};

void BM_ContestFrameThreePosing(benchmark::State& state) {
  Contest c;
  int64_t allocations = 0;
  uint64_t lookups = 0;
  for (auto _ : state) {
    const int64_t before = bench::AllocationCount();
    const uint64_t looked = platform::lookups.count;
    c.engine.Step(kFrame);
    allocations += bench::AllocationCount() - before;
    lookups += platform::lookups.count - looked;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["lookups_per_frame"] = static_cast<double>(lookups) / frames;
}

}  // namespace

BENCHMARK(BM_ContestFrameThreePosing)->Unit(benchmark::kMicrosecond);
