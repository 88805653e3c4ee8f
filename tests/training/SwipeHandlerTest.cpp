// Swipe input for the move games: the names a gesture on each half reports, one report per
// gesture however often the recognisers are added, and the recognisers gone with their handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "training/SwipeHandler.h"

using platform::Engine;
using platform::GameObject;
using platform::GestureManager;
using platform::ScreenSide;
using platform::SwipeDirection;
namespace Log = platform::Log;

namespace torvaline {

namespace {

// Takes the game's place at the receiving end of the handlers and keeps the reported names in
// order, so a test can compare whole sequences.
struct Recorder : platform::Component, MoveGame {
  std::vector<std::string> moves;
  std::function<void()> onMove;
  void CheckMove(const std::string& m) override {
    // The move is stored before the hook runs, so it stays on record even when the hook removes
    // the handlers that reported it.
    moves.push_back(m);
    if (onMove) onMove();
  }
};

// The handler type is a parameter so that the plain, pose and stadium handlers run in the same
// scene. The pointers own nothing: once a test destroys a half, its left or right must not be used
// again.
template <class Handler>
struct HandlerScene {
  Engine engine;
  GameObject* canvas = nullptr;
  GestureManager* gestures = nullptr;
  Recorder* game = nullptr;
  Handler* left = nullptr;
  Handler* right = nullptr;

  // The order matters: each half is a child of the canvas and copies the game pointer, so both
  // must exist first. The closing step gives the handlers their first frame, in which the pose and
  // stadium ones add their recognisers.
  HandlerScene() {
    canvas = platform::Widgets::AddCanvas(engine, "MainCanvas");
    gestures = canvas->AddComponent<GestureManager>();
    game = engine.CreateObject("Game")->AddComponent<Recorder>();
    left = Half("Left", 0, 0.5f);
    right = Half("Right", 0.5f, 1);
    engine.Step(1.0f / 60);
  }
  // With anchors from 0 to 0.5 or 0.5 to 1 and no extra size, each panel covers exactly its half
  // of the canvas at full height.
  Handler* Half(const char* side, float from, float to) {
    GameObject* g = canvas->CreateChild(std::string(side) + "Panel");
    auto& r = platform::RectTransform::Of(*g);
    r.anchorMin = {from, 0};
    r.anchorMax = {to, 1};
    r.sizeDelta = {0, 0};
    Handler* h = g->template AddComponent<Handler>();
    // This text becomes the middle of the reported name: "Left" and an upward swipe give
    // "MoveLeftUp".
    h->side = side;
    h->Panel = g;
    h->game = game;
    return h;
  }
  void Swipe(ScreenSide s, SwipeDirection d) { platform::SimulateSwipe(engine, s, d); }
  void Tap(ScreenSide s) { platform::SimulateTap(engine, s); }
};

TEST(SwipeHandler, EachHalfReportsMovePlusSidePlusGesture) {
  HandlerScene<SwipeHandler> s;
  s.left->AddGestures();
  s.right->AddGestures();
  for (ScreenSide side : {ScreenSide::Left, ScreenSide::Right}) {
    s.Tap(side);
    // Directions are independent of the half, so a left swipe on the left half gives
    // "MoveLeftLeft".
    for (SwipeDirection d : {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::Right})
      s.Swipe(side, d);
  }
  EXPECT_EQ(s.game->moves,
            (std::vector<std::string>{"MoveLeftTap", "MoveLeftUp", "MoveLeftDown", "MoveLeftLeft", "MoveLeftRight",
                                      "MoveRightTap", "MoveRightUp", "MoveRightDown", "MoveRightLeft",
                                      "MoveRightRight"}));
}

TEST(SwipeHandler, AddingTwiceReportsEachGestureOnceAndRemovingStopsThem) {
  HandlerScene<SwipeHandler> s;
  s.left->AddGestures();
  s.left->AddGestures();
  // One tap and four swipe directions make five; a second set from the repeated call would make
  // ten.
  EXPECT_EQ(s.gestures->GestureCount(), 5u);
  s.Swipe(ScreenSide::Left, SwipeDirection::Up);
  s.Tap(ScreenSide::Left);
  EXPECT_EQ(s.game->moves, (std::vector<std::string>{"MoveLeftUp", "MoveLeftTap"}));
  // Empties the log so that the count below covers only the removal.
  Log::ClearCaptured();
  s.left->RemoveGestures();
  EXPECT_EQ(Log::CountCaptured("-----------------REMOVEGESTURES----------------------"), 1);
  EXPECT_EQ(s.gestures->GestureCount(), 0u);
  s.Swipe(ScreenSide::Left, SwipeDirection::Up);
  EXPECT_EQ(s.game->moves.size(), 2u);
}

TEST(SwipeHandler, OnlyTheHalfsOwnPanelAndASwitchedOnGestureComponentReport) {
  HandlerScene<SwipeHandler> s;
  s.left->AddGestures();
  s.Tap(ScreenSide::Right);  // no handler on the right half
  s.left->Panel->SetActive(false);
  s.Tap(ScreenSide::Left);
  s.left->Panel->SetActive(true);
  // The panel is active again here, so the silence that follows comes from the switched-off
  // component alone.
  s.gestures->SetEnabled(false);
  s.Tap(ScreenSide::Left);
  EXPECT_TRUE(s.game->moves.empty());
  s.gestures->SetEnabled(true);
  // No second AddGestures is needed: switching off only pauses the recognisers, and the earlier
  // taps aren't delivered late.
  s.Tap(ScreenSide::Left);
  EXPECT_EQ(s.game->moves, (std::vector<std::string>{"MoveLeftTap"}));
}

TEST(SwipeHandler, PoseAndStadiumHandlersLiveFromTheirFirstFrameToTheirDestruction) {
  {
    HandlerScene<PoseSwipeHandler> s;
    EXPECT_EQ(s.gestures->GestureCount(), 10u) << "both halves, before any call";
    platform::Destroy(&s.left->gameObject());
    // Counted with no frame in between, so the pose handler's five must go during the Destroy call
    // itself.
    EXPECT_EQ(s.gestures->GestureCount(), 5u);
  }
  {
    HandlerScene<StadiumSwipeHandler> s;
    s.Swipe(ScreenSide::Right, SwipeDirection::Down);
    platform::Destroy(&s.right->gameObject());
    s.engine.Step(1.0f / 60);
    EXPECT_EQ(s.gestures->GestureCount(), 5u) << "destroyed handlers leave no recogniser behind";
    // The list still holds only the swipe made before the handler was destroyed.
    s.Swipe(ScreenSide::Right, SwipeDirection::Down);
    EXPECT_EQ(s.game->moves, (std::vector<std::string>{"MoveRightDown"}));
  }
}

TEST(SwipeHandler, ATapThatDoesNotFinishReportsNothingButThePoseHandlerTracesIt) {
  HandlerScene<PoseSwipeHandler> s;
  Log::ClearCaptured();
  // Down on the left half, held too long for a tap, and lifted where it went down.
  platform::SimulateStroke(s.engine, {480, 540}, {480, 540}, 1.0);
  EXPECT_TRUE(s.game->moves.empty());
  EXPECT_EQ(Log::CountCaptured("TapGestureCallbackPose"), 2) << "began, then failed";
  // The upper-case text is not part of "TapGestureCallbackPose", so the two counts stay separate.
  EXPECT_EQ(Log::CountCaptured("TAP"), 0) << "no tap ended";
  s.Tap(ScreenSide::Left);
  EXPECT_EQ(s.game->moves, (std::vector<std::string>{"MoveLeftTap"}));
  // A finished tap is traced twice as well, when it begins and when it ends, which takes the count
  // from 2 to 4.
  EXPECT_EQ(Log::CountCaptured("TapGestureCallbackPose"), 4);
  EXPECT_EQ(Log::CountCaptured("TAP"), 1);
}

TEST(SwipeHandler, AGameMayTakeItsHandlersAwayWhileAMoveIsReported) {
  HandlerScene<SwipeHandler> s;
  s.left->AddGestures();
  // Runs inside the report of a gesture, so the recogniser in use is removed during its own
  // callback and the other half is destroyed with it. It may run only once, because the right
  // handler is gone afterwards.
  s.game->onMove = [&] {
    s.left->RemoveGestures();
    platform::Destroy(&s.right->gameObject());
  };
  s.right->AddGestures();
  s.Swipe(ScreenSide::Left, SwipeDirection::Down);
  s.engine.Step(1.0f / 60);
  // A recogniser that survived would add a second move here and run the hook again.
  s.Swipe(ScreenSide::Left, SwipeDirection::Down);
  EXPECT_EQ(s.game->moves, (std::vector<std::string>{"MoveLeftDown"}));
  EXPECT_EQ(s.gestures->GestureCount(), 0u);
}

}  // namespace

}  // namespace torvaline
