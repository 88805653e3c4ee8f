/*
 * Builds tweens that write an object's pose, run by the tweens of the object's engine. Moves and
 * scales go through PoseTween, which interpolates the value itself. Rotations and shakes go
 * through DrivenTween, which runs a bare fraction from 0 to 1 and works out the pose from state
 * captured at the start. Both hold the object by handle and check it before each read and write.
 */
#include "platform/scene/TransformTweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/core/Random.h"

namespace platform {

namespace {

// A tween of one pose value of `g`, read and written through a weak handle.
template <class T, class Get, class Set>
Tween PoseTween(GameObject& g, T end, float duration, Get get, Set set) {
  Handle<GameObject> h(&g);
  return g.engine()
      .tweens()
      .To([h, get]() { return h ? get(*h) : T{}; }, [h, set](T v) { if (h) set(*h, v); }, end, duration)
      .SetLink(&g);
}

// A 0-to-1 tween whose state is taken when it starts: `begin` reads the object, `apply` writes
// the pose at the fraction t (exactly 1 at the end).
template <class State, class Begin, class Apply>
Tween DrivenTween(GameObject& g, float duration, std::shared_ptr<State> st, Begin begin, Apply apply) {
  Handle<GameObject> h(&g);
  return g.engine()
      .tweens()
      .To(
          [h, st, begin]() {
            // The getter doubles as the start hook: it fills the state that apply relies on, then
            // reports 0 as the start value.
            if (h) begin(*st, *h);
            return 0.0f;
          },
          [h, st, apply](float t) {
            if (h) apply(*st, *h, t);
          },
          1.0f, duration)
      .SetLink(&g);
}

// Brings a turn into the range above -180 and up to 180. From 350 to 10 the raw change is -340,
// which becomes 20; exactly -180 becomes 180.
float ShortWay(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

Tween RotateTween(GameObject& g, Vector3 end, float duration, bool world) {
  struct State {
    Vector3 start, change;
  };
  return DrivenTween(
      g, duration, std::make_shared<State>(),
      [end, world](State& s, GameObject& o) {
        s.start = world ? o.Rotation().EulerAngles() : o.LocalEulerAngles();
        s.change = {ShortWay(end.x - s.start.x), ShortWay(end.y - s.start.y), ShortWay(end.z - s.start.z)};
      },
      [end, world](State& s, GameObject& o, float t) {
        // At t = 1 the end is used as given, since start + change may be a full turn away or off
        // by rounding: from 350 to 10 the sum is 370.
        Quaternion q = Quaternion::Euler(t == 1.0f ? end : s.start + s.change * t);
        if (world)
          o.SetRotation(q);
        else
          o.localRotation = q;
      });
}

// The offsets a shake passes through, evenly spaced in time, starting and ending at zero.
std::vector<Vector3> ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                               bool fadeOut) {
  // At least two segments, so there is an inner point even at zero vibrato or duration, and PathAt
  // has a pair to blend. Vibrato 10 over 0.5 seconds gives 5 segments and 6 points.
  const int segments = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
  std::vector<Vector3> path(static_cast<size_t>(segments) + 1);
  float angle = Random::Range(0.0f, 360.0f);
  // The first and last points are left at zero, which puts both ends of the shake on the origin
  // pose.
  for (int k = 1; k < segments; ++k) {
    // Each swing heads roughly back across the centre; with randomness 90 it turns by 90 to 270
    // degrees.
    if (k > 1) angle += 180.0f + Random::Range(-randomness, randomness);
    // With 5 segments the inner points fade through 0.8, 0.6, 0.4 and 0.2.
    const float size = fadeOut ? static_cast<float>(segments - k) / static_cast<float>(segments) : 1.0f;
    const float a = angle * kDeg2Rad;
    Vector3 p{std::cos(a) * strength.x, std::sin(a) * strength.y, Random::Range(-1.0f, 1.0f) * strength.z};
    p = p * size;
    // Rounded after the fade, so late offsets under half a unit become zero.
    if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    path[static_cast<size_t>(k)] = p;
  }
  return path;
}

Vector3 PathAt(const std::vector<Vector3>& path, float t) {
  if (t >= 1.0f) return path.back();
  const float x = std::max(t, 0.0f) * static_cast<float>(path.size() - 1);
  // With 6 points, t = 0.5 gives x = 2.5, halfway between points 2 and 3. The cap keeps i + 1 in
  // range if x rounds up to the last index.
  const size_t i = std::min(static_cast<size_t>(x), path.size() - 2);
  return Vector3::Lerp(path[i], path[i + 1], x - static_cast<float>(i));
}

// Shakes one pose value: `read` takes it at the start, `write` sets it from the start and an offset.
template <class Pose, class Read, class Write>
Tween ShakeTween(GameObject& g, float duration, std::vector<Vector3> path, Read read, Write write) {
  struct State {
    Pose origin;
    std::vector<Vector3> path;
  };
  auto st = std::make_shared<State>();
  st->path = std::move(path);
  // Linear keeps the evenly spaced points evenly timed; another ease would bunch the shakes
  // together.
  return DrivenTween(
             g, duration, st, [read](State& s, GameObject& o) { s.origin = read(o); },
             [write](State& s, GameObject& o, float t) { write(o, s.origin, PathAt(s.path, t)); })
      .SetEase(Ease::Linear);
}

}  // namespace

// The world point is converted under the current parent at each write, so the target holds even if
// the parent moves meanwhile.
Tween DOMove(GameObject& g, Vector3 worldEnd, float duration) {
  return PoseTween(
      g, worldEnd, duration, [](GameObject& o) { return o.Position(); },
      [](GameObject& o, Vector3 v) { o.SetPosition(v); });
}

Tween DOLocalMove(GameObject& g, Vector3 end, float duration) {
  return PoseTween(
      g, end, duration, [](GameObject& o) { return o.localPosition; },
      [](GameObject& o, Vector3 v) { o.localPosition = v; });
}

// Only x is read and written, so tweens on the other axes can run alongside.
Tween DOLocalMoveX(GameObject& g, float x, float duration) {
  return PoseTween(
      g, x, duration, [](GameObject& o) { return o.localPosition.x; },
      [](GameObject& o, float v) { o.localPosition.x = v; });
}

Tween DOLocalMoveY(GameObject& g, float y, float duration) {
  return PoseTween(
      g, y, duration, [](GameObject& o) { return o.localPosition.y; },
      [](GameObject& o, float v) { o.localPosition.y = v; });
}

Tween DOLocalMoveZ(GameObject& g, float z, float duration) {
  return PoseTween(
      g, z, duration, [](GameObject& o) { return o.localPosition.z; },
      [](GameObject& o, float v) { o.localPosition.z = v; });
}

Tween DORotate(GameObject& g, Vector3 worldEulerEnd, float duration) {
  return RotateTween(g, worldEulerEnd, duration, true);
}

Tween DOLocalRotate(GameObject& g, Vector3 eulerEnd, float duration) {
  return RotateTween(g, eulerEnd, duration, false);
}

Tween DOScale(GameObject& g, Vector3 end, float duration) {
  return PoseTween(
      g, end, duration, [](GameObject& o) { return o.localScale; },
      [](GameObject& o, Vector3 v) { o.localScale = v; });
}

Tween DOScale(GameObject& g, float end, float duration) { return DOScale(g, Vector3{end, end, end}, duration); }

// Offsets add to the local position, so under a scaled or turned parent the shake scales and turns
// too.
Tween DOShakePosition(GameObject& g, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  return ShakeTween<Vector3>(
      g, duration, ShakePath(duration, strength, vibrato, randomness, snapping, fadeOut),
      [](GameObject& o) { return o.localPosition; },
      [](GameObject& o, Vector3 origin, Vector3 offset) { o.localPosition = origin + offset; });
}

Tween DOShakePosition(GameObject& g, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  return DOShakePosition(g, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}

// The offset multiplies on the right, so the object shakes about its own axes.
Tween DOShakeRotation(GameObject& g, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeTween<Quaternion>(
      g, duration, ShakePath(duration, strength, vibrato, randomness, false, fadeOut),
      [](GameObject& o) { return o.localRotation; },
      [](GameObject& o, Quaternion origin, Vector3 offset) { o.localRotation = origin * Quaternion::Euler(offset); });
}

Tween DOShakeRotation(GameObject& g, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return DOShakeRotation(g, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

}  // namespace platform
