// The contest as a player plays it: the round's name, the hidden tiles, the moves on the two
// halves, the grade by the share of the allowance, the pose on the avatar, the points counting up,
// the opponents' poses, and the end of the contest.
#include "ContestFixture.h"
#include "platform/media/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace torvaline {

namespace {
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

class ContestTest : public ContestFixture {};

TEST_F(ContestTest, APoseShowsItsSidesButNotItsMovesAndTakesOnlyTheExpectedGestures) {
  ToContest();
  StadiumMiniGame& g = Game();
  EXPECT_FALSE(Shows("Symmetry round")) << "the round's name waits a second";
  engine().Advance(1.05);
  EXPECT_TRUE(Shows("Symmetry round")) << Screen();
  EXPECT_FALSE(g.canSwipe);
  engine().Advance(2);
  EXPECT_FALSE(Shows("Symmetry round"));
  ASSERT_TRUE(g.canSwipe) << "the tiles take moves from the start of their fade-in";
  EXPECT_EQ(Stage().IndicatorCanvasGroup->alpha, 1);
  const std::string screen = Screen();
  EXPECT_TRUE(Shows("FRONT DOUBLE BICEPS"));
  EXPECT_TRUE(Shows("POSE 1/2"));
  // Front double biceps: left tap, right tap, left up, right up; every face hidden.
  EXPECT_EQ(Count(screen, "Moves/MoveLeftQ\""), 2) << screen;
  EXPECT_EQ(Count(screen, "Moves/MoveRightQ\""), 2);
  for (const char* shown : {"MoveLeftTap", "MoveRightTap", "MoveLeftUp", "MoveRightUp"})
    EXPECT_EQ(screen.find(shown), std::string::npos) << shown;
  int live = 0;
  for (const auto& cam : Stage().CamerasPose) live += cam->GetComponent<platform::VirtualCamera>()->IsLive();
  EXPECT_EQ(live, 1) << "one pose camera frames the stage";

  // Wrong gestures change nothing: the right half first, and a left swipe on the left half.
  DoMove(4);
  platform::SimulateSwipe(engine(), platform::ScreenSide::Left, platform::SwipeDirection::Left);
  EXPECT_EQ(g.Row.active, 0);
  DoMove(0);
  EXPECT_EQ(g.Row.active, 1);
  EXPECT_EQ(Count(Screen(), "MoveItemGlow"), 1) << "a done tile shows only its glow";
  EXPECT_EQ(Count(Screen(), "Moves/MoveLeftQ\""), 1);
  PlayPose();
  EXPECT_FALSE(g.canSwipe);
  EXPECT_EQ(platform::Log::CountCaptured("EXCELLENT"), 1);
  EXPECT_EQ(PlayerAnimNum(), 101) << "the pose plays on the player";
  // 60 kg in the Bantamweight class (65), full symmetry: 92 for an EXCELLENT pose, counted up in 3 s.
  EXPECT_EQ(g.AllPoints, 92);
  engine().Advance(1.5);
  const int midway = std::stoi(g.PointsText->text);
  EXPECT_GT(midway, 20);
  EXPECT_LT(midway, 80);
  engine().Advance(1.6);
  EXPECT_EQ(g.PointsText->text, "92");
  // The clip (3.2 s) has played: back to idle, and the next pose at once, without a round name.
  AdvanceUntil([&] { return g.canSwipe; }, 2);
  EXPECT_EQ(PlayerAnimNum(), 0);
  EXPECT_TRUE(Shows("FRONT RELAXED")) << Screen();
  EXPECT_TRUE(Shows("POSE 2/2"));
  EXPECT_FALSE(Shows("Symmetry round"));
}

// The first pose allows 2.39 s per move, 9.56 s for four; the share eases out, so EXCELLENT ends
// after about 36.8 % of it (3.51 s) and GOOD after about 55.3 % (5.28 s). There is no time-out.
TEST_F(ContestTest, ThePoseIsGradedByTheShareOfTheAllowanceUsed) {
  struct Row {
    double secondsToLastMove;
    const char* grade;
    int points;
  };
  for (const Row& r : {Row{3.2, "EXCELLENT", 92}, Row{4.0, "GOOD", 83}, Row{5.6, "LATE", 74}, Row{14, "LATE", 74}}) {
    SCOPED_TRACE(r.secondsToLastMove);
    ToContest();
    UntilMovesShow();
    UntilAllowance();
    for (int k = 0; k < 3; ++k) DoMove(Game().Row.ExpectedMove());
    engine().Advance(r.secondsToLastMove - (3.0 / 60 * 2 + 0.1));
    platform::Log::ClearCaptured();
    PlayPose();
    EXPECT_EQ(platform::Log::CountCaptured(r.grade), 1);
    EXPECT_EQ(Game().PosePoints, r.points);
    Restart();
  }
}

TEST_F(ContestTest, APoseFinishedWhileItsTilesFadeInIsExcellentWhateverThePoseBefore) {
  ToContest();
  UntilAllowance();
  for (int k = 0; k < 3; ++k) DoMove(Game().Row.ExpectedMove());
  engine().Advance(8);
  PlayPose();  // late
  ASSERT_EQ(Game().PosePoints, 74);
  ASSERT_GT(Game().repPercent, 0.8f);
  UntilMovesShow();
  ASSERT_FALSE(Game().TweenRepTimer.IsActive()) << "still fading in";
  platform::Log::ClearCaptured();
  PlayPose();
  EXPECT_EQ(platform::Log::CountCaptured("EXCELLENT"), 1);
  EXPECT_EQ(Game().PosePoints, 92);
  EXPECT_FALSE(Game().TweenRepTimer.IsActive()) << "no allowance runs for a pose already done";
  // The opponents still pose for it.
  AdvanceUntil([this] { return platform::Log::CountCaptured("Opponent1 ") > 0; }, 10);
  EXPECT_EQ(platform::Log::CountCaptured("Opponent1 "), 1);
}

TEST_F(ContestTest, OpponentsPoseAfterTheirShareOfTheAllowanceAndReturnToIdle) {
  ToContest();
  UntilAllowance();
  Opponent& o1 = *Stage().Opponent1;
  EXPECT_EQ(AnimNum(o1.gameObject()), 0);
  // An opponent acts between 25 and 45 % of the player's 9.56 s.
  engine().Advance(2.3);
  EXPECT_EQ(Game().AllPointsOpponent1, 0);
  engine().Advance(2.2);
  EXPECT_GT(Game().AllPointsOpponent1, 0);
  EXPECT_EQ(AnimNum(o1.gameObject()), 101) << "he strikes the same pose";
  EXPECT_EQ(Game().PointsTextOpponent1->text.empty(), false);
  engine().Advance(3.3);
  EXPECT_EQ(AnimNum(o1.gameObject()), 0);
}

// A pose whose animation speed is 0 plays at speed 1 and ends when its clip has played.
TEST_F(ContestTest, APoseWithoutASpeedPlaysAtSpeedOne) {
  ToContest();
  auto pose = Game().inventory->database().GetItem(0);
  auto& editable = const_cast<PoseObject&>(*pose);
  const float kept = editable.animSpeed;
  editable.animSpeed = 0;
  UntilAllowance();
  PlayPose();
  platform::Animator* a = LoadSave::instance->avatar->gameObject().GetComponentInChildren<platform::Animator>(true);
  EXPECT_EQ(a->GetFloat("PoseSpeed"), 1);
  engine().Advance(3.3);
  EXPECT_EQ(PlayerAnimNum(), 0) << "the 3.2 s clip is over";
  EXPECT_TRUE(Shows("FRONT RELAXED"));
  editable.animSpeed = kept;
}

TEST_F(ContestTest, TheLastPoseEndsTheContestInAFadeThatHidesThePanelsAndTheMarkers) {
  ToContest();
  PlayContest();
  StadiumMiniGame& g = Game();
  EXPECT_FALSE(g.Panels->ActiveSelf());
  EXPECT_FALSE(g.FingerScriptCanvas->enabled());
  EXPECT_EQ(Stage().IndicatorCanvasGroup->alpha, 0);
  EXPECT_FALSE(Shows("FRONT RELAXED"));
  EXPECT_EQ(platform::Log::CountCaptured("END"), 1);
  const int place = g.PlayerPlace();
  ASSERT_GE(place, 1);
  EXPECT_EQ(PlayerAnimNum(), 700 + place);
  EXPECT_EQ(AnimNum(Stage().Opponent1->gameObject()), 700 + StadiumMiniGame::Places(g.AllPointsOpponent1, g.AllPointsOpponent2, g.AllPoints)[0]);
  engine().Advance(0.35);
  EXPECT_FALSE(g.ImageMenuDarkBackground) << "the overlay fades out and goes";
  // Gestures after the end reach nobody: the gesture component is off.
  platform::Log::ClearCaptured();
  DoMove(0);
  EXPECT_EQ(platform::Log::CountCaptured("TapGestureCallbackPose"), 0);
  EXPECT_FALSE(g.canSwipe);
}

}  // namespace torvaline
