/*
 * Turns touch samples into tap and swipe reports, and makes synthetic touches for the same route.
 * A Down opens a stroke and claims the free recognisers whose area holds the point; moves only
 * update the stroke. The Up or Cancel closes it, and each claimed recogniser judges the finished
 * stroke. A stroke in strokes_ and a recogniser's touchId_ are tied by the touch id alone.
 * Synthetic touches enter through Input, so the interface sees them before the manager does.
 */
#include "platform/ui/Gestures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Input.h"

namespace platform {

namespace {
constexpr float kScreenUnit = Application::kReferenceHeight;

Vector2 Normalised(Vector2 px) { return {px.x / Application::kReferenceWidth, px.y / Application::kReferenceHeight}; }

// Counts up before returning, so the first id is 1001 and each stroke gets a fresh one.
int NextSyntheticTouchId() {
  static int next = 1000;
  return ++next;
}
}  // namespace

Rect ScreenSideArea(ScreenSide side) {
  return side == ScreenSide::Left ? Rect{0, 0, 0.5f, 1} : Rect{0.5f, 0, 0.5f, 1};
}

const char* ToString(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Down: return "Down";
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
  }
  return "?";
}

const char* ToString(GestureState s) {
  switch (s) {
    case GestureState::Possible: return "Possible";
    case GestureState::Began: return "Began";
    case GestureState::Ended: return "Ended";
    case GestureState::Failed: return "Failed";
    case GestureState::Cancelled: return "Cancelled";
  }
  return "?";
}

Vector2 TouchStroke::Travel() const { return (last - start) / kScreenUnit; }

// ---------------------------------------------------------------- recognisers

void Gesture::SetState(GestureState s) {
  if (state_ == s) return;
  state_ = s;
  StateChanged.Invoke(s);
}

bool TapGesture::Recognizes(const TouchStroke& stroke) const {
  // The small slack keeps a touch held for exactly maxDuration from failing through rounding when
  // its two times are subtracted.
  return stroke.Duration() <= maxDuration + 1e-9 && stroke.maxTravel <= maxTravel;
}

bool SwipeGesture::DominantDirection(const TouchStroke& stroke, SwipeDirection& out) {
  Vector2 t = stroke.Travel();
  float ax = std::fabs(t.x), ay = std::fabs(t.y);
  // Equal axes have no dominant one. This also turns away a touch that ends where it began, with
  // both at zero.
  if (ax == ay) return false;
  if (ay > ax)
    out = t.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
  else
    out = t.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return true;
}

bool SwipeGesture::Recognizes(const TouchStroke& stroke) const {
  SwipeDirection d;
  if (!DominantDirection(stroke, d) || d != direction) return false;
  Vector2 t = stroke.Travel();
  bool vertical = direction == SwipeDirection::Up || direction == SwipeDirection::Down;
  float along = std::fabs(vertical ? t.y : t.x), across = std::fabs(vertical ? t.x : t.y);
  // For an upward stroke of 0.3 along and 0.1 across, a threshold of 1 needs 0.1 and passes; a
  // threshold of 4 needs 0.4 and fails.
  if (along < directionThreshold * across) return false;
  float distance = t.Length();
  if (distance < minDistance) return false;
  double duration = stroke.Duration();
  // A stroke with no measurable duration counts as infinitely fast, which avoids dividing by zero
  // and leaves the decision to the distance.
  double speed = duration > 0 ? distance / duration : std::numeric_limits<double>::infinity();
  return speed >= minSpeed;
}

// ---------------------------------------------------------------- manager

GestureManager* GestureManager::Instance() {
  if (instance_) return instance_.get();
  Engine* e = Engine::TryGet();
  return e ? e->FindComponent<GestureManager>(true) : nullptr;
}

void GestureManager::Awake() {
  instance_ = Handle<GestureManager>(this);
  // Only the Down is held back. Later samples of that touch do reach Feed, which drops them
  // because no stroke was opened for the id.
  Input::Of(engine()).AddTouchListener(this, [this](const Touch& t) {
    // A touch that pressed a control (a button, a slider) is that control's, not a gesture.
    if (t.phase == TouchPhase::Down && t.control) return;
    Feed({t.id, t.phase, t.position, t.time});
  });
}

void GestureManager::AddGesture(Gesture* g) {
  if (!g) return;
  for (auto& h : gestures_)
    if (h.get() == g) return;
  gestures_.push_back(Handle<Gesture>(g));
}

void GestureManager::RemoveGesture(Gesture* g) {
  if (!g) return;
  Reset(g);
  std::erase_if(gestures_, [g](const Handle<Gesture>& h) { return h.get() == g || !h; });
}

size_t GestureManager::GestureCount() const {
  return static_cast<size_t>(std::count_if(gestures_.begin(), gestures_.end(), [](auto& h) { return bool(h); }));
}

// Writes the state directly instead of through SetState, so going back to Possible raises no
// StateChanged.
void GestureManager::Reset(Gesture* g) {
  g->touchId_ = -1;
  g->state_ = GestureState::Possible;
}

// With the strokes forgotten, the remaining samples of a finger still down are ignored even if the
// manager is switched on again before it lifts.
void GestureManager::OnDisable() {
  strokes_.clear();
  for (auto& h : gestures_)
    if (Gesture* g = h.get()) Reset(g);
}

void GestureManager::Feed(const GestureTouch& touch) {
  if (!IsActiveAndEnabled()) return;
  std::erase_if(gestures_, [](const Handle<Gesture>& h) { return !h; });
  auto stroke = std::find_if(strokes_.begin(), strokes_.end(), [&](auto& s) { return s.id == touch.id; });

  if (touch.phase == TouchPhase::Down) {
    if (stroke != strokes_.end()) strokes_.erase(stroke);  // a lost up: start over
    strokes_.push_back({touch.id, touch.position, touch.position, touch.time, touch.time, 0});
    Vector2 n = Normalised(touch.position);
    // Listeners may add or remove recognisers; walk a copy and re-check each one.
    auto list = gestures_;
    for (auto& h : list) {
      Gesture* g = h.get();
      // A recogniser follows one touch at a time; a second finger in its area is ignored until the
      // first one is finished.
      if (!g || g->touchId_ >= 0 || !g->area.Contains(n)) continue;
      // A view that was set but no longer exists keeps the recogniser out, while one that was
      // never set puts no limit on it.
      if (g->view.WasSet() && (!g->view || !g->view->ActiveInHierarchy())) continue;
      // A listener called for an earlier recogniser may have switched the manager off, so this is
      // asked again on each pass.
      if (!IsActiveAndEnabled()) return;
      g->touchId_ = touch.id;
      g->SetState(GestureState::Began);
    }
    return;
  }
  if (stroke == strokes_.end()) return;  // went down while we were off, or elsewhere
  stroke->last = touch.position;
  stroke->lastTime = touch.time;
  // The furthest distance is kept, not the last one. A finger that goes out 108 px and comes back
  // has a Travel of 0 but a maxTravel of 0.1, which is too far for a default tap.
  stroke->maxTravel = std::max(stroke->maxTravel, ((touch.position - stroke->start) / kScreenUnit).Length());
  if (touch.phase == TouchPhase::Move) return;

  // The stroke is copied and erased before any report, since a listener may feed new touches and
  // so invalidate the iterator.
  TouchStroke done = *stroke;
  strokes_.erase(stroke);
  std::vector<Handle<Gesture>> swipes, taps;
  for (auto& h : gestures_)
    if (h && h->touchId_ == touch.id) (h->IsSwipe() ? swipes : taps).push_back(h);

  bool swiped = false;
  auto finish = [&](std::vector<Handle<Gesture>>& list, bool allowEnd) {
    for (auto& h : list) {
      Gesture* g = h.get();
      // A listener called earlier in this loop may have destroyed, removed or reset this
      // recogniser; the cleared touchId_ then no longer matches.
      if (!g || g->touchId_ != touch.id) continue;
      GestureState s = GestureState::Cancelled;
      if (touch.phase == TouchPhase::Up) s = allowEnd && g->Recognizes(done) ? GestureState::Ended : GestureState::Failed;
      if (s == GestureState::Ended && g->IsSwipe()) swiped = true;
      g->touchId_ = -1;
      if (IsActiveAndEnabled()) g->SetState(s);
      // The handle is tested again because the listeners just called may have destroyed the
      // recogniser.
      if (h) Reset(h.get());
    }
  };
  // Swipes must go first: swiped has its final value only after this call, and the taps depend on
  // it.
  finish(swipes, true);
  finish(taps, !swiped);
}

// ---------------------------------------------------------------- synthetic touches

void DeliverTouch(Engine& engine, const GestureTouch& touch) {
  Input& in = Input::Of(engine);
  switch (touch.phase) {
    case TouchPhase::Down: in.TouchDown(touch.id, touch.position, touch.time); break;
    case TouchPhase::Move: in.TouchMove(touch.id, touch.position, touch.time); break;
    case TouchPhase::Up: in.TouchUp(touch.id, touch.position, touch.time); break;
    case TouchPhase::Cancel: in.CancelAllTouches(); break;
  }
}

void SimulateStroke(Engine& engine, Vector2 from, Vector2 to, double seconds) {
  const int id = NextSyntheticTouchId();
  const float frame = 1.0f / 60.0f;
  double start = engine.time().time;
  DeliverTouch(engine, {id, TouchPhase::Down, from, start});
  // For 0.1 s this gives 6 frames. The minimum of one matters for very short strokes, as the Up is
  // sent only from inside the loop.
  int frames = std::max(1, static_cast<int>(std::lround(seconds / frame)));
  for (int i = 1; i <= frames; ++i) {
    // The clock moves before the sample is sent, so each sample carries the time of the frame it
    // belongs to.
    engine.Step(static_cast<float>(seconds / frames));
    float t = static_cast<float>(i) / frames;
    Vector2 p = from + (to - from) * t;
    DeliverTouch(engine, {id, i == frames ? TouchPhase::Up : TouchPhase::Move, p, engine.time().time});
  }
}

void SimulateTap(Engine& engine, ScreenSide side) {
  Rect a = ScreenSideArea(side);
  // For the left half the centre (0.25, 0.5) becomes pixel (480, 540).
  Vector2 c{a.Center().x * Application::kReferenceWidth, a.Center().y * Application::kReferenceHeight};
  SimulateStroke(engine, c, c, 3.0 / 60.0);
}

void SimulateSwipe(Engine& engine, ScreenSide side, SwipeDirection direction) {
  Rect a = ScreenSideArea(side);
  Vector2 c{a.Center().x * Application::kReferenceWidth, a.Center().y * Application::kReferenceHeight};
  const float travel = 0.3f * kScreenUnit;
  Vector2 d;
  switch (direction) {
    case SwipeDirection::Up: d = {0, travel}; break;
    case SwipeDirection::Down: d = {0, -travel}; break;
    case SwipeDirection::Left: d = {-travel, 0}; break;
    case SwipeDirection::Right: d = {travel, 0}; break;
  }
  // The stroke is centred on the middle of the half. Up covers 324 px, from y 378 to y 702, at 3
  // units per second, well over the default minimum speed.
  SimulateStroke(engine, c - d * 0.5f, c + d * 0.5f, 0.1);
}

}  // namespace platform
