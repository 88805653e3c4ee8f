// Taps and swipes on the two screen halves, as the move games see them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Gestures.h"

using platform::Component;
using platform::DeliverTouch;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::Gesture;
using platform::GestureManager;
using platform::GestureState;
using platform::Handle;
using platform::RectTransform;
using platform::ScreenSide;
using platform::ScreenSideArea;
using platform::SimulateStroke;
using platform::SimulateSwipe;
using platform::SimulateTap;
using platform::SwipeDirection;
using platform::SwipeGesture;
using platform::TapGesture;
using platform::ToString;
using platform::TouchPhase;

namespace {

constexpr float kUnit = 1080;  // one screen unit in pixels

// A screen half's handler as a move game builds it: a tap and four swipes, each reporting
// "Move" + side + word when it ends.
class MoveHandler : public Component {
 public:
  MoveHandler(ScreenSide side, std::vector<std::string>& out) : side_(side), out_(out) {}
  void Start() override { AddGestures(); }
  void AddGestures() {
    GestureManager* m = GestureManager::Instance();
    const char* sideName = side_ == ScreenSide::Left ? "Left" : "Right";
    tap = std::make_unique<TapGesture>();
    Bind(*tap, sideName, "Tap");
    for (SwipeDirection d : {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::Right}) {
      swipes.push_back(std::make_unique<SwipeGesture>(d));
      Bind(*swipes.back(), sideName, ToString(d));
    }
    m->AddGesture(tap.get());
    for (auto& s : swipes) m->AddGesture(s.get());
  }
  std::unique_ptr<TapGesture> tap;
  std::vector<std::unique_ptr<SwipeGesture>> swipes;
  std::vector<std::string> stateLog;  // "Tap:Began", ...

 private:
  void Bind(Gesture& g, const char* sideName, std::string word) {
    g.area = ScreenSideArea(side_);
    std::string move = std::string("Move") + sideName + word;
    g.StateChanged.AddListener(this, [this, move, word](GestureState s) {
      stateLog.push_back(word + ":" + ToString(s));
      if (s == GestureState::Ended) out_.push_back(move);
    });
  }
  ScreenSide side_;
  std::vector<std::string>& out_;
};

struct GestureScene : ::testing::Test {
  std::vector<std::string> moves;
  Engine engine;
  GestureManager* manager = nullptr;
  MoveHandler* left = nullptr;
  MoveHandler* right = nullptr;

  void SetUp() override {
    GameObject* canvas = engine.CreateObject("MainCanvas");
    manager = canvas->AddComponent<GestureManager>();
    left = engine.CreateObject("LeftPanel", canvas)->AddComponent<MoveHandler>(ScreenSide::Left, moves);
    right = engine.CreateObject("RightPanel", canvas)->AddComponent<MoveHandler>(ScreenSide::Right, moves);
    engine.Step(1.0f / 60);  // handlers add their recognisers in Start
  }
  // A stroke from a point (in screen units from the lower-left corner) by a travel (units).
  void Stroke(float x, float y, float dx, float dy, double seconds) {
    SimulateStroke(engine, {x * kUnit, y * kUnit}, {(x + dx) * kUnit, (y + dy) * kUnit}, seconds);
  }
};

TEST_F(GestureScene, SwipeClassificationTable) {
  // Left-half centre is (0.444, 0.5) units; right-half centre (1.333, 0.5).
  struct Case {
    const char* what;
    float x, dx, dy;
    double seconds;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"up on the left", 0.44f, 0, 0.3f, 0.1, {"MoveLeftUp"}},
      {"down on the left", 0.44f, 0, -0.3f, 0.1, {"MoveLeftDown"}},
      {"towards the middle from the left", 0.3f, 0.3f, 0, 0.1, {"MoveLeftRight"}},
      {"away from the middle on the left", 0.6f, -0.3f, 0, 0.1, {"MoveLeftLeft"}},
      {"up on the right", 1.33f, 0, 0.3f, 0.1, {"MoveRightUp"}},
      {"towards the middle from the right", 1.4f, -0.3f, 0, 0.1, {"MoveRightLeft"}},
      {"a swipe belongs to the half it starts on", 0.8f, 0.4f, 0, 0.1, {"MoveLeftRight"}},
      {"mostly sideways is sideways", 0.44f, 0.26f, 0.15f, 0.1, {"MoveLeftRight"}},
      {"just long enough", 0.44f, 0, 0.201f, 0.1, {"MoveLeftUp"}},
      {"too short", 0.44f, 0, 0.15f, 0.05, {}},
      {"too slow (0.6 units a second)", 0.44f, 0, 0.3f, 0.5, {}},
      {"just fast enough", 0.44f, 0, 0.3f, 0.28, {"MoveLeftUp"}},
      {"an exact diagonal has no direction", 0.5f, 0.25f, 0.25f, 0.1, {}},
      {"a short touch is a tap", 0.44f, 0, 0, 0.05, {"MoveLeftTap"}},
      {"a tap may wobble a little", 1.33f, 0.03f, -0.02f, 0.1, {"MoveRightTap"}},
      {"a long press is nothing", 0.44f, 0, 0, 1.0, {}},
      {"a slow drag is nothing", 0.44f, 0.1f, 0, 0.3, {}},
  };
  for (const Case& c : cases) {
    moves.clear();
    Stroke(c.x, 0.5f, c.dx, c.dy, c.seconds);
    EXPECT_EQ(moves, c.expected) << c.what;
  }
}

TEST_F(GestureScene, HelpersSwipeAndTapEachHalf) {
  SimulateSwipe(engine, ScreenSide::Left, SwipeDirection::Up);
  SimulateSwipe(engine, ScreenSide::Right, SwipeDirection::Left);
  SimulateSwipe(engine, ScreenSide::Right, SwipeDirection::Down);
  SimulateTap(engine, ScreenSide::Left);
  SimulateTap(engine, ScreenSide::Right);
  EXPECT_EQ(moves, (std::vector<std::string>{"MoveLeftUp", "MoveRightLeft", "MoveRightDown", "MoveLeftTap",
                                             "MoveRightTap"}));
}

TEST_F(GestureScene, OneReportPerFinishedGesture) {
  SimulateSwipe(engine, ScreenSide::Left, SwipeDirection::Down);
  EXPECT_EQ(moves, std::vector<std::string>{"MoveLeftDown"});
  // Every recogniser of the half began with the touch; only the down swipe ended, the tap
  // failed, and the right half saw nothing.
  EXPECT_EQ(left->stateLog, (std::vector<std::string>{"Tap:Began", "Up:Began", "Down:Began", "Left:Began",
                                                      "Right:Began", "Up:Failed", "Down:Ended", "Left:Failed",
                                                      "Right:Failed", "Tap:Failed"}));
  EXPECT_TRUE(right->stateLog.empty());
  for (auto& s : left->swipes) EXPECT_EQ(s->State(), GestureState::Possible);
}

TEST_F(GestureScene, ASwipeWinsOverATapEvenWhenBothWouldFit) {
  for (auto& s : left->swipes) s->minDistance = 0.01f;
  Stroke(0.44f, 0.5f, 0.04f, 0, 0.03);  // within a tap's limits, fast enough for a swipe
  EXPECT_EQ(moves, std::vector<std::string>{"MoveLeftRight"});
}

TEST_F(GestureScene, DirectionThresholdAboveOneRejectsDiagonals) {
  for (auto& s : left->swipes) s->directionThreshold = 2;
  Stroke(0.44f, 0.5f, 0.26f, 0.15f, 0.1);  // 30 degrees: along/across = 1.73
  EXPECT_TRUE(moves.empty());
  Stroke(0.44f, 0.5f, 0.3f, 0.1f, 0.1);  // along/across = 3
  EXPECT_EQ(moves, std::vector<std::string>{"MoveLeftRight"});
}

TEST_F(GestureScene, TwoFingersOnBothHalvesReportSeparately) {
  DeliverTouch(engine, {1, TouchPhase::Down, {480, 400}, 0});
  DeliverTouch(engine, {2, TouchPhase::Down, {1440, 400}, 0});
  DeliverTouch(engine, {2, TouchPhase::Up, {1440, 400}, 0.05});
  DeliverTouch(engine, {1, TouchPhase::Up, {480, 800}, 0.1});
  EXPECT_EQ(moves, (std::vector<std::string>{"MoveRightTap", "MoveLeftUp"}));
}

TEST_F(GestureScene, ManagerOffReportsNothing) {
  manager->SetEnabled(false);
  SimulateSwipe(engine, ScreenSide::Left, SwipeDirection::Up);
  SimulateTap(engine, ScreenSide::Right);
  EXPECT_TRUE(moves.empty());
  EXPECT_TRUE(left->stateLog.empty());

  // Switched off while a finger is down: that touch is dropped, even if it lifts after the
  // manager is back on; the next touch counts again.
  manager->SetEnabled(true);
  DeliverTouch(engine, {7, TouchPhase::Down, {480, 400}, 10});
  manager->SetEnabled(false);
  manager->SetEnabled(true);
  DeliverTouch(engine, {7, TouchPhase::Up, {480, 400}, 10.05});
  EXPECT_TRUE(moves.empty());
  SimulateTap(engine, ScreenSide::Left);
  EXPECT_EQ(moves, std::vector<std::string>{"MoveLeftTap"});

  // Switching the manager's object off counts as off too.
  moves.clear();
  manager->gameObject().SetActive(false);
  SimulateTap(engine, ScreenSide::Left);
  EXPECT_TRUE(moves.empty());
}

TEST_F(GestureScene, RemovedOrDestroyedRecognisersGoQuiet) {
  EXPECT_EQ(manager->GestureCount(), 10u);
  manager->RemoveGesture(left->tap.get());
  SimulateTap(engine, ScreenSide::Left);
  EXPECT_TRUE(moves.empty());

  // The handler dies with its recognisers; the manager forgets them without a call.
  Destroy(&right->gameObject());
  engine.Step(1.0f / 60);
  EXPECT_EQ(manager->GestureCount(), 4u);
  SimulateSwipe(engine, ScreenSide::Right, SwipeDirection::Up);
  EXPECT_TRUE(moves.empty());
  SimulateSwipe(engine, ScreenSide::Left, SwipeDirection::Up);
  EXPECT_EQ(moves, std::vector<std::string>{"MoveLeftUp"});
}

TEST_F(GestureScene, AListenerMayRemoveRecognisersWhileReporting) {
  // The game's time runs out on a move: it removes every recogniser from inside the report.
  left->swipes[0]->StateChanged.AddListener(left, [this](GestureState s) {
    if (s != GestureState::Ended) return;
    manager->RemoveGesture(left->tap.get());
    for (auto& g : left->swipes) manager->RemoveGesture(g.get());
    manager->SetEnabled(false);
  });
  SimulateSwipe(engine, ScreenSide::Left, SwipeDirection::Up);
  EXPECT_EQ(moves, std::vector<std::string>{"MoveLeftUp"});
  EXPECT_EQ(manager->GestureCount(), 5u);
}

TEST_F(GestureScene, AnInactiveViewSeesNoTouches) {
  GameObject* panel = engine.CreateObject("Panel");
  left->tap->view = Handle<GameObject>(panel);
  panel->SetActive(false);
  SimulateTap(engine, ScreenSide::Left);
  EXPECT_TRUE(moves.empty());
  panel->SetActive(true);
  SimulateTap(engine, ScreenSide::Left);
  EXPECT_EQ(moves, std::vector<std::string>{"MoveLeftTap"});
}

TEST(GesturesAndInterface, ATouchThatPressesAButtonIsNoGesture) {
  UiTestScene ui;
  std::vector<std::string> moves;
  GameObject* canvas = ui.AddCanvas("MainCanvas");
  canvas->AddComponent<GestureManager>();
  GameObject* panel = ui.engine.CreateObject("LeftPanel", canvas);
  RectTransform::Of(*panel).SetStretch();
  panel->AddComponent<MoveHandler>(ScreenSide::Left, moves);
  ui.AddButton(*canvas, "Pause", {-480, 0});  // over the centre of the left half
  ui.engine.Step(1.0f / 60);

  SimulateTap(ui.engine, ScreenSide::Left);
  EXPECT_EQ(ui.clicks, std::vector<std::string>{"Pause"});
  EXPECT_TRUE(moves.empty());
  // Elsewhere on the half the touch goes through the interface to the recognisers.
  SimulateStroke(ui.engine, {200, 200}, {200, 200}, 0.05);
  SimulateStroke(ui.engine, {200, 200}, {200, 600}, 0.1);
  EXPECT_EQ(moves, (std::vector<std::string>{"MoveLeftTap", "MoveLeftUp"}));
  EXPECT_EQ(ui.clicks.size(), 1u);
}

}  // namespace
