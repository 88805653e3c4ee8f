// The animator over a simulated clock, with the controller assets in fixtures/Animators.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "MediaFixtures.h"
#include "platform/media/Animator.h"
#include "platform/core/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Lookups.h"

using platform::Animator;
using platform::Engine;
using platform::GameObject;
namespace Log = platform::Log;

namespace {

constexpr float kTol = 0.02f;  // about one frame of a 1-2 s clip

struct AnimatorScene : ::testing::Test {
  MediaFixtureAssets assets;
  Engine engine;
  Animator* anim = nullptr;

  void SetUp() override {
    GameObject* avatar = engine.CreateObject("Player");
    anim = avatar->AddComponent<Animator>();
    anim->LoadController("Animators/Athlete");
  }
};

TEST_F(AnimatorScene, TheDefaultStateRunsOnTheClock) {
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateLength(), 2);
  engine.Advance(1);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.5f, kTol);
  engine.Advance(1.5);  // a looping state counts on past 1
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 1.25f, kTol);
  anim->speed = 2;
  engine.Advance(0.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 1.75f, kTol);
  EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorScene, AnIntegerConditionSwitchesOnTheNextUpdate) {
  engine.Advance(0.5);
  anim->SetInteger("AnimNum", 3);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");  // parameters act on the next update
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Curl");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
  engine.Advance(0.75);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.5f, kTol);
  // The state's speed parameter multiplies its speed.
  anim->SetFloat("Speed", 0.5f);
  engine.Advance(1.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 1.0f, kTol);
  // An any-state transition does not restart the state it leads to.
  EXPECT_EQ(anim->GetInteger("AnimNum"), 3);
  anim->SetInteger("AnimNum", 0);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorScene, ATriggerIsConsumedByTheTransitionThatUsesItAndExitTimeReturns) {
  anim->SetTrigger("Flex");
  EXPECT_TRUE(anim->GetBool("Flex"));
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Flex");
  EXPECT_FALSE(anim->GetBool("Flex"));

  // No transition out of Flex tests the trigger: set now, it waits for the way back to Idle.
  anim->SetTrigger("Flex");
  // The last clip named "Flex" gives the state its length.
  EXPECT_FLOAT_EQ(anim->GetCurrentStateLength(), 1.25f);
  engine.Advance(1.2);
  EXPECT_EQ(anim->GetCurrentStateName(), "Flex");
  EXPECT_TRUE(anim->GetBool("Flex"));
  while (anim->IsInState("Flex")) engine.Step(1.0f / 60);
  // Exit time 1 reached (1.25 s after entering): back to Idle, whose transition takes the trigger.
  EXPECT_NEAR(engine.time().time, 1.0 / 60 + 1.25, 1.0 / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Flex");
  EXPECT_FALSE(anim->GetBool("Flex"));
  anim->SetTrigger("Flex");
  anim->ResetTrigger("Flex");
  EXPECT_FALSE(anim->GetBool("Flex"));
}

TEST_F(AnimatorScene, TheStartAnimationIsWatchedAndLeft) {
  // The workout's start animation: entered while the skip flag is off, left when it is set.
  anim->SetBool("StartAnimSkip", false);
  anim->SetInteger("AnimNum", 5);
  engine.Step(1.0f / 60);
  ASSERT_TRUE(anim->IsInState("StartAnim"));
  float seen = 0;
  while (anim->IsInState("StartAnim") && anim->GetCurrentStateNormalizedTime() < 0.9f) {
    engine.Step(1.0f / 60);
    seen = anim->GetCurrentStateNormalizedTime();
  }
  EXPECT_NEAR(engine.time().time, 0.9 * 4, 0.05);
  EXPECT_GE(seen, 0.9f);
  anim->SetBool("StartAnimSkip", true);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Lift");
  // The lift's time is driven by its parameter, not by the clock.
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0.5f);
  anim->SetFloat("NormalizedTime", 0.8f);
  engine.Advance(1);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0.8f);
}

TEST_F(AnimatorScene, PlayJumpsToAStateAndSwitchingOnRestartsTheDefault) {
  anim->SetInteger("AnimNum", 3);  // keeps Curl from falling back to Idle
  anim->Play("Curl", 0.25f);
  EXPECT_EQ(anim->GetCurrentStateName(), "Curl");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0.25f);
  engine.Advance(0.75);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.75f, kTol);
  anim->SetInteger("AnimNum", 2);
  anim->Play("Empty");  // no clip: runs as a 1 s clip
  engine.Advance(0.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.5f, kTol);

  anim->Play("Nowhere");
  EXPECT_EQ(anim->GetCurrentStateName(), "Empty");
  EXPECT_EQ(Log::CountCaptured("Play of unknown state 'Nowhere'"), 1);

  anim->SetInteger("AnimNum", 7);
  anim->gameObject().SetActive(false);
  engine.Advance(5);
  anim->gameObject().SetActive(true);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
  EXPECT_EQ(anim->GetInteger("AnimNum"), 7);
  engine.Advance(0.5);
  EXPECT_NEAR(anim->GetCurrentStateNormalizedTime(), 0.25f, kTol);
}

TEST_F(AnimatorScene, UnknownParametersAreLoggedOnceAndIgnored) {
  for (int i = 0; i < 3; ++i) anim->SetInteger("Nope", 4);
  EXPECT_EQ(anim->GetInteger("Nope"), 0);
  EXPECT_EQ(Log::CountCaptured("no parameter 'Nope'"), 1);
  anim->SetFloat("AnimNum", 3);  // the wrong type
  anim->SetFloat("AnimNum", 3);
  EXPECT_EQ(anim->GetInteger("AnimNum"), 0);
  EXPECT_EQ(Log::CountCaptured("no parameter of that type named 'AnimNum'"), 1);
  EXPECT_TRUE(anim->HasParameter("PoseSpeed") == false && anim->HasParameter("Speed"));
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorScene, AnIdNamesItsParameterOrStateInEveryController) {
  // A second controller listing the same names at other places, and one name more.
  auto other = std::make_shared<platform::AnimatorController>();
  other->parameters = {{"Flex", "Trigger", 0}, {"Reach", "Float", 0}, {"NormalizedTime", "Float", 0.25f}, {"AnimNum", "Int", 0}};
  other->states = {{"Lift", "", 1, true, "", "NormalizedTime"}, {"Idle", "", 1, true, "", ""}};
  Animator* second = engine.CreateObject("Rival")->AddComponent<Animator>();
  second->SetController(other);

  const platform::AnimatorId animNum("AnimNum"), time("NormalizedTime"), flex("Flex"), lift("Lift"), idle("Idle");
  struct Case {
    Animator* animator;
    const char* initialState;
  };
  for (const Case& c : {Case{anim, "Idle"}, Case{second, "Lift"}}) {
    SCOPED_TRACE(c.animator->gameObject().name);
    c.animator->SetInteger(animNum, 3);
    c.animator->SetFloat(time, 0.75f);
    c.animator->SetTrigger(flex);
    EXPECT_EQ(c.animator->GetInteger("AnimNum"), 3);
    EXPECT_FLOAT_EQ(c.animator->GetFloat("NormalizedTime"), 0.75f);
    EXPECT_TRUE(c.animator->GetBool("Flex"));
    EXPECT_EQ(c.animator->GetInteger(animNum), 3);
    EXPECT_FLOAT_EQ(c.animator->GetFloat(time), 0.75f);
    const std::string initial = c.initialState;
    EXPECT_EQ(c.animator->IsInState(lift), initial == "Lift");
    EXPECT_EQ(c.animator->IsInState(idle), initial == "Idle");
  }
  // The first animator's transitions see what was set by id.
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Curl");
  EXPECT_FLOAT_EQ(second->GetCurrentStateNormalizedTime(), 0.75f);

  // A name one controller lacks, an id made after both were read, and the wrong type: each is
  // logged once for its animator and changes nothing.
  const platform::AnimatorId reach("Reach"), late("NamedLong" + std::to_string(engine.time().frameCount) + "AfterTheGraphs");
  for (int i = 0; i < 3; ++i) {
    anim->SetFloat(reach, 1);
    second->SetFloat(late, 1);
    second->SetFloat(animNum, 2);
  }
  EXPECT_FLOAT_EQ(second->GetFloat(reach), 0);
  EXPECT_EQ(second->GetInteger(animNum), 3);
  EXPECT_EQ(Log::CountCaptured("Animator on 'Player': the controller has no parameter 'Reach'"), 1);
  EXPECT_EQ(Log::CountCaptured("Animator on 'Rival': the controller has no parameter 'NamedLong"), 1);
  EXPECT_EQ(Log::CountCaptured("Animator on 'Rival': the controller has no parameter of that type named 'AnimNum'"), 1);
  EXPECT_FALSE(anim->IsInState(platform::AnimatorId("Nowhere")));
  second->ResetTrigger(flex);
  EXPECT_FALSE(second->GetBool(flex));
}

TEST_F(AnimatorScene, ANameIsALookupAndAnIdIsNot) {
  const platform::AnimatorId time("NormalizedTime"), lift("Lift");
  struct Case {
    const char* what;
    std::function<void()> call;
    uint64_t counts;
  };
  const Case cases[] = {
      {"a set by name", [&] { anim->SetFloat("NormalizedTime", 0.5f); }, 1},
      {"a get by name", [&] { anim->GetFloat("NormalizedTime"); }, 1},
      {"a state by name", [&] { anim->IsInState("Lift"); }, 1},
      {"a set by id", [&] { anim->SetFloat(time, 0.5f); }, 0},
      {"a get by id", [&] { anim->GetFloat(time); }, 0},
      {"a state by id", [&] { anim->IsInState(lift); }, 0},
  };
  for (const Case& c : cases) {
    const uint64_t before = platform::lookups.count;
    c.call();
    EXPECT_EQ(platform::lookups.count - before, c.counts) << c.what;
  }
}

TEST_F(AnimatorScene, ClipsAreListedInTheControllersOrder) {
  std::vector<std::pair<std::string, float>> clips;
  for (const auto& c : anim->Clips()) clips.emplace_back(c.name, c.length);
  EXPECT_EQ(clips, (std::vector<std::pair<std::string, float>>{
                       {"Idle", 2}, {"Curl", 1.5f}, {"Flex", 1}, {"StartAnim", 4}, {"Lift", 3}, {"Flex", 1.25f}}));
}

TEST_F(AnimatorScene, ABrokenControllerKeepsWhatMakesSense) {
  anim->LoadController("Animators/Broken");
  for (const char* line : {"default state 'Nowhere' does not exist", "parameter 'Odd' of type 'Colour'",
                           "no clip named 'Missing'", "transition 'Idle' -> 'Dance': no such state",
                           "condition on 'AnimNum' with mode 'If' does not fit",
                           "transition 'Wave' -> 'Idle': neither conditions nor an exit time"})
    EXPECT_EQ(Log::CountCaptured(line), 1) << line;
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
  anim->SetInteger("AnimNum", 1);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");  // the Dance and If transitions were left out
  anim->SetInteger("AnimNum", 2);
  engine.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentStateName(), "Wave");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateLength(), 1);

  // A missing asset, and no controller at all, are quiet no-ops after their log line.
  anim->LoadController("Animators/DoesNotExist");
  EXPECT_EQ(anim->GetCurrentStateName(), "");
  EXPECT_TRUE(anim->Clips().empty());
  anim->SetController(nullptr);
  anim->SetTrigger("Flex");
  engine.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateNormalizedTime(), 0);
}

}  // namespace

namespace {

// The animator as it was before its transitions were indexed: every transition of the graph,
// in order, every update. The indexed one must give the same states at the same times.
struct UnindexedAnimator {
  const platform::AnimatorGraph& g;
  std::vector<double> values;
  int state;
  double time = 0;

  explicit UnindexedAnimator(const platform::AnimatorGraph& graph) : g(graph), state(graph.defaultState) {
    for (const auto& p : g.params) values.push_back(p.defaultValue);
  }
  double StateTime() const { return g.states[state].timeParam >= 0 ? values[g.states[state].timeParam] : time; }
  bool Holds(const platform::AnimatorGraph::Transition& t) const {
    using Mode = platform::AnimatorConditionMode;
    if (t.from >= 0 && t.from != state) return false;
    if (t.from < 0 && t.to == state && !t.canTransitionToSelf) return false;
    if (t.hasExitTime && StateTime() + 1e-6 < t.exitTime) return false;
    for (const auto& c : t.conditions) {
      const double v = values[c.param];
      const bool ok = c.mode == Mode::If ? v != 0 : c.mode == Mode::IfNot ? v == 0 : c.mode == Mode::Greater ? v > c.threshold
                      : c.mode == Mode::Less ? v < c.threshold : c.mode == Mode::Equals ? v == c.threshold : v != c.threshold;
      if (!ok) return false;
    }
    return true;
  }
  void Update(double dt) {
    const auto& st = g.states[state];
    time = std::max(0.0, time + dt * st.speed * (st.speedParam >= 0 ? values[st.speedParam] : 1.0) / st.length);
    for (const auto& t : g.transitions)
      if (Holds(t)) {
        for (const auto& c : t.conditions)
          if (g.params[c.param].type == platform::AnimatorParameterType::Trigger) values[c.param] = 0;
        state = t.to;
        time = 0;
        return;
      }
  }
};

}  // namespace

// The shipped player controller, driven by random parameter changes as the game makes them.
TEST(AnimatorIndex, TheShippedControllerTakesTheSameTransitionsAsTheUnindexedOrder) {
  const std::filesystem::path oldRoot = platform::Assets::Root();
  platform::Assets::SetRoot(std::filesystem::path(TORVALINE_TEST_DIR) / ".." / "assets");
  {
    Engine engine;
    Animator* anim = engine.CreateObject("Player")->AddComponent<Animator>();
    anim->LoadController("Animation/PlayerController");
    const platform::AnimatorGraph& g = anim->controller()->Graph();
    ASSERT_GT(g.transitions.size(), 100u);
    UnindexedAnimator reference(g);
    std::vector<int> animNums;
    for (const auto& t : g.transitions)
      for (const auto& c : t.conditions)
        if (g.params[c.param].name == "AnimNum") animNums.push_back(static_cast<int>(c.threshold));
    std::mt19937 rng(7);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    int visited = 0;
    std::string last;
    const platform::AnimatorId normalizedTime("NormalizedTime");
    for (int step = 0; step < 20000; ++step) {
      // Now and then a parameter changes, as the game's scripts change them.
      if (pick(8) == 0) {
        const auto& p = g.params[pick(g.params.size())];
        const int i = g.FindParam(p.name);
        // Half of the changes go by id, as the game's animation services make them.
        const bool byId = pick(2) == 0;
        const platform::AnimatorId id(p.name);
        double v = 0;
        switch (p.type) {
          case platform::AnimatorParameterType::Int:
            v = pick(5) == 0 ? static_cast<double>(pick(4)) : animNums[pick(animNums.size())];
            byId ? anim->SetInteger(id, static_cast<int>(v)) : anim->SetInteger(p.name, static_cast<int>(v));
            break;
          case platform::AnimatorParameterType::Float:
            v = static_cast<double>(static_cast<float>(pick(150)) / 100.0f);
            byId ? anim->SetFloat(id, static_cast<float>(v)) : anim->SetFloat(p.name, static_cast<float>(v));
            v = static_cast<float>(v);
            break;
          case platform::AnimatorParameterType::Bool:
            v = static_cast<double>(pick(2));
            byId ? anim->SetBool(id, v != 0) : anim->SetBool(p.name, v != 0);
            break;
          case platform::AnimatorParameterType::Trigger:
            v = 1;
            byId ? anim->SetTrigger(id) : anim->SetTrigger(p.name);
            break;
        }
        reference.values[static_cast<size_t>(i)] = v;
      }
      // During a lift the pose's time moves every frame, read by no condition.
      if (pick(2) == 0) {
        const auto v = static_cast<float>(pick(100)) / 100.0f;
        anim->SetFloat(normalizedTime, v);
        reference.values[static_cast<size_t>(g.FindParam("NormalizedTime"))] = v;
      }
      const float dt = pick(10) == 0 ? 0.25f : 1.0f / 60.0f;
      engine.Step(dt);
      reference.Update(dt);
      ASSERT_EQ(anim->GetCurrentStateName(), g.states[reference.state].name) << "step " << step;
      ASSERT_NEAR(anim->GetCurrentStateNormalizedTime(), reference.StateTime(), 1e-4) << "step " << step;
      if (anim->GetCurrentStateName() != last) ++visited;
      last = anim->GetCurrentStateName();
    }
    EXPECT_GT(visited, 200) << "the walk left the idle states";
  }
  platform::Assets::SetRoot(oldRoot);
}
