#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {
float NonNegative(float v) { return v > 0.0f ? v : 0.0f; }  // NaN reads as 0

// A duration or delay as a tween takes it: infinity is refused (logged) as 0, like NaN.
float Seconds(float v, const char* what) {
  if (std::isinf(v)) {
    Debug::LogError(std::string("Tween: an endless ") + what + " is refused; it counts as 0");
    return 0.0f;
  }
  return NonNegative(v);
}

// Loops counted past this are not told apart: a forever tween of a vanishing duration stays in
// range.
constexpr double kMaxLoopCount = 2147483646.0;
}  // namespace

// ---------------------------------------------------------------- handles

bool TweenId::IsActive() const { return manager_ && manager_->Resolve(*this) != TweenManager::kNone; }

bool TweenId::IsPlaying() const {
  if (!manager_) return false;
  uint32_t s = manager_->Resolve(*this);
  return s != TweenManager::kNone && !(manager_->H(s).flags & TweenManager::kPaused);
}

float TweenId::Elapsed() const {
  if (!manager_) return 0.0f;
  uint32_t s = manager_->Resolve(*this);
  if (s == TweenManager::kNone) return 0.0f;
  const double played = manager_->H(s).time - manager_->C(s).delay;
  return played > 0 ? static_cast<float>(played) : 0.0f;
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
  Cold& c = C(s);
  uint32_t gen = c.gen + 1;
  if (gen == 0) gen = 1;  // generation 0 is the empty handle's
  h.time = h.origin = h.rate = h.loopEnd = 0;
  h.slot = s;
  for (int i = 0; i < 4; ++i) h.from[i] = h.to[i] = 0.0f;  // unused lanes stay 0
  h.flags = kAlive;
  h.ease = defaultEase_;
  h.kind = kind;
  c.gen = gen;
  c.parent = kNone;
  c.duration = Seconds(duration, "duration");
  c.delay = 0;
  h.loops = 1;
  h.completed = 0;
  c.loopType = LoopType::Restart;
  order_.push_back(&h);
  return s;
}

void TweenManager::Release(uint32_t s) {
  Hot& h = H(s);
  Cold& c = C(s);
  for (const Item& it : c.items)
    if (it.child != kNone && C(it.child).parent == s) Release(it.child);
  h.setter.Reset();
  c.getter.Reset();
  c.onStart = nullptr;
  c.onUpdate = nullptr;
  c.onStepComplete = nullptr;
  c.onComplete = nullptr;
  c.items.clear();
  c.seqDuration = 0;
  c.lastStart = 0;
  if ((h.flags & kAlive) && ++c.gen == 0) c.gen = 1;
  h.flags = 0;
  h.link = nullptr;
  c.parent = kNone;
  free_.push_back(s);
}

void TweenManager::Compact() {
  // Stable, in place: the order of creation survives and the list keeps its capacity.
  dirty_ = false;
  size_t k = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    Hot* h = order_[i];
    if (h->flags & kNested) continue;  // driven by its sequence and reclaimed with it
    if (!(h->flags & kAlive)) {
      Release(h->slot);
      continue;
    }
    order_[k++] = h;
  }
  order_.resize(k);
}

uint32_t TweenManager::Resolve(const TweenId& t) const {
  if (t.manager_ != this || t.gen_ == 0 || t.index_ >= slotCount_) return kNone;
  return Alive(t.index_, t.gen_) ? t.index_ : kNone;  // a dead owner's tween reads inactive at once
}

bool TweenManager::Alive(uint32_t s, uint32_t gen) const {
  const Hot& h = H(s);
  return C(s).gen == gen && (h.flags & kAlive) && (!(h.flags & kLinked) || h.link);
}

void TweenManager::MarkDead(uint32_t s) {
  Hot& h = H(s);
  if (!(h.flags & kAlive)) return;
  h.flags &= static_cast<uint16_t>(~kAlive);
  Cold& c = C(s);
  if (++c.gen == 0) c.gen = 1;
  dirty_ = true;
  if (h.flags & kSequence) KillChildren(s);
}

void TweenManager::KillSlot(uint32_t s, bool complete) {
  Hot& h = H(s);
  if (!(h.flags & kAlive) || (h.flags & kKilling)) return;  // a kill while completing changes nothing
  if (!complete || (h.flags & kNested)) {
    MarkDead(s);
    return;
  }
  ++depth_;
  h.flags |= kKilling;
  Cold& c = C(s);
  const uint32_t gen = c.gen;
  if (h.loops < 0) h.loops = h.completed + 1;  // forever: the end of the present loop
  Goto(s, std::max(h.time, Span(s)));
  if (Alive(s, gen)) MarkDead(s);
  --depth_;
}

void TweenManager::KillTweensOf(Object* owner, bool complete) {
  Handle<Object> target(owner);
  if (!target) return;
  ++depth_;
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    const Hot& h = *order_[i];
    if ((h.flags & (kAlive | kLinked | kNested)) == (kAlive | kLinked) && h.link == target) KillSlot(h.slot, complete);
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
  for (size_t i = 0; i < n; ++i)
    if ((order_[i]->flags & (kAlive | kNested)) == kAlive) KillSlot(order_[i]->slot, complete);
  --depth_;
  if (depth_ == 0) Compact();
}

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
  for (int i = 0; i < kind; ++i) h.to[i] = end[i];
  h.setter = setter ? std::move(setter) : Setter([](float, float, float, float) {});  // always callable
  C(s).getter = std::move(getter);
  return Tween(this, s, C(s).gen);
}

void TweenManager::SetStart(const Tween& t, float from) {
  Hot& h = H(t.index_);
  h.from[0] = from;
  h.flags |= kHasStart;
}

platform::Sequence TweenManager::Sequence() {
  const uint32_t s = Alloc(0, 0);
  H(s).flags |= kSequence;
  return platform::Sequence(this, s, C(s).gen);
}

void TweenManager::SetDelay(const TweenId& t, float seconds) {
  uint32_t s = Resolve(t);
  if (s == kNone) return;
  if ((H(s).flags & (kStarted | kNested)) || H(s).time > 0) return;
  if (!std::isfinite(seconds)) {
    Debug::LogError("Tween: a delay that is not a finite number is refused");
    return;
  }
  C(s).delay = NonNegative(seconds);
}

void TweenManager::SetLoops(const TweenId& t, int loops, LoopType type) {
  uint32_t s = Resolve(t);
  if (s == kNone || (H(s).flags & kNested)) return;
  Cold& c = C(s);
  H(s).loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  c.loopType = type;
  if (type == LoopType::Yoyo)
    H(s).flags |= kYoyo;
  else
    H(s).flags &= static_cast<uint16_t>(~kYoyo);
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

void TweenManager::SetCallback(const TweenId& t, CallbackSlot which, TweenCallback fn) {
  uint32_t s = Resolve(t);
  if (s == kNone) return;
  struct Slot {
    TweenCallback Cold::*member;
    Flag flag;
  };
  static constexpr Slot kSlots[] = {{&Cold::onStart, kOnStart},
                                    {&Cold::onUpdate, kOnUpdate},
                                    {&Cold::onStepComplete, kOnStep},
                                    {&Cold::onComplete, kOnComplete}};
  const Slot& slot = kSlots[static_cast<size_t>(which)];
  Hot& h = H(s);
  if (fn)
    h.flags |= slot.flag;
  else
    h.flags &= static_cast<uint16_t>(~slot.flag);
  C(s).*slot.member = std::move(fn);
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
  const double step = dt > 0.0f ? dt : 0.0;  // NaN reads as 0
  ++depth_;
  const size_t n = order_.size();  // tweens made by callbacks wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Hot& h = *order_[i];
    const uint16_t f = h.flags;
    if ((f & (kAlive | kNested | kPaused)) != kAlive) continue;
    if ((f & kLinked) && !h.link) {
      MarkDead(h.slot);
      continue;
    }
    const double time = h.time + step;
    if ((f & (kStarted | kSequence)) != kStarted || !(time < h.loopEnd)) {
      if (!((f & (kStarted | kSequence | kOnStep)) == kStarted && NextLoop(h, time))) {
        Goto(h.slot, time);
        continue;
      }
    }
    h.time = time;
    // Just past a loop end the fraction may stray by the boundary margin: keep it in [0, 1].
    const float e = EaseValue(h.ease, static_cast<float>(std::clamp((time - h.origin) * h.rate, 0.0, 1.0)));
    if (h.kind == 1)
      h.setter(h.from[0] + (h.to[0] - h.from[0]) * e, 0.0f, 0.0f, 0.0f);
    else
      WriteEased(h, e);
    if (f & kOnUpdate) Fire(h.slot, C(h.slot).gen, &Cold::onUpdate, kOnUpdate);
  }
  --depth_;
  if (depth_ == 0 && dirty_) Compact();
}

bool TweenManager::NextLoop(Hot& h, double time) {
  // The present loop [start, start + length) and the next one, from the frame loop's own fields.
  const double length = 1.0 / std::fabs(h.rate);
  const double start = (h.rate > 0 ? h.origin : h.origin - length) + length;
  const bool another = h.loops < 0 || h.completed + 1 < h.loops;
  if (!another || !(time + kEps < start + length) || !(length > kEps)) return false;
  ++h.completed;
  const bool back = (h.flags & kYoyo) && (h.completed & 1);
  h.loopEnd = start + length - kEps;
  h.origin = back ? start + length : start;
  h.rate = back ? -1.0 / length : 1.0 / length;
  return true;
}

double TweenManager::LoopDuration(uint32_t s) const {
  const Cold& c = C(s);
  return (H(s).flags & kSequence) ? c.seqDuration : c.duration;
}

double TweenManager::Span(uint32_t s) const {
  const Cold& c = C(s);
  return c.delay + LoopDuration(s) * (H(s).loops > 0 ? H(s).loops : 1);
}

void TweenManager::Goto(uint32_t s, double time) {
  if (H(s).flags & kSequence)
    GotoSequence(s, time);
  else
    GotoTween(s, time);
}

void TweenManager::Call(uint32_t s, TweenCallback Cold::*which, Flag has) {
  if (!(H(s).flags & has)) return;
  TweenCallback& held = C(s).*which;
  if (!held) return;  // it is running further up the stack (it killed its tween with completion)
  // The callback runs from here, so it may replace or clear itself while it runs; it goes back
  // unless it did. Slots are never reclaimed while callbacks run, so `held` stays this slot's.
  TweenCallback running;
  running.swap(held);
  running();
  if (!held && (H(s).flags & has)) held.swap(running);
}

bool TweenManager::Fire(uint32_t s, uint32_t gen, TweenCallback Cold::*which, Flag has) {
  if (!Alive(s, gen)) return false;  // a setter may have killed it or destroyed its owner
  Call(s, which, has);
  return Alive(s, gen);
}

bool TweenManager::TakeStart(uint32_t s, uint32_t gen) {
  Hot& h = H(s);
  h.flags |= kStarted;
  if (!(h.flags & kHasStart)) {
    h.flags |= kHasStart;
    Getter& get = C(s).getter;
    if (get) get(h.from);  // no getter: the start value was given
    if (!Alive(s, gen)) return false;
  }
  return Fire(s, gen, &Cold::onStart, kOnStart);
}

void TweenManager::WriteExact(Hot& h, const float* v) { h.setter(v[0], v[1], v[2], v[3]); }

void TweenManager::WriteEased(Hot& h, float e) {
  float v[4];
  for (int i = 0; i < 4; ++i) v[i] = h.from[i] + (h.to[i] - h.from[i]) * e;
  WriteExact(h, v);
}

TweenManager::LoopPoint TweenManager::Locate(uint32_t s, double loop) const {
  const Cold& c = C(s);
  const Hot& h = H(s);
  const double time = h.time;
  const double play = time > c.delay ? time - c.delay : 0.0;
  LoopPoint p;
  if (loop <= 0) {
    p.finished = true;
    p.loop = h.loops >= 0 ? h.loops : 1;
  } else if (h.loops >= 0 && play + kEps >= loop * h.loops) {
    p.finished = true;
    p.loop = h.loops;
  } else {
    p.loop = static_cast<int32_t>(std::min(std::floor((play + kEps) / loop), kMaxLoopCount));
    p.pos = std::clamp(play - p.loop * loop, 0.0, loop);
  }
  return p;
}

bool TweenManager::Enter(uint32_t s, double time, bool& backward) {
  Hot& h = H(s);
  backward = time < h.time;
  h.time = time;
  if (backward) return (h.flags & kHasStart) != 0;  // never started: nothing to show
  if (time + kEps < C(s).delay) return false;
  return (h.flags & kStarted) || TakeStart(s, C(s).gen);
}

void TweenManager::Finish(uint32_t s) {
  Hot& h = H(s);
  if (h.flags & kDone) return;
  h.flags |= kDone;
  if (C(s).parent == kNone) MarkDead(s);  // inside a sequence it may play again next loop
  Call(s, &Cold::onComplete, kOnComplete);
}

void TweenManager::GotoTween(uint32_t s, double time) {
  Hot& h = H(s);
  Cold& c = C(s);
  const uint32_t gen = c.gen;
  bool backward = false;
  if (!Enter(s, time, backward)) return;
  const double loop = c.duration;
  const LoopPoint p = Locate(s, loop);
  if (p.finished) {
    const bool endsAtStart = c.loopType == LoopType::Yoyo && p.loop % 2 == 0;
    WriteExact(h, endsAtStart ? h.from : h.to);
  } else {
    // Remember the present loop's window for the frames that stay inside it.
    const bool back = c.loopType == LoopType::Yoyo && (p.loop & 1);
    const double start = c.delay + p.loop * loop;
    h.loopEnd = start + loop - kEps;  // frames before this stay inside the loop
    h.origin = back ? start + loop : start;
    h.rate = back ? -1.0 / loop : 1.0 / loop;
    const float f = static_cast<float>(p.pos / loop);
    WriteEased(h, EaseValue(h.ease, back ? 1.0f - f : f));
  }
  if (!Fire(s, gen, &Cold::onUpdate, kOnUpdate)) return;
  if (backward) {
    // Played back by a sequence: only the value and OnUpdate.
    h.completed = p.loop;
    if (!p.finished) h.flags &= static_cast<uint16_t>(~kDone);
    return;
  }
  // However many loop ends one update passes, it reports one.
  if (h.completed < p.loop) {
    h.completed = p.loop;
    if (!Fire(s, gen, &Cold::onStepComplete, kOnStep)) return;
  }
  if (p.finished) Finish(s);
}

}  // namespace platform
