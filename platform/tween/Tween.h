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
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class TweenManager;

enum class LoopType : uint8_t {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // loops alternate: there, then back
};

using TweenCallback = std::function<void()>;

namespace detail {

// A callable stored in place when small (a pointer, a handle and the like; larger ones go to the
// heap once, when stored). Calls pass their floats in registers, which keeps a setter call cheap.
template <class Sig>
class InlineFunction;

template <class R, class... A>
class InlineFunction<R(A...)> {
 public:
  InlineFunction() = default;
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction>)
  explicit InlineFunction(F&& f) {
    Emplace(std::forward<F>(f));
  }
  InlineFunction(InlineFunction&& o) noexcept { Take(o); }
  InlineFunction& operator=(InlineFunction&& o) noexcept {
    if (this != &o) {
      Reset();
      Take(o);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return invoke_ != nullptr; }
  R operator()(A... a) { return invoke_(buf_, a...); }
  void Reset() {
    if (manage_) manage_(buf_, nullptr);
    invoke_ = nullptr;
    manage_ = nullptr;
  }

 private:
  static constexpr size_t kSize = 24;

  template <class F>
  void Emplace(F&& f) {
    using D = std::decay_t<F>;
    if constexpr (sizeof(D) <= kSize && alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>) {
      ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
      invoke_ = [](void* p, A... a) -> R { return (*static_cast<D*>(p))(a...); };
      manage_ = [](void* self, void* from) {
        if (from) {  // move `from` into `self`
          ::new (self) D(std::move(*static_cast<D*>(from)));
          static_cast<D*>(from)->~D();
        } else {
          static_cast<D*>(self)->~D();
        }
      };
    } else {
      ::new (static_cast<void*>(buf_)) D*(new D(std::forward<F>(f)));
      invoke_ = [](void* p, A... a) -> R { return (**static_cast<D**>(p))(a...); };
      manage_ = [](void* self, void* from) {
        if (from)
          ::new (self) D*(*static_cast<D**>(from));
        else
          delete *static_cast<D**>(self);
      };
    }
  }
  void Take(InlineFunction& o) {
    if (o.manage_) o.manage_(buf_, o.buf_);
    invoke_ = o.invoke_;
    manage_ = o.manage_;
    o.invoke_ = nullptr;
    o.manage_ = nullptr;
  }

  R (*invoke_)(void*, A...) = nullptr;
  void (*manage_)(void* self, void* from) = nullptr;
  alignas(void*) unsigned char buf_[kSize];
};

// Values a tween can move, as up to four floats.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
  static constexpr uint8_t kSize = 1;
  static float Make(float a, float, float, float) { return a; }
  static void Split(float v, float* out) { out[0] = v; }
};
template <>
struct TweenValue<Vector2> {
  static constexpr uint8_t kSize = 2;
  static Vector2 Make(float a, float b, float, float) { return {a, b}; }
  static void Split(Vector2 v, float* out) { out[0] = v.x, out[1] = v.y; }
};
template <>
struct TweenValue<Vector3> {
  static constexpr uint8_t kSize = 3;
  static Vector3 Make(float a, float b, float c, float) { return {a, b, c}; }
  static void Split(Vector3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
};
template <>
struct TweenValue<Color> {
  static constexpr uint8_t kSize = 4;
  static Color Make(float a, float b, float c, float d) { return {a, b, c, d}; }
  static void Split(Color v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
};

using TweenSetter = InlineFunction<void(float, float, float, float)>;
using TweenGetter = InlineFunction<void(float*)>;

template <class F>
bool IsEmptyCallable(const F& f) {
  if constexpr (std::is_same_v<F, std::nullptr_t>) return true;
  else if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) return f == nullptr;
  else if constexpr (requires { typename F::result_type; std::is_constructible_v<bool, const F&>; }) return !f;
  else return false;
}

template <class T, class S>
TweenSetter MakeSetter(S&& set) {
  if (IsEmptyCallable(set)) return {};
  if constexpr (std::is_same_v<std::decay_t<S>, std::nullptr_t>) {
    return {};
  } else {
    return TweenSetter([f = std::forward<S>(set)](float a, float b, float c, float d) mutable {
      f(TweenValue<T>::Make(a, b, c, d));
    });
  }
}

template <class T, class G>
TweenGetter MakeGetter(G&& get) {
  if (IsEmptyCallable(get)) return {};
  return TweenGetter([f = std::forward<G>(get)](float* out) mutable { TweenValue<T>::Split(f(), out); });
}

}  // namespace detail

namespace detail {
template <class E>
struct ValueOf {
  using type = void;
};
template <class E>
  requires std::is_arithmetic_v<E>
struct ValueOf<E> {
  using type = float;
};
template <>
struct ValueOf<Vector2> {
  using type = Vector2;
};
template <>
struct ValueOf<Vector3> {
  using type = Vector3;
};
template <>
struct ValueOf<Color> {
  using type = Color;
};
}  // namespace detail

// The value type a tween to `E` moves (any number is a float); void when it cannot be tweened.
template <class E>
using TweenValueOf = typename detail::ValueOf<std::decay_t<E>>::type;

// A setter takes the tweened value (or is nullptr); a getter returns it.
template <class F, class T>
concept TweenSetterFor = std::is_same_v<std::decay_t<F>, std::nullptr_t> || std::is_invocable_v<std::decay_t<F>&, T>;
template <class F, class T>
concept TweenGetterFor = std::is_invocable_r_v<T, std::decay_t<F>&>;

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

  // A tween from the getter's value (read when the tween starts, after its delay) to `end`,
  // written through the setter every frame. Values: float, Vector2, Vector3, Color.
  template <class G, class S, class E, class T = TweenValueOf<E>>
    requires(!std::is_void_v<T>) && TweenGetterFor<G, T> && TweenSetterFor<S, T>
  Tween To(G&& getter, S&& setter, E end, float duration) {
    return Make<T>(std::forward<G>(getter), std::forward<S>(setter), T(end), duration);
  }
  // A tween of a value only the setter sees (it may be nullptr): a throw-away value or a timer.
  template <class S>
    requires TweenSetterFor<S, float>
  Tween To(float from, float to, float duration, S&& setter) {
    Tween t = MakeTween(1, &to, duration, detail::MakeSetter<float>(std::forward<S>(setter)), {});
    SetStart(t, from);
    return t;
  }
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
    kYoyo = 1 << 13,      // loops alternate (mirrors Cold::loopType for the frame loop)
  };

  using Setter = detail::TweenSetter;
  using Getter = detail::TweenGetter;
  // What a running tween reads every frame. Inside its present loop a frame costs one subtraction,
  // one multiplication, the ease and the setter; a loop end into the next loop (without a step
  // callback) reads only this part too; everything else takes the full path.
  struct Hot {
    double time = 0;     // seconds since creation (or since its start in its sequence), delay included
    double origin = 0;   // the present loop: fraction = (time - origin) * rate, valid once started;
    double rate = 0;     // a loop played back has its end as origin and a negative rate
    double loopEnd = 0;  // the present loop's end, less the boundary margin
    uint16_t flags = 0;
    Ease ease = kDefaultEase;
    uint8_t kind = 0;  // number of floats the value has: 1 float, 2 Vector2, 3 Vector3, 4 Color
    uint32_t slot = 0;
    int32_t loops = 1;      // plays, -1 forever
    int32_t completed = 0;  // loops ended so far
    Handle<Object> link;
    float from[4] = {};
    float to[4] = {};
    Setter setter;
  };
  struct Item {
    double start = 0;
    uint32_t child = kNone;  // kNone: a callback
    bool fired = false;
    TweenCallback fn;
  };
  // The rest, touched on starts, the last loop end, callbacks and handle calls.
  struct Cold {
    uint32_t gen = 0;
    uint32_t parent = kNone;
    float duration = 0;
    float delay = 0;
    LoopType loopType = LoopType::Restart;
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
  const Cold& C(uint32_t s) const { return chunks_[s >> kChunkBits]->cold[s & (kChunkSize - 1)]; }

  // Slots.
  uint32_t Alloc(uint8_t kind, float duration);
  void Release(uint32_t s);
  void Compact();
  Tween MakeTween(uint8_t kind, const float* end, float duration, Setter setter, Getter getter);
  template <class T, class G, class S>
  Tween Make(G&& getter, S&& setter, T end, float duration) {
    float v[4] = {};
    detail::TweenValue<T>::Split(end, v);
    return MakeTween(detail::TweenValue<T>::kSize, v, duration, detail::MakeSetter<T>(std::forward<S>(setter)),
                     detail::MakeGetter<T>(std::forward<G>(getter)));
  }
  void SetStart(const Tween& t, float from);
  uint32_t Resolve(const TweenId& t) const;  // kNone when not active
  bool Alive(uint32_t s, uint32_t gen) const;
  void MarkDead(uint32_t s);
  void KillSlot(uint32_t s, bool complete);

  // Option setters behind the handles.
  void SetDelay(const TweenId& t, float seconds);
  void SetLoops(const TweenId& t, int loops, LoopType type);
  void SetLink(const TweenId& t, Object* owner);
  // The four callbacks a tween or sequence can have, in the order a frame may call them.
  enum class CallbackSlot : uint8_t { Start, Update, StepComplete, Complete };
  void SetCallback(const TweenId& t, CallbackSlot which, TweenCallback fn);
  void SetPaused(const TweenId& t, bool paused);
  void SetEase(const TweenId& t, Ease e);

  // Playback.
  struct LoopPoint {
    int32_t loop = 0;  // loops completed at this time
    bool finished = false;
    double pos = 0;  // seconds into the present loop
  };
  LoopPoint Locate(uint32_t s, double loopDuration) const;
  // A started tween whose time has passed into the next of its loops, no further: moves its
  // window there without touching the cold part. False when the full path must run.
  static bool NextLoop(Hot& h, double time);
  bool Enter(uint32_t s, double time, bool& backward);  // false: nothing to play yet
  void Finish(uint32_t s);
  void Goto(uint32_t s, double time);
  void GotoTween(uint32_t s, double time);
  void GotoSequence(uint32_t s, double time);
  bool TakeStart(uint32_t s, uint32_t gen);  // false when a callback killed it
  static void WriteEased(Hot& h, float eased);
  static void WriteExact(Hot& h, const float* v);
  // Runs one callback of slot s when it has one; Fire also needs the tween alive, and says
  // whether it still is.
  void Call(uint32_t s, TweenCallback Cold::*which, Flag has);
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
  std::vector<Hot*> order_;  // top-level tweens in creation order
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
  if (manager_) manager_->SetCallback(*this, TweenManager::CallbackSlot::Start, std::move(fn));
  return self();
}
template <class Self>
Self TweenOptions<Self>::OnUpdate(TweenCallback fn) const {
  if (manager_) manager_->SetCallback(*this, TweenManager::CallbackSlot::Update, std::move(fn));
  return self();
}
template <class Self>
Self TweenOptions<Self>::OnStepComplete(TweenCallback fn) const {
  if (manager_) manager_->SetCallback(*this, TweenManager::CallbackSlot::StepComplete, std::move(fn));
  return self();
}
template <class Self>
Self TweenOptions<Self>::OnComplete(TweenCallback fn) const {
  if (manager_) manager_->SetCallback(*this, TweenManager::CallbackSlot::Complete, std::move(fn));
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
