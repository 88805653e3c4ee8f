#pragma once
// Easing curves: map the elapsed fraction t of a tween (0 to 1) to the fraction of the change
// applied. Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1; Back and Elastic
// overshoot in between.
#include <cstdint>

namespace platform {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The curve a tween gets when none is named.
constexpr Ease kDefaultEase = Ease::OutQuad;

namespace detail {
float EaseCurve(Ease e, float t);  // the curves that are too long to inline

// The bounce's four arcs, the arc picked by selects rather than jumps: a bouncing tween's
// fraction crosses from arc to arc, which a branch would mispredict.
inline float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  const bool a = t < 1.0f / d, b = t < 2.0f / d, c = t < 2.5f / d;
  const float shift = a ? 0.0f : b ? 1.5f / d : c ? 2.25f / d : 2.625f / d;
  const float lift = a ? 0.0f : b ? 0.75f : c ? 0.9375f : 0.984375f;
  t -= shift;
  return n * t * t + lift;
}
}  // namespace detail

inline float EaseValue(Ease e, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InQuad: return t * t;
    case Ease::OutBounce: return detail::OutBounce(t);
    default: return detail::EaseCurve(e, t);
  }
}

}  // namespace platform
