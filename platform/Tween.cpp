/*
 * Advances float, vector and colour tweens by the time given to Update, writing values through
 * setters and firing callbacks. Tweens live in reused slots, and a handle pairs a slot with its
 * generation, so a handle to a dead tween does not reach the slot's next user. A kill marks the
 * slot dead, and Compact reclaims it later, when depth_ is 0, because callbacks may kill or create
 * tweens while a loop walks order_. Tweens nested in a sequence are skipped by Update, as their
 * sequence drives them.
 */
#include "platform/Tween.h"

#include <cmath>

#include "platform/Log.h"

namespace platform {

namespace {

float NonNegative(float v) { return v > 0.0f ? v : 0.0f; }  // NaN reads as 0
}  // namespace

// ---------------------------------------------------------------- handles

bool TweenId::IsActive() const { return manager_ && manager_->Resolve(*this) != TweenManager::kNone; }

// A tween still in its delay counts as playing; a paused one is active but not playing.
bool TweenId::IsPlaying() const {
  if (!manager_) return false;
  uint32_t s = manager_->Resolve(*this);
  return s != TweenManager::kNone && !(manager_->H(s).flags & TweenManager::kPaused);
}

// Runs on over the loops: at time 1.5 with a delay of 0.2 it gives 1.3, however short one loop is.
float TweenId::Elapsed() const {
  if (!manager_) return 0.0f;
  uint32_t s = manager_->Resolve(*this);
  if (s == TweenManager::kNone) return 0.0f;
  const auto& h = manager_->H(s);
  return h.time > h.delay ? static_cast<float>(h.time - h.delay) : 0.0f;
}

int TweenId::CompletedLoops() const {
  if (!manager_) return 0;
  uint32_t s = manager_->Resolve(*this);
  return s == TweenManager::kNone ? 0 : manager_->H(s).completed;
}

void TweenId::Kill(bool complete) const {
  if (!manager_) return;
  uint32_t s = manager_->Resolve(*this);
  if (s != TweenManager::kNone) manager_->KillSlot(s, complete);
}

Tween Tween::SetEase(Ease e) const {
  if (manager_) manager_->SetEase(*this, e);
  return *this;
}

// ---------------------------------------------------------------- slots

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// Takes the last freed slot, or else the next unused one, adding a chunk when the present ones are
// full. Each chunk is its own allocation, so growing chunks_ does not move existing slots while a
// callback creates tweens.
uint32_t TweenManager::Alloc(uint8_t kind, float duration) {
  uint32_t s;
  if (!free_.empty()) {
    s = free_.back();
    free_.pop_back();
  } else {
    if (slotCount_ == chunks_.size() * kChunkSize) chunks_.push_back(std::make_unique<Chunk>());
    s = slotCount_++;
  }
  Hot& h = H(s);
  // Carried across the reset and raised, so handles to the slot's earlier tween stay stale.
  uint32_t gen = h.gen + 1;
  if (gen == 0) gen = 1;  // generation 0 is the empty handle's
  h = Hot{};
  h.gen = gen;
  h.flags = kAlive;
  h.kind = kind;
  h.duration = NonNegative(duration);
  h.ease = defaultEase_;
  order_.push_back(s);
  return s;
}

void TweenManager::Release(uint32_t s) {
  Hot& h = H(s);
  Cold& c = C(s);
  // Release sets parent to kNone, so a child already returned fails this test and is not put on
  // free_ twice.
  for (const Item& it : c.items)
    if (it.child != kNone && H(it.child).parent == s) Release(it.child);
  c.setter = std::monostate{};
  c.getter = std::monostate{};
  c.onStart = nullptr;
  c.onUpdate = nullptr;
  c.onStepComplete = nullptr;
  c.onComplete = nullptr;
  c.items.clear();
  c.seqDuration = 0;
  c.lastStart = 0;
  // A slot released while still alive has not gone through MarkDead, so its generation moves on
  // here.
  if ((h.flags & kAlive) && ++h.gen == 0) h.gen = 1;
  h.flags = 0;
  h.parent = kNone;
  h.link = nullptr;
  free_.push_back(s);
}

// Call it only while depth_ is 0: it destroys callbacks, one of which could be running, and shifts
// the order_ entries that outer loops index.
void TweenManager::Compact() {
  // Stable, in place: the order of creation survives and the list keeps its capacity.
  dirty_ = false;
  size_t k = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    const uint32_t s = order_[i];
    const uint16_t f = H(s).flags;
    if (f & kNested) continue;  // driven by its sequence and reclaimed with it
    if (!(f & kAlive)) {
      Release(s);
      continue;
    }
    order_[k++] = s;
  }
  order_.resize(k);
}

uint32_t TweenManager::Resolve(const TweenId& t) const {
  if (t.manager_ != this || t.gen_ == 0 || t.index_ >= slotCount_) return kNone;
  return Alive(t.index_, t.gen_) ? t.index_ : kNone;  // a dead owner's tween reads inactive at once
}

// Tested after callbacks, which may have killed this tween or destroyed its owner.
bool TweenManager::Alive(uint32_t s, uint32_t gen) const {
  const Hot& h = H(s);
  return h.gen == gen && (h.flags & kAlive) && (!(h.flags & kLinked) || h.link);
}

// Handles fail from here on, but the functions and the order_ entry stay, since the caller may be
// inside one of those functions.
void TweenManager::MarkDead(uint32_t s) {
  Hot& h = H(s);
  if (!(h.flags & kAlive)) return;
  h.flags &= static_cast<uint16_t>(~kAlive);
  if (++h.gen == 0) h.gen = 1;
  dirty_ = true;
  if (h.flags & kSequence) KillChildren(s);
}

void TweenManager::KillSlot(uint32_t s, bool complete) {
  Hot& h = H(s);
  if (!(h.flags & kAlive) || (h.flags & kKilling)) return;  // a kill while completing changes nothing
  // A nested tween is not completed on its own; it stops without its end value.
  if (!complete || (h.flags & kNested)) {
    MarkDead(s);
    return;
  }
  ++depth_;
  h.flags |= kKilling;
  const uint32_t gen = h.gen;
  // With two loops completed this becomes 3, so Span gives the end of the third loop.
  if (h.loops < 0) h.loops = h.completed + 1;  // forever: the end of the present loop
  // The larger time is taken because a step backwards would skip the completion callbacks.
  Goto(s, std::max(h.time, Span(s)));
  if (Alive(s, gen)) MarkDead(s);
  --depth_;
}

// The first pass handles top-level tweens in creation order and may complete them; the second
// finds nested ones by slot and just drops them. Tweens that completion callbacks add to order_
// stay outside the first pass, and depth_ holds off Compact meanwhile.
void TweenManager::KillTweensOf(Object* owner, bool complete) {
  Handle<Object> target(owner);
  if (!target) return;
  ++depth_;
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t s = order_[i];
    const Hot& h = H(s);
    if ((h.flags & (kAlive | kLinked | kNested)) == (kAlive | kLinked) && h.link == target) KillSlot(s, complete);
  }
  for (uint32_t s = 0; s < slotCount_; ++s) {
    const Hot& h = H(s);
    if ((h.flags & (kAlive | kLinked | kNested)) == (kAlive | kLinked | kNested) && h.link == target) MarkDead(s);
  }
  --depth_;
}

void TweenManager::KillAll(bool complete) {
  ++depth_;
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t s = order_[i];
    // Nested tweens are left to the sequence that holds them.
    if ((H(s).flags & (kAlive | kNested)) == kAlive) KillSlot(s, complete);
  }
  --depth_;
  // Called from within a callback of Update, depth_ is above 0 and the slots wait for a later
  // Compact.
  if (depth_ == 0) Compact();
}

// Includes paused, delayed and nested tweens, and one whose owner has died until it is marked
// dead.
size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (uint32_t s = 0; s < slotCount_; ++s)
    if (H(s).flags & kAlive) ++n;
  return n;
}

// ---------------------------------------------------------------- creation and options

Tween TweenManager::MakeTween(uint8_t kind, const float* end, float duration, Setter setter, Getter getter) {
  const uint32_t s = Alloc(kind, duration);
  Hot& h = H(s);
  // For a value tween, kind is its number of floats, 1 to 4, and equals the index of its setter in
  // the variant; a sequence has kind 0.
  for (int i = 0; i < kind; ++i) h.to[i] = end[i];
  Cold& c = C(s);
  c.setter = std::move(setter);
  c.getter = std::move(getter);
  return Tween(this, s, h.gen);
}

namespace {
// An empty function becomes the variant's empty first alternative, which playback skips instead of
// calling.
template <size_t I, class V, class F>
V Wrap(F&& f) {
  if (!f) return V{};
  return V(std::in_place_index<I>, std::forward<F>(f));
}
}  // namespace

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return MakeTween(1, &end, duration, Wrap<1, Setter>(std::move(setter)), Wrap<1, Getter>(std::move(getter)));
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                       float duration) {
  const float v[2] = {end.x, end.y};
  return MakeTween(2, v, duration, Wrap<2, Setter>(std::move(setter)), Wrap<2, Getter>(std::move(getter)));
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float duration) {
  const float v[3] = {end.x, end.y, end.z};
  return MakeTween(3, v, duration, Wrap<3, Setter>(std::move(setter)), Wrap<3, Getter>(std::move(getter)));
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  const float v[4] = {end.r, end.g, end.b, end.a};
  return MakeTween(4, v, duration, Wrap<4, Setter>(std::move(setter)), Wrap<4, Getter>(std::move(getter)));
}

Tween TweenManager::To(float from, float to, float duration, std::function<void(float)> setter) {
  Tween t = MakeTween(1, &to, duration, Wrap<1, Setter>(std::move(setter)), Getter{});
  Hot& h = H(t.index_);
  h.from[0] = from;
  // Marks the start as known, so TakeStart keeps from; the getter forms read theirs when the delay
  // is over.
  h.flags |= kHasStart;
  return t;
}

platform::Sequence TweenManager::Sequence() {
  const uint32_t s = Alloc(0, 0);
  H(s).flags |= kSequence;
  return platform::Sequence(this, s, H(s).gen);
}

void TweenManager::SetDelay(const TweenId& t, float seconds) {
  uint32_t s = Resolve(t);
  if (s == kNone) return;
  Hot& h = H(s);
  // Changing the delay once time has passed would make a running tween jump.
  if ((h.flags & (kStarted | kNested)) || h.time > 0) return;
  h.delay = NonNegative(seconds);
}

void TweenManager::SetLoops(const TweenId& t, int loops, LoopType type) {
  uint32_t s = Resolve(t);
  if (s == kNone || (H(s).flags & kNested)) return;
  Hot& h = H(s);
  // 0 plays once, like 1, and any negative count means endless.
  h.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  h.loopType = type;
}

void TweenManager::SetLink(const TweenId& t, Object* owner) {
  uint32_t s = Resolve(t);
  if (s == kNone) return;
  Hot& h = H(s);
  h.link = Handle<Object>(owner);  // a dead owner gives an empty handle: the tween dies at once
  if (owner)
    h.flags |= kLinked;
  else
    h.flags &= static_cast<uint16_t>(~kLinked);
}

// The flag kept in the hot data lets playback skip an unset callback without touching the cold
// data. The argument which must be 0 to 3, indexing both tables in the same order.
void TweenManager::SetCallback(const TweenId& t, int which, TweenCallback fn) {
  uint32_t s = Resolve(t);
  if (s == kNone) return;
  static constexpr TweenCallback Cold::*kMembers[] = {&Cold::onStart, &Cold::onUpdate, &Cold::onStepComplete,
                                                       &Cold::onComplete};
  static constexpr Flag kFlags[] = {kOnStart, kOnUpdate, kOnStep, kOnComplete};
  Hot& h = H(s);
  if (fn)
    h.flags |= kFlags[which];
  else
    h.flags &= static_cast<uint16_t>(~kFlags[which]);
  C(s).*kMembers[which] = std::move(fn);
}

void TweenManager::SetPaused(const TweenId& t, bool paused) {
  uint32_t s = Resolve(t);
  if (s == kNone) return;
  if (paused)
    H(s).flags |= kPaused;
  else
    H(s).flags &= static_cast<uint16_t>(~kPaused);
}

void TweenManager::SetEase(const TweenId& t, Ease e) {
  uint32_t s = Resolve(t);
  if (s != kNone) H(s).ease = e;
}

// ---------------------------------------------------------------- playback

void TweenManager::Update(float dt) {
  // A negative or NaN step counts as 0, so time never runs backwards from here; tweens are still
  // visited and zero-length ones still finish.
  if (!(dt > 0.0f)) dt = 0.0f;
  ++depth_;
  const size_t n = order_.size();  // tweens made by callbacks wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    const uint32_t s = order_[i];
    Hot& h = H(s);
    if ((h.flags & (kAlive | kNested | kPaused)) != kAlive) continue;
    // The setter may refer to the dead owner, so the tween ends without another write and without
    // OnComplete.
    if ((h.flags & kLinked) && !h.link) {
      MarkDead(s);
      continue;
    }
    Goto(s, h.time + dt);
  }
  --depth_;
  if (depth_ == 0 && dirty_) Compact();
}

double TweenManager::LoopDuration(uint32_t s) const {
  const Hot& h = H(s);
  return (h.flags & kSequence) ? chunks_[s >> kChunkBits]->cold[s & (kChunkSize - 1)].seqDuration : h.duration;
}

// The delay counts once, not per loop: delay 0.2, length 0.5 and three loops give 1.7. An endless
// tween counts as one loop.
double TweenManager::Span(uint32_t s) const {
  const Hot& h = H(s);
  return h.delay + LoopDuration(s) * (h.loops > 0 ? h.loops : 1);
}

void TweenManager::Goto(uint32_t s, double time) {
  if (H(s).flags & kSequence)
    GotoSequence(s, time);
  else
    GotoTween(s, time);
}

// The result tells whether the tween outlived the callback; on false the caller must stop working
// on the slot.
bool TweenManager::Fire(uint32_t s, uint32_t gen, TweenCallback Cold::*which, Flag has) {
  if (H(s).flags & has) (C(s).*which)();
  return Alive(s, gen);
}

// Runs at the first step that reaches the end of the delay, so a getter supplies the value of that
// moment, not of creation.
bool TweenManager::TakeStart(uint32_t s, uint32_t gen) {
  Hot& h = H(s);
  h.flags |= kStarted;
  if (!(h.flags & kHasStart)) {
    h.flags |= kHasStart;
    Cold& c = C(s);
    switch (c.getter.index()) {
      case 1: h.from[0] = std::get<1>(c.getter)(); break;
      case 2: {
        Vector2 v = std::get<2>(c.getter)();
        h.from[0] = v.x, h.from[1] = v.y;
        break;
      }
      case 3: {
        Vector3 v = std::get<3>(c.getter)();
        h.from[0] = v.x, h.from[1] = v.y, h.from[2] = v.z;
        break;
      }
      case 4: {
        Color v = std::get<4>(c.getter)();
        h.from[0] = v.r, h.from[1] = v.g, h.from[2] = v.b, h.from[3] = v.a;
        break;
      }
      default: break;  // no getter: the start value was given
    }
    // The getter is foreign code too and may have ended the tween.
    if (!Alive(s, gen)) return false;
  }
  return Fire(s, gen, &Cold::onStart, kOnStart);
}

void TweenManager::WriteExact(uint32_t s, const float* v) {
  Setter& set = C(s).setter;
  switch (set.index()) {
    case 1: std::get<1>(set)(v[0]); break;
    case 2: std::get<2>(set)(Vector2{v[0], v[1]}); break;
    case 3: std::get<3>(set)(Vector3{v[0], v[1], v[2]}); break;
    case 4: std::get<4>(set)(Color{v[0], v[1], v[2], v[3]}); break;
    default: break;
  }
}

// From 2 to 6 with e at 0.25 gives 3. An e outside 0 to 1 is not clamped, so it goes beyond the
// ends.
void TweenManager::WriteEased(uint32_t s, float e) {
  const Hot& h = H(s);
  float v[4];
  for (int i = 0; i < h.kind; ++i) v[i] = h.from[i] + (h.to[i] - h.from[i]) * e;
  WriteExact(s, v);
}

// Turns the clock into a loop number and a position within it. With loops of 0.5 and three of
// them, a play time of 1.2 gives loop 2 at 0.2, and 1.5 is finished.
TweenManager::LoopPoint TweenManager::Locate(const Hot& h, double loop) const {
  const double play = h.time > h.delay ? h.time - h.delay : 0.0;
  LoopPoint p;
  // Zero length is finished at once, which also keeps the division below from meeting 0; an
  // endless tween then counts one loop.
  if (loop <= 0) {
    p.finished = true;
    p.loop = h.loops >= 0 ? h.loops : 1;
  } else if (h.loops >= 0 && play + kEps >= loop * h.loops) {
    p.finished = true;
    p.loop = h.loops;
  } else {
    p.loop = static_cast<int32_t>(std::floor((play + kEps) / loop));
    // kEps can carry the loop number over a boundary slightly early, leaving a tiny negative
    // remainder that the clamp lifts to 0.
    p.pos = std::clamp(play - p.loop * loop, 0.0, loop);
  }
  return p;
}

// Moves the clock and returns whether there is a value to write. During the delay there is none,
// and TakeStart returns false when its callbacks end the tween.
bool TweenManager::Enter(uint32_t s, double time, bool& backward) {
  Hot& h = H(s);
  backward = time < h.time;
  h.time = time;
  if (backward) return (h.flags & kHasStart) != 0;  // never started: nothing to show
  if (time + kEps < h.delay) return false;
  return (h.flags & kStarted) || TakeStart(s, h.gen);
}

void TweenManager::Finish(uint32_t s) {
  Hot& h = H(s);
  if (h.flags & kDone) return;
  // Set before OnComplete runs, so the callback fires once per finish. A top-level tween is also
  // dead by then, so its handle reads inactive inside the callback.
  h.flags |= kDone;
  if (h.parent == kNone) MarkDead(s);  // inside a sequence it may play again next loop
  if (h.flags & kOnComplete) C(s).onComplete();
}

// The order is fixed: the value is written, then OnUpdate, OnStepComplete for the loops passed,
// and OnComplete. Callbacks therefore see the new value, and Fire's result is tested before going
// on.
void TweenManager::GotoTween(uint32_t s, double time) {
  Hot& h = H(s);
  const uint32_t gen = h.gen;
  bool backward = false;
  if (!Enter(s, time, backward)) return;
  const double loop = h.duration;
  const LoopPoint p = Locate(h, loop);
  if (p.finished) {
    // An even number of Yoyo loops ends where it began: two loops go out and back, so from is
    // written. The end is written without easing, so rounding cannot miss it.
    const bool endsAtStart = h.loopType == LoopType::Yoyo && p.loop % 2 == 0;
    WriteExact(s, endsAtStart ? h.from : h.to);
  } else {
    const float f = static_cast<float>(p.pos / loop);
    // Odd loops of a Yoyo run back: a quarter into loop 1, the ease is taken at 0.75.
    const bool back = h.loopType == LoopType::Yoyo && (p.loop & 1);
    WriteEased(s, EaseValue(h.ease, back ? 1.0f - f : f));
  }
  if (!Fire(s, gen, &Cold::onUpdate, kOnUpdate)) return;
  if (backward) {
    // Played back by a sequence: only the value and OnUpdate.
    h.completed = p.loop;
    // Stepped back from its end, the tween may finish again and fire OnComplete anew.
    if (!p.finished) h.flags &= static_cast<uint16_t>(~kDone);
    return;
  }
  // A long frame can pass several loops: from time 0, a step of 0.35 over endless loops of 0.1
  // fires OnStepComplete three times.
  while (h.completed < p.loop) {
    ++h.completed;
    if (!Fire(s, gen, &Cold::onStepComplete, kOnStep)) return;
  }
  if (p.finished) Finish(s);
}

}  // namespace platform
