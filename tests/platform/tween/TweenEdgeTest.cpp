// Tweens at their edges: callbacks that replace themselves or kill their tween from the setter,
// and times no clock can reach.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "tests/platform/tween/TweenFixture.h"

using platform::Component;
using platform::LoopType;
using platform::Tween;

namespace {

class TweenEdgeTest : public TweenFixture {
 protected:
  void SetUp() override { platform::Log::ClearCaptured(); }
  float value = 0;
};

// A callback holding enough state to live on the heap, which clearing or replacing it frees.
TEST_F(TweenEdgeTest, ACallbackMayReplaceOrClearItselfWhileItRuns) {
  int firstRuns = 0, secondRuns = 0;
  std::string seen;
  Tween t = tweens.To(0.0f, 1.0f, 0.1f, [this](float v) { value = v; }).SetLoops(-1);
  const std::string memo(64, 'm');
  t.OnStepComplete([&, t, memo] {
    ++firstRuns;
    t.OnStepComplete([&, t, memo] {
      ++secondRuns;
      t.OnStepComplete(nullptr);
      seen = memo;  // the running callback's own capture, after it cleared itself
    });
    seen = memo;
  });
  engine.Advance(1.0);
  EXPECT_EQ(firstRuns, 1);
  EXPECT_EQ(secondRuns, 1);
  EXPECT_EQ(seen, memo);
  EXPECT_TRUE(t.IsActive());
}

// The setter ends the tween: by killing it, or by destroying what it is linked to (a slider tween
// whose value listener closes its panel). Nothing of it runs after that write.
TEST_F(TweenEdgeTest, NothingRunsAfterTheSetterEndsItsOwnTween) {
  for (bool destroyOwner : {false, true}) {
    SCOPED_TRACE(destroyOwner ? "the setter destroys the linked owner" : "the setter kills the tween");
    platform::GameObject* panel = engine.CreateObject("Panel");
    int writes = 0, updates = 0, completes = 0;
    Tween t;
    t = tweens.To(0.0f, 1.0f, 1.0f, [&](float) {
                if (++writes == 3) destroyOwner ? engine.Destroy(panel) : t.Kill();
              })
            .SetLink(panel)
            .OnUpdate([&] { ++updates; })
            .OnComplete([&] { ++completes; });
    Frames(10);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsActive());
    if (!destroyOwner) engine.Destroy(panel);
  }
}

TEST_F(TweenEdgeTest, AnEndlessDelayOrDurationIsRefused) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  int completes = 0;
  Tween delayed = tweens.To(0.0f, 1.0f, 0.5f, [this](float v) { value = v; }).SetDelay(kInf).OnComplete([&] {
    ++completes;
  });
  EXPECT_EQ(platform::Log::CountCaptured("delay that is not a finite number"), 1);
  delayed.Kill(true);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(value, 1.0f);
  Tween endless = tweens.Timer(kInf).OnComplete([&] { ++completes; });
  EXPECT_EQ(platform::Log::CountCaptured("endless duration"), 1);
  Frames(1);
  EXPECT_EQ(completes, 2) << "it counts as a duration of 0";
  EXPECT_FALSE(endless.IsActive());
}

// However many loop ends one update passes, it reports one; Kill(true) reports one and ends.
TEST_F(TweenEdgeTest, ALoopEndsAtMostOnceAnUpdate) {
  struct Case {
    const char* what;
    float duration;
    int loops;
  };
  for (Case c : {Case{"tenth-second loops in a one-second frame", 0.1f, 50},
                 Case{"a vanishing duration, looping forever", 1e-30f, -1},
                 Case{"a nanosecond, the largest loop count", 1e-9f, INT_MAX}}) {
    SCOPED_TRACE(c.what);
    int steps = 0, completes = 0;
    Tween t = tweens.Timer(c.duration).SetLoops(c.loops).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      ++completes;
    });
    engine.Step(1.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_GE(t.CompletedLoops(), c.loops == 50 ? 10 : 1);
    t.Kill(true);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
  }
}

}  // namespace

namespace {

// A loop end without a step callback takes the frame loop's short way; with one, the full way.
// Both must write the same values on the same frames.
TEST_F(TweenEdgeTest, LoopEndsTheShortWayWriteWhatTheFullWayWrites) {
  for (LoopType type : {LoopType::Yoyo, LoopType::Restart}) {
    SCOPED_TRACE(type == LoopType::Yoyo ? "yoyo" : "restart");
    float quick = 0, full = 0;
    int steps = 0;
    Tween a = tweens.To(0.0f, 1.0f, 0.3f, [&](float v) { quick = v; }).SetLoops(7, type).SetEase(platform::Ease::OutBounce);
    Tween b = tweens.To(0.0f, 1.0f, 0.3f, [&](float v) { full = v; })
                  .SetLoops(7, type)
                  .SetEase(platform::Ease::OutBounce)
                  .OnStepComplete([&] { ++steps; });
    for (int frame = 0; frame < 150; ++frame) {
      Frames(1);
      ASSERT_NEAR(quick, full, 1e-5f) << "frame " << frame;
      ASSERT_EQ(a.CompletedLoops(), b.CompletedLoops()) << "frame " << frame;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(quick, full) << "both end exactly";
    EXPECT_FALSE(a.IsActive());
  }
}

}  // namespace
