// Sequences on the 1/60 s clock: placement, callback order and timing, loops, kills, links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "TweenFixture.h"

using platform::Destroy;
using platform::Ease;
using platform::GameObject;
namespace Log = platform::Log;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;
using platform::TweenCallback;

namespace {

class TweenSequenceTest : public TweenFixture {
 protected:
  float x = 0, y = 0;
  std::vector<std::string> events;

  // Records "<frame> <what>" for each event.
  TweenCallback Note(std::string what) {
    // The text is copied into the callback, which runs long after this call has returned. The
    // frame count is read when the callback runs, so the entry holds the frame of the event.
    return [this, what] { events.push_back(std::to_string(engine.time().frameCount) + " " + what); };
  }
  // The target is held by reference, so it must stay alive while the tween runs. The linear ease
  // makes the value a plain fraction of the elapsed time, which keeps the expected numbers simple.
  Tween Move(float& target, float end, float duration, const std::string& name) {
    return tweens.To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnStart(Note(name + " start"))
        .OnComplete(Note(name + " end"));
  }
};

TEST_F(TweenSequenceTest, AppendedPiecesRunOneAfterAnotherInOrder) {
  Sequence s = tweens.Sequence()
                   .Append(Move(x, 1.0f, 0.5f, "A"))
                   .AppendInterval(0.25f)
                   .AppendCallback(Note("callback"))
                   .Append(Move(y, 2.0f, 0.5f, "B"))
                   .OnStart(Note("seq start"))
                   .OnComplete(Note("seq end"));
  // 0.5 + 0.25 + 0.5; the callback takes no time.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  Frames(15);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_EQ(y, 0.0f);
  Frames(45);  // 1 s: B is halfway
  EXPECT_EQ(x, 1.0f);
  EXPECT_NEAR(y, 1.0f, 1e-4f);
  Frames(30);
  EXPECT_EQ(y, 2.0f);
  // A ends at 0.5 s, frame 30, and the interval runs to frame 45. What falls on one frame is still
  // reported in timeline order: the callback before B, and B's end before that of the sequence.
  EXPECT_EQ(events, (std::vector<std::string>{"1 seq start", "1 A start", "30 A end", "45 callback", "45 B start",
                                              "75 B end", "75 seq end"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, JoinStartsWithThePreviousAndInsertAtItsTime) {
  float z = 0;
  Sequence s = tweens.Sequence()
                   .Append(Move(x, 1.0f, 1.0f, "A"))
                   .Join(Move(y, 1.0f, 0.5f, "B"))
                   .Insert(0.25f, Move(z, 1.0f, 0.5f, "C"))
                   .InsertCallback(0.5f, Note("half"))
                   .OnComplete(Note("seq end"));
  // B and C both end before A does, so joining and inserting them leaves the length at A's 1 s.
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Frames(30);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_NEAR(z, 0.5f, 1e-5f);
  Frames(30);
  // C runs from 0.25 s to 0.75 s, frames 15 to 45. At frame 30 the end of B comes before the
  // callback placed at the same time.
  EXPECT_EQ(events, (std::vector<std::string>{"1 A start", "1 B start", "15 C start", "30 B end", "30 half",
                                              "45 C end", "60 A end", "60 seq end"}));
}

TEST_F(TweenSequenceTest, TweensInsideAreDrivenOnlyByTheirSequence) {
  Tween a = Move(x, 1.0f, 0.5f, "A");
  Sequence s = tweens.Sequence().SetDelay(0.5f).Append(a).OnStart(Note("seq start"));
  a.SetLoops(-1).SetDelay(3.0f).Pause();  // ignored once placed
  // One frame short of the 0.5 s delay, so nothing has been written, yet the handle of the waiting
  // piece already counts as active.
  Frames(29);
  EXPECT_EQ(x, 0.0f);
  EXPECT_TRUE(a.IsActive());
  Frames(31);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"30 seq start", "30 A start", "60 A end"}));
  EXPECT_FALSE(a.IsActive());  // over with its sequence
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, RestartLoopsReplayEveryPieceFromItsStart) {
  int steps = 0;
  tweens.Sequence()
      .Append(Move(x, 1.0f, 0.5f, "A"))
      .AppendCallback(Note("callback"))
      .SetLoops(2, LoopType::Restart)
      .OnStepComplete([&] { ++steps; })
      .OnComplete(Note("seq end"));
  Frames(45);
  // 45 frames are 0.75 s: one whole loop and half of the second, with x counted from its start
  // value again.
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_EQ(steps, 1);
  Frames(15);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(steps, 2);
  // The second loop begins on the frame that ends the first, hence "30 A start" right after "30
  // callback".
  EXPECT_EQ(events, (std::vector<std::string>{"1 A start", "30 A end", "30 callback", "30 A start", "60 A end",
                                              "60 callback", "60 seq end"}));
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBack) {
  tweens.Sequence()
      .Append(Move(x, 1.0f, 0.5f, "A"))
      .Append(Move(y, 1.0f, 0.5f, "B"))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Note("seq end"));
  Frames(60);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 1.0f);
  Frames(15);  // a quarter back: B is halfway down
  EXPECT_EQ(x, 1.0f);
  EXPECT_NEAR(y, 0.5f, 1e-5f);
  // 105 frames are 1.75 s, which is 0.25 s on the timeline when played back: B is at its start and
  // A halfway.
  Frames(30);
  EXPECT_EQ(y, 0.0f);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  Frames(15);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  // On the way back the pieces move but fire neither start nor end, so frames 61 to 119 leave no
  // entry.
  EXPECT_EQ(events, (std::vector<std::string>{"1 A start", "30 A end", "30 B start", "60 B end", "120 seq end"}));
}

TEST_F(TweenSequenceTest, KillStopsTheSequenceAndEverythingInIt) {
  Tween a = Move(x, 1.0f, 1.0f, "A");
  Sequence s = tweens.Sequence().Append(a).AppendCallback(Note("callback")).OnComplete(Note("seq end"));
  Frames(30);
  s.Kill();
  EXPECT_FALSE(a.IsActive());
  Frames(60);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_EQ(events, (std::vector<std::string>{"1 A start"}));
  // The piece is gone from the manager along with the sequence, not merely stopped.
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, KillWithCompleteRunsTheRestAtOnce) {
  Sequence s = tweens.Sequence()
                   .Append(Move(x, 1.0f, 1.0f, "A"))
                   .AppendCallback(Note("callback"))
                   .Append(Move(y, 3.0f, 1.0f, "B"))
                   .OnComplete(Note("seq end"));
  Frames(30);
  s.Kill(true);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 3.0f);
  // All that was left runs within frame 30, in timeline order and with the pieces' own callbacks,
  // B's start included.
  EXPECT_EQ(events, (std::vector<std::string>{"1 A start", "30 A end", "30 callback", "30 B start", "30 B end",
                                              "30 seq end"}));
}

TEST_F(TweenSequenceTest, ACallbackInsideMayKillItsSequence) {
  // Declared before the assignment so that the lambda can refer to it; by the time the callback
  // runs, it holds the finished sequence.
  Sequence s;
  s = tweens.Sequence()
          .Append(Move(x, 1.0f, 0.5f, "A"))
          .AppendCallback([&] { s.Kill(); })
          .Append(Move(y, 1.0f, 0.5f, "B"))
          .OnComplete(Note("seq end"));
  engine.Advance(2.0);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"1 A start", "30 A end"}));
}

TEST_F(TweenSequenceTest, LinkedSequenceDiesWithItsOwnerAndALinkedPieceAlone) {
  GameObject* owner = engine.CreateObject("Panel");
  GameObject* piece = engine.CreateObject("Bar");
  float z = 0;
  tweens.Sequence().Append(Move(x, 1.0f, 1.0f, "A")).SetLink(owner).OnComplete(Note("seq end"));
  tweens.Sequence()
      .Append(Move(y, 1.0f, 1.0f, "B").SetLink(piece))
      .Join(Move(z, 1.0f, 1.0f, "C"))
      .OnComplete(Note("other end"));
  Frames(30);
  Destroy(owner);
  // Destroying the owner of a single piece stops that piece alone. C plays on and the second
  // sequence still completes at frame 60, while the first one ends without its callback.
  Destroy(piece);
  Frames(60);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_NEAR(y, 0.5f, 1e-5f);
  EXPECT_EQ(z, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"1 A start", "1 B start", "1 C start", "60 C end", "60 other end"}));
}

TEST_F(TweenSequenceTest, BadPlacementsAreRefusedWithALogLine) {
  Log::ClearCaptured();
  Tween running = Move(x, 1.0f, 1.0f, "A");
  Frames(1);
  // The tween has run for a frame, so it is refused and s stays empty.
  Sequence s = tweens.Sequence().Append(running);
  EXPECT_EQ(Log::CountCaptured("already started"), 1);
  Tween b = Move(y, 1.0f, 1.0f, "B");
  s.Append(b);
  tweens.Sequence().Append(b);
  EXPECT_EQ(Log::CountCaptured("one sequence only"), 1);
  s.Append(Move(y, 1.0f, 1.0f, "C").SetLoops(-1));
  EXPECT_EQ(Log::CountCaptured("cannot loop forever"), 1);
  // b and C at 1 s each. The endless loop on C is refused but C itself is placed, and it counts as
  // a single pass.
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  Frames(1);
  // s has run one frame by now, so its timeline is fixed and its length stays at 2 s.
  s.AppendInterval(1.0f);
  EXPECT_EQ(Log::CountCaptured("has started"), 1);
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
}

TEST_F(TweenSequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
  tweens.Sequence().AppendCallback(Note("callback")).OnComplete(Note("seq end"));
  // The second frame shows that a sequence of zero length does not fire again.
  Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"1 callback", "1 seq end"}));
}

TEST_F(TweenSequenceTest, NestedSequencePlaysAsOnePiece) {
  Sequence inner = tweens.Sequence().Append(Move(x, 1.0f, 0.5f, "A")).AppendCallback(Note("inner callback"));
  tweens.Sequence()
      .PrependInterval(0.25f)
      .Append(inner)
      .Append(Move(y, 1.0f, 0.5f, "B"))
      .OnComplete(Note("seq end"));
  engine.Advance(2.0);
  // The interval shifts the inner sequence to frames 15 to 45. Its trailing callback still belongs
  // to it, so it comes before B starts on that same frame.
  EXPECT_EQ(events, (std::vector<std::string>{"15 A start", "45 A end", "45 inner callback", "45 B start",
                                              "75 B end", "75 seq end"}));
}

}  // namespace
