// Tweens of scene objects: moves, turns, scales and shakes, each tied to its object's life.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/tween/TweenFixture.h"
#include "platform/core/Random.h"
#include "platform/scene/TransformTweens.h"

using platform::DOLocalMove;
using platform::DOLocalMoveX;
using platform::DOLocalRotate;
using platform::DOMove;
using platform::DORotate;
using platform::DOScale;
using platform::DOShakePosition;
using platform::DOShakeRotation;
using platform::Destroy;
using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Quaternion;
using platform::Tween;
using platform::Vector3;
namespace Random = platform::Random;

namespace {

// Runs transform tweens on a small parent and child pair and compares the resulting pose with
// values worked out by hand. A test sets a starting pose, starts a tween, moves the inherited
// engine's clock forward and reads the transform back. Checks halfway use linear easing where an
// exact midpoint matters, and advances often overshoot the duration to show that a tween stops on
// its end value. The shake tests also depend on the global random seed, so they set it before
// starting a shake.
class TweenTransformTest : public TweenFixture {
 protected:
  GameObject* parent = engine.CreateObject("Parent");
  // The box hangs under the parent, so world and local values differ as soon as the parent is
  // moved or turned.
  GameObject* box = parent->CreateChild("Box");
};

// Compares per axis, so the tolerance bounds each component and not the distance.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TweenTransformTest, MovesReachTheirEndsInWorldAndLocalSpace) {
  parent->localPosition = {10, 0, 0};
  box->localPosition = {1, 2, 3};
  DOMove(*box, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
  engine.Advance(0.5);
  // The box starts at world {11, 2, 3}, the parent's {10, 0, 0} plus its own {1, 2, 3}; halfway to
  // {20, 4, 0} is {15.5, 3, 1.5}.
  ExpectNear(box->Position(), {15.5f, 3, 1.5f});
  engine.Advance(0.6);
  ExpectNear(box->Position(), {20, 4, 0});
  ExpectNear(box->localPosition, {10, 4, 0});

  DOLocalMoveX(*box, 960, 0.2f);
  engine.Advance(0.3);
  // Only x was tweened; y and z must keep the 4 and 0 left by the world move.
  EXPECT_EQ(box->localPosition, (Vector3{960, 4, 0}));
  DOLocalMove(*box, {1, 1, 1}, 0.2f);
  engine.Advance(0.3);
  EXPECT_EQ(box->localPosition, (Vector3{1, 1, 1}));
}

TEST_F(TweenTransformTest, ScaleThereAndBackAsTheMusclePanelDoes) {
  int done = 0;
  box->localScale = Vector3::One();
  // Each loop lasts 0.5 s: 1 to 1.2, then back to 1. Completion must fire once, after the second
  // loop.
  DOScale(*box, 1.2f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
  engine.Advance(0.5);
  ExpectNear(box->localScale, {1.2f, 1.2f, 1.2f});
  EXPECT_EQ(done, 0);
  engine.Advance(0.5);
  EXPECT_EQ(box->localScale, Vector3::One());
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTransformTest, RotationTurnsTheShortWayRound) {
  parent->SetLocalEulerAngles({0, 90, 0});
  box->SetRotation(Quaternion::Euler(0, 350, 0));
  // From 350 to 10 degrees is 20 the short way, so halfway is 0; the long way would pass 180. The
  // parent's 90 degree turn must not affect a world rotation.
  DORotate(*box, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  engine.Advance(0.5);
  EXPECT_LT(Quaternion::Angle(box->Rotation(), Quaternion::Euler(0, 0, 0)), 0.05f);
  engine.Advance(0.6);
  EXPECT_LT(Quaternion::Angle(box->Rotation(), Quaternion::Euler(0, 10, 0)), 0.05f);

  box->localRotation = Quaternion::Identity();
  DOLocalRotate(*box, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);  // -90 is the short way to 270
  engine.Advance(0.5);
  EXPECT_LT(Quaternion::Angle(box->localRotation, Quaternion::Euler(0, 0, -45)), 0.05f);
  engine.Advance(0.6);
  EXPECT_EQ(box->localRotation, Quaternion::Euler(0, 0, 270));
}

TEST_F(TweenTransformTest, HelpersDieWithTheirObject) {
  Tween move = DOLocalMove(*box, {5, 5, 5}, 1.0f);
  Tween shake = DOShakePosition(*parent, 1.0f, 10.0f);
  Frames(10);
  // Both tweens must go inactive at once, before another frame runs: the shake's target is
  // destroyed directly, the move's target as its child.
  Destroy(parent);  // takes the child with it
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(shake.IsActive());
  Frames(60);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTransformTest, ShakeStaysWithinItsStrengthFadesAndEndsWhereItStarted) {
  box->localPosition = {100, 50, 0};
  Random::Seed(7);
  DOShakePosition(*box, 1.0f, Vector3{10, 10, 0}, 10, 180);
  float early = 0, late = 0;  // the largest offsets in the first and the last third
  for (int frame = 1; frame < 60; ++frame) {
    Frames(1);
    const float off = Vector3::Distance(box->localPosition, {100, 50, 0});
    // The limit is on the whole offset: 10 on both x and y together would be about 14.1 and fail.
    EXPECT_LE(off, 10.0f + 1e-3f);
    EXPECT_EQ(box->localPosition.z, 0.0f);
    if (frame <= 20) early = std::max(early, off);
    if (frame > 40) late = std::max(late, off);
  }
  EXPECT_GT(early, 3.0f);
  EXPECT_LT(late, early);  // fading out
  Frames(1);
  EXPECT_EQ(box->localPosition, (Vector3{100, 50, 0}));
}

TEST_F(TweenTransformTest, ShakeIsTheSameForTheSameSeed) {
  auto run = [&](uint64_t seed) {
    // Both runs must start from the same pose and seed, or their paths could not be compared.
    box->localRotation = Quaternion::Identity();
    Random::Seed(seed);
    DOShakeRotation(*box, 0.5f, 30.0f);
    std::vector<float> path;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      path.push_back(box->localRotation.x);
      path.push_back(box->localRotation.y);
    }
    EXPECT_EQ(box->localRotation, Quaternion::Identity());
    return path;
  };
  const auto a = run(42), b = run(42), c = run(43);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
