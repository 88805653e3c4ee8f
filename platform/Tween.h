#pragma once
// Tweens: values moved over time through a getter and a setter, with eases, delays, loops,
// callbacks, sequences and owner links. The engine steps every tween once per frame, after the
// routines, in creation order. The rules callers may rely on are in docs/platform.md ("Tweens").
//
//   engine.tweens().To([this] { return alpha; }, [this](float a) { alpha = a; }, 1.0f, 0.3f)
//       .SetLink(this)
//       .OnComplete([this] { Next(); });
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {

class TweenManager;

enum class LoopType : uint8_t {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // loops alternate: there, then back
};

using TweenCallback = std::function<void()>;

// What every tween handle can do. A handle is a small value (manager, slot, generation): once
// its tween is over, killed or reclaimed, every call is a harmless no-op and IsActive() is false.
// A handle must not outlive the manager (the engine) that made it.
class TweenId {
 public:
  TweenId() = default;
  // True until the tween completes or is killed (inside a sequence: until the sequence ends).
  bool IsActive() const;
  // Active and not paused (also true while its delay runs).
  bool IsPlaying() const;
  // Seconds played since the delay ended, all loops together.
  float Elapsed() const;
  int CompletedLoops() const;
  // Stops the tween. With complete, it first jumps to its end as if its time had run out: the end
  // value is written and OnUpdate, OnStepComplete and OnComplete run (OnStart too if it had not
  // started). Without, it stops where it stands and no callback of it runs again.
  void Kill(bool complete = false) const;
  bool operator==(const TweenId&) const = default;

 protected:
  friend class TweenManager;
  TweenId(TweenManager* m, uint32_t index, uint32_t gen) : manager_(m), index_(index), gen_(gen) {}
  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
};

// Options shared by tweens and sequences; each returns the handle so calls chain.
template <class Self>
class TweenOptions : public TweenId {
 public:
  using TweenId::TweenId;
  // Seconds before the tween starts; only before it has started.
  Self SetDelay(float seconds) const;
  // loops: how many times it plays (1 by default, -1 forever). A Yoyo tween with an even count
  // ends where it started.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // The tween dies silently with `owner`: no update and no callback after the owner is destroyed.
  // None: no link.
  Self SetLink(Object* owner) const;
  Self OnStart(TweenCallback fn) const;         // when the delay has ended; the start value is read just before
  Self OnUpdate(TweenCallback fn) const;        // every frame, after the value is written
  Self OnStepComplete(TweenCallback fn) const;  // at the end of every loop, the last included
  Self OnComplete(TweenCallback fn) const;      // once, at the end; the tween is already inactive
  Self Pause() const;
  Self Play() const;

 private:
  Self self() const { return static_cast<const Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;
  Tween SetEase(Ease e) const;

 private:
  friend class TweenManager;
  using TweenOptions<Tween>::TweenOptions;
};

// A timeline of tweens and callbacks. Build it before its first frame: tweens placed in it are
// driven by it only (their own Pause/Play and loops of -1 do not apply), and must not have started.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  Sequence Append(const TweenId& t) const;               // after everything so far
  Sequence Join(const TweenId& t) const;                 // at the start of the last one placed
  Sequence Insert(float time, const TweenId& t) const;   // at a time from the sequence's start
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;         // shifts everything placed so far
  Sequence AppendCallback(TweenCallback fn) const;
  Sequence InsertCallback(float time, TweenCallback fn) const;
  float Duration() const;  // one loop, without the delay

 private:
  friend class TweenManager;
  using TweenOptions<Sequence>::TweenOptions;
};

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A tween from the getter's value (read when the tween starts, after its delay) to `end`.
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // A tween of a value only the setter sees (it may be empty): a plain timer or a throw-away value.
  Tween To(float from, float to, float duration, std::function<void(float)> setter);
  // A plain timer: nothing is written; use its callbacks.
  Tween Timer(float seconds) { return To(0.0f, 1.0f, seconds, nullptr); }
  platform::Sequence Sequence();

  // Kills every tween linked to `owner`, those inside sequences included (those are only killed).
  void KillTweensOf(Object* owner, bool complete = false);
  void KillAll(bool complete = false);
  // Steps every tween by dt; tweens created meanwhile start from the next call.
  void Update(float dt);

  // The ease given to tweens that name none.
  void SetDefaultEase(Ease e) { defaultEase_ = e; }
  Ease DefaultEase() const { return defaultEase_; }
  // Tweens and sequences alive, those inside sequences included.
  size_t ActiveCount() const;

 private:
  template <class Self>
  friend class TweenOptions;
  friend class TweenId;
  friend class Tween;
  friend class platform::Sequence;

  static constexpr uint32_t kNone = 0xffffffffu;
  // Sums of float frame steps drift by far less than this; a time this close to a boundary has
  // reached it, so a 0.3 s tween on a 1/60 s clock ends on frame 18, not 19.
  static constexpr double kEps = 1e-6;
  static constexpr uint32_t kChunkBits = 10;
  static constexpr uint32_t kChunkSize = 1u << kChunkBits;

  enum Flag : uint16_t {
    kAlive = 1 << 0,
    kStarted = 1 << 1,    // OnStart has run in this pass
    kHasStart = 1 << 2,   // the start value has been taken
    kPaused = 1 << 3,
    kNested = 1 << 4,
    kSequence = 1 << 5,
    kLinked = 1 << 6,
    kDone = 1 << 7,       // reached its end in this pass
    kKilling = 1 << 8,    // Kill(complete) is running
    kOnStart = 1 << 9,
    kOnUpdate = 1 << 10,
    kOnStep = 1 << 11,
    kOnComplete = 1 << 12,
  };

  // The part of a tween read every frame.
  struct Hot {
    double time = 0;  // seconds since creation (or since its start in its sequence), delay included
    float duration = 0;
    float delay = 0;
    int32_t loops = 1;
    int32_t completed = 0;
    uint32_t gen = 0;
    uint16_t flags = 0;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    uint8_t kind = 0;  // number of float components: 1 float, 2 Vector2, 3 Vector3, 4 Color
    uint32_t parent = kNone;
    Handle<Object> link;
    float from[4] = {};
    float to[4] = {};
  };
  using Setter = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector2)>,
                              std::function<void(Vector3)>, std::function<void(Color)>>;
  using Getter = std::variant<std::monostate, std::function<float()>, std::function<Vector2()>,
                              std::function<Vector3()>, std::function<Color()>>;
  struct Item {
    double start = 0;
    uint32_t child = kNone;  // kNone: a callback
    bool fired = false;
    TweenCallback fn;
  };
  // The part of a tween touched only on events.
  struct Cold {
    Setter setter;
    Getter getter;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete;
    std::vector<Item> items;  // sequences: sorted by start, stable
    double seqDuration = 0;
    double lastStart = 0;
  };
  // Slots live in fixed chunks, so a callback that creates tweens never moves a running one.
  struct Chunk {
    Hot hot[kChunkSize];
    Cold cold[kChunkSize];
  };

  Hot& H(uint32_t s) { return chunks_[s >> kChunkBits]->hot[s & (kChunkSize - 1)]; }
  const Hot& H(uint32_t s) const { return chunks_[s >> kChunkBits]->hot[s & (kChunkSize - 1)]; }
  Cold& C(uint32_t s) { return chunks_[s >> kChunkBits]->cold[s & (kChunkSize - 1)]; }

  // Slots.
  uint32_t Alloc(uint8_t kind, float duration);
  void Release(uint32_t s);
  void Compact();
  Tween MakeTween(uint8_t kind, const float* end, float duration, Setter setter, Getter getter);
  uint32_t Resolve(const TweenId& t) const;  // kNone when not active
  bool Alive(uint32_t s, uint32_t gen) const;
  void MarkDead(uint32_t s);
  void KillSlot(uint32_t s, bool complete);

  // Option setters behind the handles.
  void SetDelay(const TweenId& t, float seconds);
  void SetLoops(const TweenId& t, int loops, LoopType type);
  void SetLink(const TweenId& t, Object* owner);
  void SetCallback(const TweenId& t, int which, TweenCallback fn);
  void SetPaused(const TweenId& t, bool paused);
  void SetEase(const TweenId& t, Ease e);

  // Playback.
  struct LoopPoint {
    int32_t loop = 0;  // loops completed at this time
    bool finished = false;
    double pos = 0;  // seconds into the present loop
  };
  LoopPoint Locate(const Hot& h, double loopDuration) const;
  bool Enter(uint32_t s, double time, bool& backward);  // false: nothing to play yet
  void Finish(uint32_t s);
  void Goto(uint32_t s, double time);
  void GotoTween(uint32_t s, double time);
  void GotoSequence(uint32_t s, double time);
  bool TakeStart(uint32_t s, uint32_t gen);  // false when a callback killed it
  void WriteEased(uint32_t s, float eased);
  void WriteExact(uint32_t s, const float* v);
  bool Fire(uint32_t s, uint32_t gen, TweenCallback Cold::*which, Flag has);
  double Span(uint32_t s) const;  // delay plus every loop; one loop when it loops forever
  double LoopDuration(uint32_t s) const;

  // Sequences (Sequence.cpp).
  void Place(const TweenId& seq, const TweenId& child, int mode, float time);
  void PlaceCallback(const TweenId& seq, TweenCallback fn, bool append, float time);
  void AddInterval(const TweenId& seq, float seconds, bool prepend);
  uint32_t Buildable(const TweenId& seq);
  void InsertItem(uint32_t seq, Item item);
  void DriveChildren(uint32_t s, double pos, bool backward, uint32_t gen);
  void Rewind(uint32_t s, bool writeStart);
  void KillChildren(uint32_t s);

  std::vector<std::unique_ptr<Chunk>> chunks_;
  uint32_t slotCount_ = 0;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> order_;  // top-level slots in creation order
  int depth_ = 0;                // > 0 while tweens run; slots are reclaimed only at 0
  bool dirty_ = false;
  Ease defaultEase_ = kDefaultEase;
};

template <class Self>
Self TweenOptions<Self>::SetDelay(float seconds) const {
  if (manager_) manager_->SetDelay(*this, seconds);
  return self();
}
template <class Self>
Self TweenOptions<Self>::SetLoops(int loops, LoopType type) const {
  if (manager_) manager_->SetLoops(*this, loops, type);
  return self();
}
template <class Self>
Self TweenOptions<Self>::SetLink(Object* owner) const {
  if (manager_) manager_->SetLink(*this, owner);
  return self();
}
template <class Self>
Self TweenOptions<Self>::OnStart(TweenCallback fn) const {
  if (manager_) manager_->SetCallback(*this, 0, std::move(fn));
  return self();
}
template <class Self>
Self TweenOptions<Self>::OnUpdate(TweenCallback fn) const {
  if (manager_) manager_->SetCallback(*this, 1, std::move(fn));
  return self();
}
template <class Self>
Self TweenOptions<Self>::OnStepComplete(TweenCallback fn) const {
  if (manager_) manager_->SetCallback(*this, 2, std::move(fn));
  return self();
}
template <class Self>
Self TweenOptions<Self>::OnComplete(TweenCallback fn) const {
  if (manager_) manager_->SetCallback(*this, 3, std::move(fn));
  return self();
}
template <class Self>
Self TweenOptions<Self>::Pause() const {
  if (manager_) manager_->SetPaused(*this, true);
  return self();
}
template <class Self>
Self TweenOptions<Self>::Play() const {
  if (manager_) manager_->SetPaused(*this, false);
  return self();
}

}  // namespace platform
