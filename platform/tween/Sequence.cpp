// Sequences: a timeline of tweens and callbacks that one tween slot drives.
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace {

// Where Place starts a child: at the sequence's present end, at the start of the item placed last,
// or at a given time.
enum PlaceMode { kAppend, kJoin, kInsert };
}  // namespace

// ---------------------------------------------------------------- handle

Sequence Sequence::Append(const TweenId& t) const {
  if (manager_) manager_->Place(*this, t, kAppend, 0);
  return *this;
}

// The item placed last may be a callback: the tween then starts at that callback's time.
Sequence Sequence::Join(const TweenId& t) const {
  if (manager_) manager_->Place(*this, t, kJoin, 0);
  return *this;
}

Sequence Sequence::Insert(float time, const TweenId& t) const {
  if (manager_) manager_->Place(*this, t, kInsert, time);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (manager_) manager_->AddInterval(*this, seconds, false);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (manager_) manager_->AddInterval(*this, seconds, true);
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback fn) const {
  if (manager_) manager_->PlaceCallback(*this, std::move(fn), true, 0);
  return *this;
}

Sequence Sequence::InsertCallback(float time, TweenCallback fn) const {
  if (manager_) manager_->PlaceCallback(*this, std::move(fn), false, time);
  return *this;
}

// The length of one loop, without the sequence's own delay or repeats; an inactive handle gives 0.
float Sequence::Duration() const {
  if (!manager_) return 0.0f;
  uint32_t s = manager_->Resolve(*this);
  return s == TweenManager::kNone ? 0.0f : static_cast<float>(manager_->C(s).seqDuration);
}

// ---------------------------------------------------------------- building

uint32_t TweenManager::Buildable(const TweenId& seq) {
  const uint32_t s = Resolve(seq);
  if (s == kNone) return kNone;  // over or killed: nothing to build
  const Hot& h = H(s);
  if (!(h.flags & kSequence)) {
    Debug::LogError("Sequence: the handle is not a sequence");
    return kNone;
  }
  // The time test catches a sequence still waiting out its delay, whose clock has moved though
  // kStarted is not yet set.
  if ((h.flags & kStarted) || h.time > 0) {
    Debug::LogError("Sequence: cannot change a sequence that has started");
    return kNone;
  }
  // The outer sequence added this one's Span to its own length when it was placed, so later growth
  // would not be counted.
  if (h.flags & kNested) {
    Debug::LogError("Sequence: cannot change a sequence placed in another sequence");
    return kNone;
  }
  return s;
}

void TweenManager::InsertItem(uint32_t seq, Item item) {
  auto& items = C(seq).items;
  // Upper bound puts an item after those with an equal start, so items at one time run in the
  // order they were placed.
  auto at = std::upper_bound(items.begin(), items.end(), item.start,
                             [](double start, const Item& it) { return start < it.start; });
  items.insert(at, std::move(item));
}

namespace {
// NaN passes here; the callers turn it into 0 or ignore it.
bool RefuseEndless(float seconds, const char* what) {
  if (!std::isinf(seconds)) return false;
  Debug::LogError(std::string("Sequence: ") + what + " at an endless time is refused");
  return true;
}
}  // namespace

// Every refusal comes before the first change to either tween. Since a nested sequence cannot be
// built on and a sequence cannot hold itself, no cycle can form.
void TweenManager::Place(const TweenId& seq, const TweenId& child, int mode, float time) {
  const uint32_t s = Buildable(seq);
  if (s == kNone || (mode == kInsert && RefuseEndless(time, "a tween"))) return;
  const uint32_t ch = Resolve(child);
  if (ch == kNone) {
    Debug::LogError("Sequence: the tween to place is not active");
    return;
  }
  Hot& k = H(ch);
  if (ch == s || (k.flags & kNested)) {
    Debug::LogError("Sequence: a tween can be placed in one sequence only, once");
    return;
  }
  if ((k.flags & kStarted) || k.time > 0) {
    Debug::LogError("Sequence: cannot place a tween that has already started");
    return;
  }
  Cold& kc = C(ch);
  // Span counts an endless child as one loop, so its loop count must agree with the room it gets.
  if (k.loops < 0) {
    Debug::LogError("Sequence: a tween inside a sequence cannot loop forever; it plays once");
    k.loops = 1;
  }
  // From here the frame loop skips the child and only its sequence drives it; dirty_ makes Compact
  // drop it from the update order.
  k.flags |= kNested;
  k.flags &= static_cast<uint16_t>(~kPaused);
  kc.parent = s;
  dirty_ = true;
  Cold& c = C(s);
  double start = mode == kAppend ? c.seqDuration : mode == kJoin ? c.lastStart : std::max(0.0, double(time));
  if (!(start >= 0)) start = 0;
  c.lastStart = start;
  // Span covers delay and loops: appended to a 1 s sequence, a 2 s tween with 0.5 s delay and 3
  // loops starts at 1 and moves the end to 7.5. A shorter joined tween leaves the end alone.
  c.seqDuration = std::max(c.seqDuration, start + Span(ch));
  InsertItem(s, Item{start, ch, false, nullptr});
}

void TweenManager::PlaceCallback(const TweenId& seq, TweenCallback fn, bool append, float time) {
  const uint32_t s = Buildable(seq);
  if (s == kNone || (!append && RefuseEndless(time, "a callback"))) return;
  Cold& c = C(s);
  double start = append ? c.seqDuration : (time > 0 ? double(time) : 0.0);
  c.lastStart = start;
  // A callback has no length, but one inserted at 5 s into a 3 s sequence stretches it to 5 s.
  c.seqDuration = std::max(c.seqDuration, start);
  InsertItem(s, Item{start, kNone, false, std::move(fn)});
}

void TweenManager::AddInterval(const TweenId& seq, float seconds, bool prepend) {
  const uint32_t s = Buildable(seq);
  if (s == kNone || !(seconds > 0) || RefuseEndless(seconds, "an interval")) return;
  Cold& c = C(s);
  // Shifting every item equally keeps the list sorted, and lastStart moves too so a later Join
  // still meets its item. An appended interval leaves lastStart alone.
  if (prepend) {
    for (Item& it : c.items) it.start += seconds;
    c.lastStart += seconds;
  }
  c.seqDuration += seconds;
}

// ---------------------------------------------------------------- playback

void TweenManager::KillChildren(uint32_t s) {
  for (const Item& it : C(s).items)
    if (it.child != kNone) MarkDead(it.child);
}

void TweenManager::Rewind(uint32_t s, bool writeStart) {
  // Last placed first, so where two children write one value the earliest one's start stays.
  auto& items = C(s).items;
  for (size_t i = items.size(); i-- > 0;) {
    Item& it = items[i];
    it.fired = false;
    if (it.child == kNone) continue;
    Hot& k = H(it.child);
    if (!(k.flags & kAlive)) continue;
    // With its old time kept, the child's next forward step would look like a backward one to
    // Enter. kHasStart stays set, so the getter is not read again, while OnStart can fire again.
    k.time = 0;
    H(it.child).completed = 0;
    k.flags &= static_cast<uint16_t>(~(kStarted | kDone));
    if (k.flags & kSequence)
      Rewind(it.child, writeStart);
    else if (writeStart && (k.flags & kHasStart))
      WriteExact(k, k.from);
  }
}

void TweenManager::DriveChildren(uint32_t s, double pos, bool backward, uint32_t gen) {
  // The items vector is fixed once the sequence runs, so indexes stay valid across callbacks.
  auto& items = C(s).items;
  const size_t n = items.size();
  for (size_t j = 0; j < n; ++j) {
    // Going backward the latest item moves first, so where children overlap the earliest writes
    // last.
    const size_t i = backward ? n - 1 - j : j;
    Item& it = items[i];
    if (it.child == kNone) {
      // Callbacks fire when the timeline passes them going forward.
      if (backward || it.fired || it.start > pos + kEps) continue;
      // Set before the call: a callback that kills its sequence with completion drives these items
      // again and must not fire itself twice.
      it.fired = true;
      if (it.fn) it.fn();
      if (!Alive(s, gen)) return;
      continue;
    }
    const uint32_t ch = it.child;
    Hot& k = H(ch);
    if (!(k.flags & kAlive)) continue;
    if ((k.flags & kLinked) && !k.link) {
      MarkDead(ch);
      continue;
    }
    const double local = std::min(pos - it.start, Span(ch));
    if (backward) {
      // Only children already past the target move back. For a start of 2 and a span of 3,
      // position 6 leaves a finished child alone, 4 takes it to 2, and 1 takes it to 0.
      if (std::max(local, 0.0) < k.time) Goto(ch, std::max(local, 0.0));
    } else {
      // A finished child is not written again, so it cannot overwrite a later child that drives
      // the same value.
      if ((k.flags & kDone) || local + kEps < 0) continue;
      Goto(ch, std::max(local, 0.0));
    }
    if (!Alive(s, gen)) return;
  }
}

void TweenManager::GotoSequence(uint32_t s, double time) {
  Hot& h = H(s);
  Cold& c = C(s);
  const uint32_t gen = c.gen;
  bool backward = false;
  if (!Enter(s, time, backward)) return;
  // A zero length counts as finished in Locate with at least one loop, so the children are still
  // driven once and callbacks at 0 fire.
  const double loop = c.seqDuration;
  const bool yoyo = c.loopType == LoopType::Yoyo;
  const LoopPoint p = Locate(s, loop);

  if (backward) {
    // Played back by an outer sequence: only positions and OnUpdate.
    const bool back = yoyo && (p.loop & 1);
    const double at = p.finished ? ((yoyo && p.loop % 2 == 0) ? 0.0 : loop) : (back ? loop - p.pos : p.pos);
    DriveChildren(s, at, true, gen);
    if (!Alive(s, gen)) return;
    h.completed = p.loop;
    // Lets the sequence finish and report again when it is next played forward.
    if (!p.finished) h.flags &= static_cast<uint16_t>(~kDone);
    Fire(s, gen, &Cold::onUpdate, kOnUpdate);
    return;
  }

  // Finish the loop the clock has left (one report however many loop ends this update passed),
  // then place the children in the present one.
  if (h.completed < p.loop) {
    // Direction comes from the loop being left, not the present one. With 4 s restart loops, a
    // jump from loop 0 to time 9 drives the children to 4, reports one step, rewinds, then drives
    // them to 1.
    const bool back = yoyo && (h.completed & 1);
    DriveChildren(s, back ? 0.0 : loop, back, gen);
    if (!Alive(s, gen)) return;
    h.completed = p.loop;
    if (!Fire(s, gen, &Cold::onStepComplete, kOnStep)) return;
    // A yoyo loop about to run backward must keep its children's times, because the backward drive
    // moves only children that lie past the target.
    if (!p.finished && !(yoyo && (h.completed & 1))) {
      Rewind(s, !yoyo);
      if (!Alive(s, gen)) return;
    }
  }
  if (!p.finished) {
    const bool back = yoyo && (p.loop & 1);
    DriveChildren(s, back ? loop - p.pos : p.pos, back, gen);
    if (!Alive(s, gen)) return;
  }
  if (!Fire(s, gen, &Cold::onUpdate, kOnUpdate)) return;
  // Comes after OnUpdate, so the last update is reported before completion. An outermost sequence
  // is already dead when its OnComplete runs.
  if (p.finished) Finish(s);
}

}  // namespace platform
