// Tween timing on the simulated clock: eases, delays, loops, overlap order, links, kills.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "TweenFixture.h"

using platform::Color;
using platform::Component;
using platform::Destroy;
using platform::Ease;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
using platform::LoopType;
using platform::Tween;
using platform::Vector2;
using platform::Vector3;

namespace {

class TweenTest : public TweenFixture {
 protected:
  float value = 0.0f;
  int writes = 0;

  // Sets no ease, so the manager's default applies unless the test chains SetEase. writes counts
  // the setter calls, which lets a test tell a tween that stopped from one that repeats the same
  // value.
  Tween FloatTo(float end, float duration) {
    return tweens.To([this] { return value; },
                     [this](float v) {
                       value = v;
                       ++writes;
                     },
                     end, duration);
  }
};

TEST_F(TweenTest, DefaultEaseIsQuadraticOutAndGivesThreeQuartersAtHalfTime) {
  value = 2.0f;
  FloatTo(10.0f, 1.0f);
  engine.Step(0.5f);
  EXPECT_EQ(value, 8.0f);  // 2 + 8 * 0.75
  EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);

  // The first tween keeps the ease it was made with. The new one gives 4 * 0.5 = 2 after half its
  // time.
  tweens.SetDefaultEase(Ease::Linear);  // for tweens made from now on
  float linear = 0;
  tweens.To(0.0f, 4.0f, 1.0f, [&](float v) { linear = v; });
  engine.Step(0.5f);
  EXPECT_EQ(linear, 2.0f);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, FadeOfPointThreeSecondsOnSixtiethClockEndsOnFrameEighteen) {
  int completed = 0;
  Color shown = Color::Clear();
  Color black = Color::Black();
  // The getter hands out black with alpha 0, so only the alpha moves and red stays 0 throughout.
  black.a = 0;
  tweens
      .To([&] { return black; }, [&](Color c) { shown = c; }, Color::Black(), 0.3f)
      .OnComplete([&] { ++completed; });
  for (int frame = 1; frame <= 17; ++frame) {
    Frames(1);
    // 0.3 s is 18 frames, so frame n stands at n/18. Frame 17 gives 1 - (1/18)^2 = 1 - 1/324,
    // still short of the end.
    const float t = static_cast<float>(frame) / 18.0f;
    EXPECT_NEAR(shown.a, 1.0f - (1.0f - t) * (1.0f - t), 1e-5f) << "frame " << frame;
    EXPECT_EQ(shown.r, 0.0f);
  }
  EXPECT_EQ(completed, 0);
  EXPECT_NEAR(shown.a, 1.0f - 1.0f / 324.0f, 1e-5f);
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(shown.a, 1.0f);
  // More frames after the end must not fire the completion again.
  Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ValuesLandExactlyOnTheEndValue) {
  // In floats, start + (end - start) can miss the end value by a rounding step, so the last write
  // has to be the end value itself.
  value = 0.1f;
  FloatTo(0.7f, 0.35f).SetEase(Ease::InOutSine);
  engine.Advance(1.0);
  EXPECT_EQ(value, 0.7f);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEndsAndFiresOnStartThen) {
  int startFrame = 0, completeFrame = 0, frame = 0;
  Tween t = FloatTo(1.0f, 0.3f)
                .SetEase(Ease::Linear)
                .SetDelay(0.5f)
                .OnStart([&] { startFrame = frame; })
                .OnComplete([&] { completeFrame = frame; });
  // The callbacks capture frame by reference, so it has to be set before the engine steps.
  for (frame = 1; frame <= 60; ++frame) {
    if (frame == 10) value = 0.4f;  // changed during the delay: the tween starts from here
    Frames(1);
    // The last frame of the delay: nothing is written, the tween counts as playing, and its
    // elapsed time leaves the delay out.
    if (frame == 29) {
      EXPECT_EQ(writes, 0);
      EXPECT_TRUE(t.IsPlaying());
      EXPECT_EQ(t.Elapsed(), 0.0f);
    }
    if (frame == 30) {
      EXPECT_NEAR(value, 0.4f, 1e-4f);
    }
    // 9 of the 18 frames after the delay, so half of the way from 0.4 to 1.
    if (frame == 39) {
      EXPECT_NEAR(value, 0.4f + 0.6f * 0.5f, 1e-4f);
    }
  }
  EXPECT_EQ(startFrame, 30);
  // 30 frames of delay plus 18 for 0.3 s.
  EXPECT_EQ(completeFrame, 48);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, RestartLoopsFireStepCompleteAtEveryLoopEnd) {
  std::vector<int> stepFrames;
  int frame = 0, completeFrame = 0;
  Tween t = FloatTo(1.0f, 0.5f)
                .SetEase(Ease::Linear)
                .SetLoops(3, LoopType::Restart)
                .OnStepComplete([&] { stepFrames.push_back(frame); })
                .OnComplete([&] { completeFrame = frame; });
  for (frame = 1; frame <= 100; ++frame) {
    Frames(1);
    if (frame == 45) {
      EXPECT_NEAR(value, 0.5f, 1e-5f);  // halfway through the second loop, from the start again
      EXPECT_EQ(t.CompletedLoops(), 1);
      // Elapsed adds up over the loops: 0.5 s for the first and 0.25 s of the second.
      EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-5f);
    }
  }
  // The last loop end fires the step callback as well as the completion.
  EXPECT_EQ(stepFrames, (std::vector<int>{30, 60, 90}));
  EXPECT_EQ(completeFrame, 90);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackWithTheEaseReversed) {
  int steps = 0, completed = 0;
  FloatTo(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completed; });
  Frames(20);  // two thirds of the way there
  // The default ease at 2/3 gives 1 - (1/3)^2 = 8/9.
  EXPECT_NEAR(value, 1.0f - 1.0f / 9.0f, 1e-5f);
  Frames(30);  // two thirds of the way back: the reversed ease at 1/3
  // The way back retraces the same curve: at 1/3 it gives 1 - (2/3)^2 = 5/9.
  EXPECT_NEAR(value, 1.0f - 4.0f / 9.0f, 1e-5f);
  EXPECT_EQ(steps, 1);
  Frames(10);
  EXPECT_EQ(value, 0.0f);  // an even count ends where it started
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteUntilKilledWithCompletion) {
  int steps = 0, completed = 0;
  Tween t = FloatTo(6.0f, 0.25f)
                .SetEase(Ease::Linear)
                .SetLoops(-1)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { ++completed; });
  // Changed after the tween was made but before its first frame. The start value is read on that
  // frame, so each loop runs from 1 to 6.
  value = 1.0f;
  engine.Advance(10.0);
  EXPECT_TRUE(t.IsActive());
  // 10 s hold 40 loops of 0.25 s.
  EXPECT_EQ(steps, 40);
  EXPECT_EQ(completed, 0);
  Frames(3);
  // 3 of a loop's 15 frames are a fifth of the way: 1 + 5 * 0.2 = 2.
  EXPECT_NEAR(value, 1.0f + 5.0f * 0.2f, 1e-4f);
  // Finishing an endless tween ends the current loop, which adds one step, then completes and
  // writes the end value.
  t.Kill(true);
  EXPECT_EQ(value, 6.0f);
  EXPECT_EQ(steps, 41);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, WhenTwoTweensWriteOneValueTheLaterCreatedWins) {
  auto write = [this](float v) { value = v; };
  Tween up = tweens.To(0.0f, 10.0f, 1.0f, write).SetEase(Ease::Linear);
  tweens.To(0.0f, -10.0f, 1.0f, write).SetEase(Ease::Linear);
  Frames(6);
  // After 0.1 s the first tween writes 1 and the second overwrites it with -1 in the same frame.
  EXPECT_NEAR(value, -1.0f, 1e-5f);
  up.Kill();
  tweens.To(0.0f, 20.0f, 0.5f, write).SetEase(Ease::Linear);  // created last: now it writes last
  Frames(6);
  // 0.1 s of 0.5 s on the way to 20 gives 4.
  EXPECT_NEAR(value, 4.0f, 1e-5f);
  engine.Advance(2.0);
  // The newest tween ends after 0.5 s, but the one heading for -10 still has time left and then
  // writes alone.
  EXPECT_EQ(value, -10.0f);  // ended last
}

TEST_F(TweenTest, ASecondChangeStartsFromTheShownValueAndTheLaterOneLeavesItsEnd) {
  // A counter: 0 -> 100 in 1 s; at 0.5 s a new target of 50 starts from what is shown.
  FloatTo(100.0f, 1.0f);
  engine.Advance(0.5);
  EXPECT_NEAR(value, 75.0f, 1e-3f);
  Tween second = FloatTo(50.0f, 1.0f);
  Frames(1);  // the first writes, then the second starts from that
  // The first tween is at 31/60 with 29/60 left, so it shows about 76.64.
  const float shown = 100.0f * (1.0f - (29.0f / 60.0f) * (29.0f / 60.0f));
  // The second starts from that 76.64, not from the 75 seen when it was made. One frame towards 50
  // brings it to about 75.76.
  EXPECT_NEAR(value, shown + (50.0f - shown) * (1.0f - (59.0f / 60.0f) * (59.0f / 60.0f)), 1e-3f);
  engine.Advance(0.6);  // the first one has ended meanwhile; the second writes after it
  EXPECT_TRUE(second.IsActive());
  EXPECT_LT(value, 75.0f);
  engine.Advance(0.5);
  EXPECT_EQ(value, 50.0f);
}

TEST_F(TweenTest, TweensCreatedByACallbackStartOnTheNextFrame) {
  float other = 0.0f;
  int otherWrites = 0;
  FloatTo(1.0f, 1.0f).OnStart([&] {
    tweens.To(0.0f, 1.0f, 1.0f, [&](float v) {
      other = v;
      ++otherWrites;
    });
  });
  Frames(1);
  // The new tween exists after the first frame but has not been updated: tweens made during an
  // update wait for the next one.
  EXPECT_EQ(otherWrites, 0);
  Frames(1);
  EXPECT_EQ(otherWrites, 1);
  EXPECT_NEAR(other, 1.0f - (1.0f - kFrame) * (1.0f - kFrame), 1e-6f);
}

TEST_F(TweenTest, EachStepStartsTheNextFromItsCompletion) {
  // Three 0.1 s timers chained: each starts the frame after the previous one ends.
  std::vector<long> ends;
  // The function captures itself by reference, so it has to outlive the timers. left is captured
  // by value because each call's parameter is gone when its timer ends.
  std::function<void(int)> chain = [&](int left) {
    tweens.Timer(0.1f).OnComplete([&, left] {
      ends.push_back(engine.time().frameCount);
      if (left > 1) chain(left - 1);
    });
  };
  chain(3);
  Frames(30);
  // 0.1 s is 6 frames. The timer made on frame 6 counts from frame 7 and ends on frame 12.
  EXPECT_EQ(ends, (std::vector<long>{6, 12, 18}));
}

TEST_F(TweenTest, CallbacksThatMakeManyTweensDoNotDisturbTheRunningOnes) {
  std::vector<float> many(3000, 0.0f);
  int completed = 0;
  FloatTo(1.0f, 0.1f).SetEase(Ease::Linear).OnUpdate([&] {
    // Makes the batch once. On the first frame writes is 1 when this runs; the second tween then
    // raises it to 2, so the later updates return here.
    if (many[0] != 0.0f || writes != 1) return;
    for (float& m : many) tweens.To(0.0f, 1.0f, 0.5f, [&m](float v) { m = v; }).SetEase(Ease::Linear);
  });
  // Comes after the tween that adds 3000 others in mid-update, and must still run and complete
  // once.
  FloatTo(2.0f, 0.1f).OnComplete([&] { ++completed; });
  Frames(1);
  // None of the new tweens has moved in the frame that made them.
  EXPECT_EQ(many[2999], 0.0f);
  engine.Advance(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(many[0], 1.0f);
  EXPECT_EQ(many[2999], 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, LinkedTweenDiesSilentlyWithItsOwner) {
  GameObject* owner = engine.CreateObject("Owner");
  int updates = 0, completed = 0;
  Tween t = FloatTo(1.0f, 0.5f).SetLink(owner).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
  Frames(10);
  EXPECT_EQ(updates, 10);
  const float before = value;
  Destroy(owner);
  // The tween is dead as soon as Destroy returns, before another frame runs.
  EXPECT_FALSE(t.IsActive());
  engine.Advance(1.0);
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(value, before);
}

TEST_F(TweenTest, OwnerDestroyedByTheTweensOwnUpdateStopsItsCompletion) {
  GameObject* owner = engine.CreateObject("Owner");
  int completed = 0;
  // A handle turns false once its object is destroyed, so the test can ask about the owner without
  // touching a dead pointer.
  Handle<GameObject> h(owner);
  FloatTo(1.0f, 0.1f).SetLink(owner).OnUpdate([&] {
    // True on the last write alone, because the tween lands exactly on its end value. The update
    // callback runs before the completion, so destroying the owner here comes in time to prevent
    // it.
    if (value == 1.0f) Destroy(h.get());
  }).OnComplete([&] { ++completed; });
  engine.Advance(0.5);
  EXPECT_FALSE(h);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ASceneLoadEndsTheTweensLinkedToItsObjectsOnly) {
  float scene = 0, kept = 0;
  engine.RegisterScene("Hub", [&](Engine& e) {
    GameObject* panel = e.CreateObject("Panel");
    e.tweens().To(0.0f, 1.0f, 1.0f, [&](float v) { scene = v; }).SetLink(panel);
  });
  engine.RegisterScene("Map", [](Engine&) {});
  engine.LoadSceneNow("Hub");
  // Has no link, so it outlives the scene change that ends the panel's tween.
  tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { kept = v; }).SetEase(Ease::Linear);
  Frames(30);
  engine.LoadScene("Map");
  Frames(1);  // the load happens at the end of this frame
  const float atLoad = scene;
  EXPECT_LT(atLoad, 1.0f);
  // 30 + 1 + 29 frames make the full second, so the unlinked tween ends exactly at 1.
  Frames(29);
  EXPECT_EQ(scene, atLoad);
  EXPECT_EQ(kept, 1.0f);
}

TEST_F(TweenTest, TweenLinkedToAComponentDiesWithIt) {
  GameObject* g = engine.CreateObject("Holder");
  struct Marker : Component {};
  Marker* m = g->AddComponent<Marker>();
  Tween t = FloatTo(1.0f, 1.0f).SetLink(m);
  Frames(2);
  // Destroys the component alone; its object remains, so the link is to the component and not to
  // what holds it.
  engine.Destroy(m);
  Frames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(writes, 2);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndKillWithCompleteJumpsToTheEnd) {
  int completedA = 0, completedB = 0, startedB = 0, stepsB = 0;
  Tween a = FloatTo(1.0f, 1.0f).OnComplete([&] { ++completedA; });
  float b = 5.0f;
  Tween tb = tweens.To([&] { return b; }, [&](float v) { b = v; }, 9.0f, 1.0f)
                 .SetDelay(2.0f)
                 .OnStart([&] { ++startedB; })
                 .OnStepComplete([&] { ++stepsB; })
                 .OnComplete([&] { ++completedB; });
  Frames(30);
  const float mid = value;
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  // The rest of the delay is skipped. Start, step and completion each fire once, as if the tween
  // had run, and b jumps from 5 to 9.
  tb.Kill(true);  // still in its delay
  EXPECT_EQ(b, 9.0f);
  EXPECT_EQ(startedB, 1);
  EXPECT_EQ(stepsB, 1);
  EXPECT_EQ(completedB, 1);
  engine.Advance(3.0);
  EXPECT_EQ(value, mid);
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(completedB, 1);
  a.Kill(true);  // a handle to a dead tween does nothing
  EXPECT_EQ(completedA, 0);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
  int completed = 0;
  // Exists empty first so that the callback can capture it; the assignment fills it before any
  // frame runs.
  Tween t;
  t = FloatTo(1.0f, 1.0f).OnUpdate([&] {
    if (writes == 5) t.Kill();
  }).OnComplete([&] { ++completed; });
  engine.Advance(2.0);
  EXPECT_EQ(writes, 5);
  EXPECT_EQ(completed, 0);

  // writes is reset so that the second round reaches its fifth write on its own fifth frame.
  writes = 0;
  value = 0.0f;
  t = FloatTo(1.0f, 1.0f).OnUpdate([&] {
    if (writes == 5) t.Kill(true);
  }).OnComplete([&] {
    ++completed;
    // By the time the completion runs, the tween already counts as ended, even when it was killed
    // from its own update callback.
    EXPECT_FALSE(t.IsActive());
  });
  Frames(5);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(completed, 1);
  engine.Advance(2.0);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillTweensOfKillsOnlyThatOwnersTweens) {
  GameObject* a = engine.CreateObject("A");
  GameObject* b = engine.CreateObject("B");
  float x = 0, y = 0, z = 0;
  int completed = 0;
  tweens.To(0.0f, 1.0f, 1.0f, [&](float v) { x = v; }).SetLink(a).OnComplete([&] { ++completed; });
  tweens.To(0.0f, 2.0f, 1.0f, [&](float v) { y = v; }).SetLink(a).OnComplete([&] { ++completed; });
  Tween other = tweens.To(0.0f, 3.0f, 1.0f, [&](float v) { z = v; }).SetLink(b);
  Frames(6);
  // With true, both tweens of a jump to their ends and complete. Those of b are untouched, and the
  // later call without the flag just stops them.
  tweens.KillTweensOf(a, true);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 2.0f);
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(other.IsActive());
  tweens.KillTweensOf(b);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllStopsEverythingWithoutCallbacks) {
  int completed = 0;
  // All five move the same value; what matters is that none of them completes after KillAll.
  for (int i = 0; i < 5; ++i) FloatTo(1.0f, 1.0f).OnComplete([&] { ++completed; });
  Frames(2);
  tweens.KillAll();
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  engine.Advance(2.0);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, PausedTweenHoldsItsTime) {
  Tween t = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(15);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // The paused second is not made up for later: 15 frames before and 15 after the pause add up to
  // half of the way.
  engine.Advance(1.0);
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  t.Play();
  Frames(15);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, VectorTweensMoveEveryComponent) {
  Vector3 p{1, 1, 1};
  Vector2 q{0, 10};
  tweens.To([&] { return p; }, [&](Vector3 v) { p = v; }, Vector3{3, 5, -1}, 1.0f).SetEase(Ease::Linear);
  tweens.To([&] { return q; }, [&](Vector2 v) { q = v; }, Vector2{4, 0}, 1.0f).SetEase(Ease::Linear);
  engine.Step(0.5f);
  // Halves such as (1 + 5) / 2 = 3 are exact in floats, so the vectors can be compared with ==.
  EXPECT_EQ(p, (Vector3{2, 3, 0}));
  EXPECT_EQ(q, (Vector2{2, 5}));
}

TEST_F(TweenTest, ThrowAwayValueAndTimer) {
  // Starts at -1 so that a write of 1 shows, although the tween itself never changes its value.
  float seen = -1;
  int done = 0;
  tweens.To(1.0f, 1.0f, 2.0f, [&](float v) { seen = v; });  // a value from 1 to 1: shown at once
  Tween timer = tweens.Timer(1.0f).OnComplete([&] { ++done; });
  Frames(1);
  EXPECT_EQ(seen, 1.0f);
  // Together with the frame above this is just over 1 s, enough for the timer to end.
  engine.Advance(1.0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(timer.IsActive());
}

TEST_F(TweenTest, SettersAndGettersOfAnySizeOrKind) {
  // Sixteen floats captured by value make each lambda large, so the tween has to keep callables of
  // more than a few bytes. The setter adds its own copy of big[15], which shows that the capture
  // arrived whole.
  std::array<float, 16> big{};
  big[15] = 2.0f;
  float out = 0, fromStd = 0;
  tweens.To([big] { return big[15]; }, [big, &out](float v) { out = v + big[15]; }, 4.0f, 1.0f)
      .SetEase(Ease::Linear);
  std::function<void(float)> stdSetter = [&](float v) { fromStd = v; };
  // Calling an empty std::function throws. A tween given one must skip the write and keep running.
  std::function<void(float)> empty;
  tweens.To(0.0f, 8.0f, 1.0f, stdSetter).SetEase(Ease::Linear);
  Tween silent = tweens.To(0.0f, 1.0f, 1.0f, empty);
  engine.Step(0.5f);
  EXPECT_EQ(out, 5.0f);  // from 2 to 4 at half time, plus the captured 2
  EXPECT_EQ(fromStd, 4.0f);
  EXPECT_TRUE(silent.IsActive());
  tweens.KillAll();
}

TEST_F(TweenTest, EmptyHandlesAndZeroDurationsAreHarmless) {
  Tween none;
  // A handle without a tween ignores the calls and still returns something to chain on.
  none.SetEase(Ease::Linear).SetDelay(1).Kill(true);
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.Elapsed(), 0.0f);
  int completed = 0;
  // A duration of 0 needs no special care from the caller: the first frame writes the end value
  // and completes.
  FloatTo(3.0f, 0.0f).OnComplete([&] { ++completed; });
  Frames(1);
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ReclaimedSlotsDoNotReviveOldHandles) {
  Tween old = FloatTo(1.0f, 0.1f);
  engine.Advance(0.2);
  EXPECT_FALSE(old.IsActive());
  Tween fresh = FloatTo(2.0f, 1.0f);  // likely the same slot
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old.IsActive());
  // Whether or not the storage is reused, the old handle must not reach the new tween.
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
