/*
 * Creates five gesture recognisers for one screen half and turns each finished gesture into a call
 * of the game's CheckMove. AddGestures builds them and Listen ties each to the panel, its screen
 * area and the gesture manager; when one ends, Report forms the move name. Drop is the one way
 * out, used for replacing as well as removing. Panel, side and the thresholds have to be set
 * before AddGestures, since they are read there.
 */
#include "training/SwipeHandler.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Debug = platform::Debug;
using platform::Gesture;
using platform::GestureManager;
using platform::GestureState;
using platform::GameObject;
using platform::Rect;
using platform::RectTransform;
using platform::ScreenSide;
using platform::SwipeDirection;
using platform::SwipeGesture;
using platform::TapGesture;
namespace Application = platform::Application;

namespace torvaline {

namespace {
constexpr const char* kRemoveLine = "-----------------REMOVEGESTURES----------------------";

// The panel's screen rectangle as an area of the screen (0..1 per axis); the half when no panel.
Rect AreaOf(const GameObject* panel, const std::string& side) {
  if (panel && panel->GetComponent<RectTransform>()) {
    // Dividing by the reference size gives fractions: a panel starting at 960 and 960 wide on a
    // reference width of 1920 becomes 0.5 and 0.5.
    Rect r = RectTransform::FrameOf(*panel).ScreenBounds();
    float w = Application::kReferenceWidth, h = Application::kReferenceHeight;
    return {r.x / w, r.y / h, r.width / w, r.height / h};
  }
  return platform::ScreenSideArea(side == "Right" ? ScreenSide::Right : ScreenSide::Left);
}
}  // namespace

void MoveSwipeHandler::Listen(Gesture& g, const char* word, bool isTap) {
  g.view = Panel;
  g.area = AreaOf(Panel.get(), side);
  // The callback keeps the bare pointer `word`, so the text has to live as long as the recogniser.
  g.StateChanged.AddListener(this, [this, word, isTap](GestureState s) {
    if (isTap && kind_ != Kind::Workout) Debug::Log("TapGestureCallbackPose");
    // Earlier states pass through here too; only Ended makes a move, so one gesture gives one
    // report.
    if (s != GestureState::Ended) return;
    if (isTap && kind_ != Kind::Workout) Debug::Log("TAP");
    Report(word);
  });
  if (GestureManager* manager = GestureManager::Instance()) manager->AddGesture(&g);
  else Debug::LogError("SwipeHandler '" + gameObject().name + "': the scene has no gesture component");
}

void MoveSwipeHandler::AddGestures() {
  Drop();  // a second start replaces the five recognisers: one report per gesture
  tapGesture = std::make_unique<TapGesture>();
  Listen(*tapGesture, "Tap", true);
  auto swipe = [this](std::unique_ptr<SwipeGesture>& slot, SwipeDirection d) {
    // Thresholds are set before Listen registers the recogniser with the manager.
    slot = std::make_unique<SwipeGesture>(d);
    slot->directionThreshold = platform::kSwipeDirectionThreshold;
    slot->minDistance = minumimDistanceUnits;
    slot->minSpeed = minimumSpeedUnits;
    Listen(*slot, platform::ToString(d), false);
  };
  swipe(swipeGestureUp, SwipeDirection::Up);
  swipe(swipeGestureDown, SwipeDirection::Down);
  swipe(swipeGestureLeft, SwipeDirection::Left);
  swipe(swipeGestureRight, SwipeDirection::Right);
}

void MoveSwipeHandler::Serve(const std::string& _side, platform::Component& _game) {
  side = _side;
  Panel = &gameObject();
  game = &_game;
}

GameObject* MoveSwipeHandler::ScreenHalf(GameObject& root, const std::string& _side) {
  const bool right = _side == "Right";
  GameObject* g = root.CreateChild(right ? "RightPanel" : "LeftPanel");
  RectTransform& r = RectTransform::Of(*g);
  // Anchors span half the parent's width and its full height; with a zero sizeDelta the panel
  // follows the parent's size.
  r.anchorMin = {right ? 0.5f : 0.0f, 0};
  r.anchorMax = {right ? 1.0f : 0.5f, 1};
  r.sizeDelta = {0, 0};
  return g;
}

void MoveSwipeHandler::RemoveGestures() {
  Debug::Log(kRemoveLine);
  Drop();
}

// Unregisters first, then hands the recognisers over to retired_, which leaves the members empty
// so that HasGestures turns false.
void MoveSwipeHandler::Drop() {
  GestureManager* manager = GestureManager::Instance();
  for (Gesture* g : {static_cast<Gesture*>(tapGesture.get()), static_cast<Gesture*>(swipeGestureUp.get()),
                     static_cast<Gesture*>(swipeGestureDown.get()), static_cast<Gesture*>(swipeGestureLeft.get()),
                     static_cast<Gesture*>(swipeGestureRight.get())})
    if (g && manager) manager->RemoveGesture(g);
  // The five are made and dropped together, so the tap recogniser stands for all of them.
  if (!HasGestures()) return;
  // A recogniser may be the one reporting right now (a game that ends on its last move): keep it
  // alive until the frame ends.
  retired_.push_back(std::move(tapGesture));
  for (auto* slot : {&swipeGestureUp, &swipeGestureDown, &swipeGestureLeft, &swipeGestureRight})
    retired_.push_back(std::move(*slot));
  engine().EndOfFrame(this, [this] { retired_.clear(); });
}

void MoveSwipeHandler::Report(const char* gesture) {
  std::string name = "Move" + side + gesture;
  // The game is held as a plain Component, hence the cast across to MoveGame. An empty handle and
  // a component of another kind both end in the error.
  if (auto* target = dynamic_cast<MoveGame*>(game.get())) target->CheckMove(name);
  else Debug::LogError("SwipeHandler '" + gameObject().name + "': no game takes " + name);
  if (kind_ == Kind::Workout) Debug::Log("1");
}

void MoveSwipeHandler::Start() {
  // The workout's recognisers wait for its game to call AddGestures.
  if (kind_ != Kind::Workout) AddGestures();
}

void MoveSwipeHandler::OnDestroy() {
  // The check keeps the removal line out of the log when the recognisers are already gone.
  if (HasGestures()) RemoveGestures();
}

}  // namespace torvaline
