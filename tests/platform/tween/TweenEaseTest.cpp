// Every ease against its curve: exact endpoints and a known inner point.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using platform::Ease;
using platform::EaseValue;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float t;
  float expected;
};

// Most InOut rows use 0.25 or 0.75, since at 0.5 a symmetric curve gives 0.5 whatever its shape.
// InOutCubic at 0.75 is 1 - (2 * 0.25)^3 / 2 = 0.9375, and InExpo at 0.5 is 2^-5 = 0.03125.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.3f, 0.3f},
    {Ease::InSine, "InSine", 0.5f, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
    {Ease::InQuad, "InQuad", 0.5f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.5f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.25f, 0.125f},
    {Ease::InCubic, "InCubic", 0.5f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.5f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.75f, 0.9375f},
    {Ease::InQuart, "InQuart", 0.5f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.5f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.25f, 0.03125f},
    {Ease::InQuint, "InQuint", 0.5f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.5f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.75f, 1.0f - 0.015625f},
    {Ease::InExpo, "InExpo", 0.5f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.5f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.25f, 0.015625f},
    {Ease::InCirc, "InCirc", 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", 0.25f, (1.0f - std::sqrt(0.75f)) / 2.0f},
    {Ease::InBack, "InBack", 0.5f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.5f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f, 0.5f},
    {Ease::InElastic, "InElastic", 0.5f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.5f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f, 0.5f},
    {Ease::InBounce, "InBounce", 0.5f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.5f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.25f, 0.1171875f},
};

TEST(TweenEaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsKnownPoint) {
  // Relies on the enumerators counting up from 0 with InOutBounce last. An ease added before it
  // without a row here stops the build.
  static_assert(std::size(kCases) == static_cast<size_t>(Ease::InOutBounce) + 1, "one case per ease");
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Compared exactly, because some formulas miss their endpoints: 2^(10t - 10) gives 2^-10 at t
    // = 0, not 0.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);  // clamped outside the tween's time
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    // A tolerance is needed here, as square roots, sines and the rounded constants of the Back
    // rows are not exact.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f);
  }
}

// Checks in(t) = 1 - out(1 - t). For the quadratic pair at t = 0.25, in gives 0.0625 and out(0.75)
// gives 0.9375, which add up to 1.
TEST(TweenEaseTest, InAndOutCurvesMirrorEachOther) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
                           {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
                           {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},
                           {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
  // t goes from 0.05 to about 0.95 in tenths, so the endpoints, already checked exactly above, are
  // left out.
  for (auto& p : pairs)
    for (float t = 0.05f; t < 1.0f; t += 0.1f)
      EXPECT_NEAR(EaseValue(p[0], t), 1.0f - EaseValue(p[1], 1.0f - t), 1e-5f) << static_cast<int>(p[0]) << " " << t;
}

}  // namespace
