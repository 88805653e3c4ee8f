// One engine frame (Engine::Step) of a scene of 1,000 objects, each with a component that
// overrides Update (every fourth also FixedUpdate): time per frame and heap allocations per
// steady frame. Target: zero allocations.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kObjects = 1000;
constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : platform::Component {
  float speed = 1.0f;
  void Update() override {
    auto& g = gameObject();
    g.localPosition.x += speed * engine().time().deltaTime;
  }
};

struct Body : platform::Component {
  float velocity = 0.0f;
  void Update() override { gameObject().localPosition.y += velocity * engine().time().deltaTime; }
  void FixedUpdate() override { velocity -= 9.81f * engine().time().fixedDeltaTime; }
};

void BuildScene(platform::Engine& e, bool withTweens) {
  e.RegisterScene("Bench", [withTweens](platform::Engine& en) {
    for (int i = 0; i < kObjects; ++i) {
      platform::GameObject* g = en.CreateObject("Object");
      if (i % 4 == 0)
        g->AddComponent<Body>();
      else
        g->AddComponent<Spinner>()->speed = static_cast<float>(i % 7);
      if (withTweens) {
        // A running fade per object, linked to it, as the screens have.
        en.tweens()
            .To([g] { return g->localScale.x; }, [g](float v) { g->localScale.x = v; }, 2.0f, 1.0f)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetLink(g);
      }
    }
  });
  e.LoadSceneNow("Bench");
  e.RunFrames(10, kFrame);  // starts done, pools and lists at their steady size
}

void RunFrames(benchmark::State& state, bool withTweens) {
  platform::Engine engine;
  BuildScene(engine, withTweens);
  bench::TimeFrames(state, [&] { engine.Step(kFrame); });
  state.counters["objects"] = kObjects;
}

void BM_FrameStep1000Objects(benchmark::State& state) { RunFrames(state, false); }
void BM_FrameStep1000ObjectsWithTweens(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

BENCHMARK(BM_FrameStep1000Objects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStep1000ObjectsWithTweens)->Unit(benchmark::kMicrosecond);
