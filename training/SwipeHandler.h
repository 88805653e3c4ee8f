#pragma once
// Swipe input for the move games. A handler serves one screen half: it owns one tap and four swipe
// recognisers on that half's panel and turns each finished gesture into a move name, "Move" + side
// + gesture ("MoveLeftUp"), which it hands to its game's CheckMove. It keeps no state between
// gestures and never filters: whether a move is expected, or taken at all, is the game's call.
//
// Every game scene places two handlers, one per half. The family shares this one piece of code and
// differs only in when the recognisers exist and what it traces:
//   SwipeHandler         the workout: AddGestures at each start, RemoveGestures when its time is up
//   PoseSwipeHandler     the pose practice: from the first frame until it is destroyed
//   StadiumSwipeHandler  the stadium's posing rounds: from the first frame until it is destroyed
// Every handler removes its recognisers when it is destroyed, and adding them again replaces the
// five it had, so a gesture is never reported twice. Recognisers report only while the scene's
// gesture component (platform GestureManager) is switched on.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/ui/Gestures.h"

namespace torvaline {

// A game that takes moves from swipe handlers.
class MoveGame {
 public:
  virtual ~MoveGame() = default;
  // One finished gesture, e.g. "MoveRightTap" (or "MoveLeftLeft", which matches no move).
  virtual void CheckMove(const std::string& _moveName) = 0;
};

class MoveSwipeHandler : public platform::Component {
 public:
  enum class Kind { Workout, Pose, Stadium };

  std::string side = "Left";                     // "Left" or "Right": the half served (scene data)
  platform::Handle<platform::Component> game;    // a component that is a MoveGame (scene data)
  platform::Handle<platform::GameObject> Panel;  // the half's panel: recognisers see touches on it only
  std::unique_ptr<platform::TapGesture> tapGesture;
  std::unique_ptr<platform::SwipeGesture> swipeGestureUp, swipeGestureDown, swipeGestureLeft, swipeGestureRight;
  float minumimDistanceUnits = platform::kSwipeMinDistance;
  float minimumSpeedUnits = platform::kSwipeMinSpeed;

  explicit MoveSwipeHandler(Kind kind) : kind_(kind) {}

  // Creates the five recognisers (tap, up, down, left, right) and registers them with the scene's
  // gesture component, replacing any this handler had.
  void AddGestures();
  // Traces the removal line and takes the five recognisers out of play.
  void RemoveGestures();
  // Serves `_side` ("Left" or "Right") for `_game`, its own object being the half's panel.
  void Serve(const std::string& _side, platform::Component& _game);
  // A screen half under `root` for a handler: an object named "LeftPanel" or "RightPanel" that
  // covers its half and takes no taps.
  static platform::GameObject* ScreenHalf(platform::GameObject& root, const std::string& _side);
  static constexpr const char* kSides[2] = {"Left", "Right"};
  bool HasGestures() const { return tapGesture != nullptr; }

  void Start() override;
  void OnDestroy() override;

 protected:
  void Report(const char* gesture);

 private:
  void Drop();
  void Listen(platform::Gesture& g, const char* word, bool isTap);
  Kind kind_;
  std::vector<std::unique_ptr<platform::Gesture>> retired_;
};

// The workout's handler: its game is the MiniGame, which adds and removes the recognisers.
class SwipeHandler final : public MoveSwipeHandler {
 public:
  SwipeHandler() : MoveSwipeHandler(Kind::Workout) {}
};

// The pose practice's handler: recognisers from its first frame to its destruction.
class PoseSwipeHandler final : public MoveSwipeHandler {
 public:
  PoseSwipeHandler() : MoveSwipeHandler(Kind::Pose) {}
};

// The stadium's handler: recognisers from its first frame to its destruction.
class StadiumSwipeHandler final : public MoveSwipeHandler {
 public:
  StadiumSwipeHandler() : MoveSwipeHandler(Kind::Stadium) {}
};

}  // namespace torvaline
