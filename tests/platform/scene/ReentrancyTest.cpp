// Callbacks that call back into the engine: loading a scene at once, stepping a frame, making
// objects while others are torn down, and clocks fed numbers that are not times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

using platform::Component;
using platform::Engine;
using platform::GameObject;
using platform::Handle;

namespace {

std::vector<std::string>* journal = nullptr;  // what the components below did, in order

void Note(const std::string& line) {
  if (journal) journal->push_back(line);
}

// Writes "name:Callback" lines; `onAwake` / `onDestroy` run extra code at those moments.
struct Noter : Component {
  std::function<void(Noter&)> onAwake, onDestroy, onUpdate;
  std::string tag;
  void Awake() override {
    Note(gameObject().name + ":Awake");
    if (onAwake) onAwake(*this);
    tag = gameObject().name;  // the caller's own memory, still in use after the callback
  }
  void Update() override {
    Note(gameObject().name + ":Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDestroy() override {
    Note(gameObject().name + ":OnDestroy");
    if (onDestroy) onDestroy(*this);
    tag += "!";
  }
};

struct ReentrancyTest : ::testing::Test {
  void SetUp() override {
    platform::Log::ClearCaptured();
    journal = &lines;
  }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> lines;
  Engine engine;
};

int Count(const std::vector<std::string>& lines, const std::string& s) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), s));
}

TEST_F(ReentrancyTest, LoadSceneNowFromACallbackWaitsForTheFrameEnd) {
  engine.RegisterScene("B", [](Engine& e) { e.CreateObject("inB"); });
  // From Awake of the scene being built.
  engine.RegisterScene("A", [](Engine& e) {
    e.CreateObject("waker")->AddComponent<Noter>()->onAwake = [](Noter& n) { n.engine().LoadSceneNow("B"); };
    e.CreateObject("sibling")->AddComponent<Noter>();
  });
  engine.LoadSceneNow("A");
  EXPECT_EQ(engine.ActiveScene(), "A");
  EXPECT_NE(engine.FindObject("sibling"), nullptr) << "the scene being woken is not freed under itself";
  EXPECT_EQ(Count(lines, "sibling:Awake"), 1);
  engine.RunFrames(1);
  EXPECT_EQ(engine.ActiveScene(), "B");

  // From OnDestroy of an object destroyed between frames.
  GameObject* doomed = engine.CreateObject("doomed");
  doomed->AddComponent<Noter>()->onDestroy = [](Noter& n) { n.engine().LoadSceneNow("A"); };
  engine.Destroy(doomed);
  EXPECT_EQ(engine.ActiveScene(), "B");
  EXPECT_EQ(engine.PendingScene(), "A");
  engine.RunFrames(1);
  EXPECT_EQ(engine.ActiveScene(), "A");
}

TEST_F(ReentrancyTest, AStepInsideAFrameIsRefused) {
  GameObject* stepper = engine.CreateObject("stepper");
  stepper->AddComponent<Noter>()->onUpdate = [](Noter& n) { n.engine().Step(1.0f / 60.0f); };
  GameObject* victim = engine.CreateObject("victim");
  victim->AddComponent<Noter>()->onUpdate = [](Noter& n) { n.engine().Advance(1.0); };
  engine.RunFrames(2);
  EXPECT_EQ(Count(lines, "stepper:Update"), 2);
  EXPECT_EQ(Count(lines, "victim:Update"), 2) << "each component updates once a frame";
  EXPECT_EQ(engine.time().frameCount, 2);
  EXPECT_EQ(platform::Log::CountCaptured("inside a frame; refused"), 4);
}

TEST_F(ReentrancyTest, UpdatesRunInCreationOrderWhateverTheWakeOrder) {
  GameObject* first = engine.CreateObject("first");
  first->SetActive(false);
  first->AddComponent<Noter>();
  engine.CreateObject("second")->AddComponent<Noter>();
  first->SetActive(true);  // wakes after "second"
  engine.RunFrames(1);
  const std::vector<std::string> updates = {"first:Update", "second:Update"};
  std::vector<std::string> seen;
  for (auto& l : lines)
    if (l.ends_with(":Update")) seen.push_back(l);
  EXPECT_EQ(seen, updates);
}

// What happens to objects made while others are torn down.
TEST_F(ReentrancyTest, ObjectsMadeDuringTeardownAreTornDownToo) {
  // In OnDestroy during a scene load: destroyed with the scene they were made in.
  engine.RegisterScene("Old", [](Engine& e) {
    e.CreateObject("maker")->AddComponent<Noter>()->onDestroy = [](Noter& n) {
      n.engine().CreateObject("straggler")->AddComponent<Noter>();
    };
  });
  engine.RegisterScene("New", [](Engine&) {});
  engine.LoadSceneNow("Old");
  engine.LoadSceneNow("New");
  EXPECT_EQ(engine.FindObject("straggler", true), nullptr);
  EXPECT_EQ(Count(lines, "straggler:Awake"), 1);
  EXPECT_EQ(Count(lines, "straggler:OnDestroy"), 1);

  // A component added in OnDestroy to the dying object is dead from the start.
  Handle<Component> added;
  GameObject* dying = engine.CreateObject("dying");
  dying->AddComponent<Noter>()->onDestroy = [&added](Noter& n) { added = n.gameObject().AddComponent<Noter>(); };
  engine.Destroy(dying);
  EXPECT_FALSE(added);
  EXPECT_EQ(Count(lines, "dying:Awake"), 1) << "only the first component woke";
}

TEST(ReentrancyShutdown, AnObjectMadeDuringShutdownGetsItsDestroyCallback) {
  std::vector<std::string> lines;
  journal = &lines;
  {
    Engine engine;
    engine.CreateObject("last")->AddComponent<Noter>()->onDestroy = [](Noter& n) {
      n.engine().CreateObject("late")->AddComponent<Noter>();
    };
  }
  journal = nullptr;
  EXPECT_EQ(Count(lines, "late:Awake"), 1);
  EXPECT_EQ(Count(lines, "late:OnDestroy"), 1);
}

TEST_F(ReentrancyTest, StepsAndWaitsThatAreNotTimesCountAsZero) {
  const float kBad[] = {std::numeric_limits<float>::quiet_NaN(), -1.0f, std::numeric_limits<float>::infinity()};
  bool waited = false, soon = false;
  engine.After(nullptr, 0.5, [&] { waited = true; });
  engine.After(nullptr, std::numeric_limits<double>::quiet_NaN(), [&] { soon = true; });
  for (float dt : kBad) engine.Step(dt);
  EXPECT_EQ(engine.time().time, 0.0);
  EXPECT_TRUE(soon) << "a wait of NaN counts as 0";
  EXPECT_FALSE(waited);
  engine.Advance(0.5);
  EXPECT_TRUE(std::isfinite(engine.time().time));
  EXPECT_TRUE(waited) << "the clock still runs";
  engine.Advance(std::numeric_limits<double>::infinity());
  EXPECT_NEAR(engine.time().time, 0.5, 1e-6);
  EXPECT_EQ(platform::Log::CountCaptured("counts as 0"), 5);
}

}  // namespace
