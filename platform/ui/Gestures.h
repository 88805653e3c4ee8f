#pragma once
// Tap and swipe recognisers bound to a screen area, and the one global gesture component that
// feeds them. A recogniser is owned by whoever creates it (usually a handler component, through
// a std::unique_ptr); the manager only keeps a weak handle, so a destroyed owner takes its
// recognisers out of play without any call.
//
// Units: positions for areas are normalised per axis (0..1 across the reference screen, origin
// lower-left). Travel and speed are measured in screen units: one unit is the reference screen's
// height (1080 px), the same for both axes, so directions keep their true angles.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace platform {

class Engine;
class GameObject;

// The swipe recogniser's defaults, which are the game's values.
// The travel along the swipe's direction must be at least this many times the travel across it
// (and strictly more: an exact diagonal is no swipe).
constexpr float kSwipeDirectionThreshold = 1.0f;
// Straight-line travel from touch-down to touch-up, in screen units.
constexpr float kSwipeMinDistance = 0.2f;
// Average speed from touch-down to touch-up, in screen units per second.
constexpr float kSwipeMinSpeed = 1.0f;
// A tap is a touch that ends within this time and never strays further than this from where it
// went down (screen units). Smaller than the swipe distance, so no touch is both.
constexpr double kTapMaxDuration = 0.5;
constexpr float kTapMaxTravel = 0.05f;

enum class TouchPhase { Down, Move, Up, Cancel };

// One touch sample: pixels of the 1920x1080 reference screen, origin lower-left; time in seconds.
struct GestureTouch {
  int id = 0;
  TouchPhase phase = TouchPhase::Down;
  Vector2 position;
  double time = 0;
};

// Began when a touch goes down in the area; then exactly one of Ended (recognised), Failed or
// Cancelled when it lifts; then quietly back to Possible for the next touch.
enum class GestureState { Possible, Began, Ended, Failed, Cancelled };

enum class SwipeDirection { Up, Down, Left, Right };
enum class ScreenSide { Left, Right };

// The normalised rectangle of a screen half: (0,0)-(0.5,1) or (0.5,0)-(1,1).
Rect ScreenSideArea(ScreenSide side);
const char* ToString(SwipeDirection d);
const char* ToString(GestureState s);

// What the manager measured of one touch.
struct TouchStroke {
  int id = 0;
  Vector2 start, last;  // pixels
  double startTime = 0, lastTime = 0;
  float maxTravel = 0;  // screen units, the furthest the touch got from its start
  Vector2 Travel() const;  // screen units, start to last
  double Duration() const { return lastTime - startTime; }
};

class Gesture : public Object {
 public:
  ~Gesture() override = default;

  Rect area{0, 0, 1, 1};     // normalised; the touch must go down inside it
  Handle<GameObject> view;   // when set, the recogniser sees touches only while it is active

  GestureState State() const { return state_; }
  // Every change of state, with the new state. Listeners run while the manager reports.
  Event<GestureState> StateChanged;

 protected:
  virtual bool IsSwipe() const = 0;
  virtual bool Recognizes(const TouchStroke& stroke) const = 0;

 private:
  friend class GestureManager;
  void SetState(GestureState s);
  GestureState state_ = GestureState::Possible;
  int touchId_ = -1;
};

class TapGesture final : public Gesture {
 public:
  double maxDuration = kTapMaxDuration;
  float maxTravel = kTapMaxTravel;

 protected:
  bool IsSwipe() const override { return false; }
  bool Recognizes(const TouchStroke& stroke) const override;
};

class SwipeGesture final : public Gesture {
 public:
  SwipeGesture() = default;
  explicit SwipeGesture(SwipeDirection d) : direction(d) {}

  SwipeDirection direction = SwipeDirection::Up;
  float directionThreshold = kSwipeDirectionThreshold;
  float minDistance = kSwipeMinDistance;
  float minSpeed = kSwipeMinSpeed;

  // The direction a stroke goes, when it has a strictly dominant axis.
  static bool DominantDirection(const TouchStroke& stroke, SwipeDirection& out);

 protected:
  bool IsSwipe() const override { return true; }
  bool Recognizes(const TouchStroke& stroke) const override;
};

// The global gesture component. Recognisers may be added at any time, but they see touches and
// report only while this component is active and enabled; switching it off drops the touches in
// progress without a report. On touch-up the swipes of that touch are decided first: when any
// swipe ends, every tap of the touch fails, so one finished gesture gives one kind of report.
class GestureManager final : public Component {
 public:
  // The scene's gesture component: the one woken last, else any in the scene (even off).
  static GestureManager* Instance();

  void AddGesture(Gesture* g);
  void RemoveGesture(Gesture* g);
  size_t GestureCount() const;
  bool Reporting() const { return IsActiveAndEnabled(); }

  // The entry point for touches. The engine's input (Input.h) forwards every touch here, except
  // those that went down on an interactable control.
  void Feed(const GestureTouch& touch);

  void Awake() override;
  void OnDisable() override;

 private:
  void Reset(Gesture* g);
  std::vector<Handle<Gesture>> gestures_;
  std::vector<TouchStroke> strokes_;
  static inline Handle<GestureManager> instance_;
};

// Synthetic touches for tests and scripts, delivered as a player's would be. They run frames on
// the engine's clock while the finger is down, so timestamps and game time agree.
// A stroke from `from` to `to` (pixels) over `seconds`, with a move sample every frame.
void SimulateStroke(Engine& engine, Vector2 from, Vector2 to, double seconds);
// A tap at the centre of a screen half (held for three frames).
void SimulateTap(Engine& engine, ScreenSide side);
// A quick swipe of 0.3 screen units in 0.1 s from the centre of a screen half.
void SimulateSwipe(Engine& engine, ScreenSide side, SwipeDirection direction);
// Hands one touch to the engine's input, as a finger would (the interface sees it first; a
// Cancel ends every touch).
void DeliverTouch(Engine& engine, const GestureTouch& touch);

}  // namespace platform
