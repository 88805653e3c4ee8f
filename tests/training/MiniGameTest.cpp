// The repetition mini-game's rules, played through the screen halves' gestures on the simulated
// clock: ratings, the shrinking countdown, game time and its bonuses, the multiplier, the row's
// size, the show-down, and what wrong or late moves do.
#include <cmath>

#include "MiniGameFixture.h"
#include "platform/core/Format.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Random = platform::Random;
namespace Log = platform::Log;

namespace torvaline {

namespace {

// A dead handle gives a readable word, so a missing text fails the comparison with a message
// instead of crashing the test.
std::string TextOf(const platform::Handle<platform::Text>& t) { return t ? t->text : "(none)"; }

// The percent is the share of the countdown used up, so each limit belongs to the slower rating:
// exactly 0.6 is no longer EXCELLENT and exactly 0.8 is no longer GOOD.
TEST(MiniGameRules, TheRatingBandsIncludeTheirLowerEnd) {
  struct Case {
    float percent;
    RepRating rating;
  } cases[] = {{0.0f, RepRating::Excellent}, {0.5999f, RepRating::Excellent}, {0.6f, RepRating::Good},
               {0.7999f, RepRating::Good},   {0.8f, RepRating::Late},        {1.0f, RepRating::Late}};
  for (const Case& c : cases) EXPECT_EQ(MiniGame::Rate(c.percent), c.rating) << c.percent;
}

// The first row of a workout: 2 moves at EASY, 2 x 1.89 = 3.78 s of countdown. Each workout
// finishes its row at another moment of it.
TEST(MiniGameRules, AFirstRowFinishedAt1And2And25SecondsRatesExcellentGoodLate) {
  // The rated percent does not follow the clock in a straight line. 2.0 of 3.78 s is 0.53, which
  // would still be EXCELLENT, and 2.5 s is 0.66, which would be GOOD; yet they rate GOOD and LATE,
  // because the countdown runs ahead of the time. Changing its easing would shift these moments.
  // At EASY a move earns 3, 2 or 1 XP, and the row has two.
  struct Case {
    double finishedAt;
    const char* word;
    int xp;
    platform::Color countdown;
    const char* sprite;
  } cases[] = {{1.0, "EXCELLENT", 6, MiniGame::kGreen, "Minigame/GFX/CountdownGreen"},
               {2.0, "GOOD", 4, MiniGame::kBlue, "Minigame/GFX/CountdownBlue"},
               {2.5, "LATE", 2, MiniGame::kRed, "Minigame/GFX/CountdownRed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Random::Seed(7);
    MiniGameScene s;
    s.Start(MiniGameScene::Workout(2, 1));
    ASSERT_TRUE(s.UntilRowTakesMoves());
    // A bonus drawn by chance would spoil the XP checks: an x2 tile would turn 6 into 12.
    s.ClearBonuses();
    EXPECT_NEAR(s.g().repTime, 3.78f, 1e-4f);
    const double t0 = s.engine.time().time;
    s.DoMove(s.Expected());
    int last = s.Expected();
    // The move is checked when its gesture ends, so the wait is shortened by the length of that
    // gesture. To finish at 2.0 s, a swipe of 0.1 s has to begin 1.9 s after t0. The time the
    // first move took is already in the engine's clock.
    s.engine.Advance(t0 + c.finishedAt - MiniGameScene::MoveSeconds(last) - s.engine.time().time);
    s.DoMove(last);
    EXPECT_NEAR(s.engine.time().time - t0, c.finishedAt, 0.02);
    EXPECT_EQ(TextOf(s.g().GlowText), c.word);
    EXPECT_EQ(s.g().repXP, c.xp);
    EXPECT_EQ(s.g().allXP, c.xp);
    EXPECT_EQ(TextOf(s.g().repXPText), " + " + std::to_string(c.xp) + " XP");
    EXPECT_EQ(s.g().TimerImage->color, c.countdown);
    EXPECT_EQ(s.g().TimerImage->SpriteName(), c.sprite);
    EXPECT_EQ(s.g().reps, 1);
    EXPECT_EQ(s.g().excellentReps, c.xp == 6 ? 1 : 0);
  }
}

// The step is taken off before a row opens: 2 - 0.11 = 1.89 for the first row and 2 - 12 x 0.11 =
// 0.68 for the twelfth, after which the step is 0.01. The long game time and the short lift let
// all fourteen rows fit into one workout.
TEST(MiniGameRules, SecondsPerMoveShrinkBy011ThenBy001AndStaySoForTheVisit) {
  Random::Seed(11);
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(1, 1, 500, 0.1f));
  std::vector<float> perMove;
  for (int rep = 0; rep < 14; ++rep) {
    ASSERT_TRUE(s.UntilRowTakesMoves()) << rep;
    perMove.push_back(s.g().oneRepTime());
    s.PlayRow();
  }
  const float expected[] = {1.89f, 1.78f, 1.67f, 1.56f, 1.45f, 1.34f, 1.23f,
                            1.12f, 1.01f, 0.90f, 0.79f, 0.68f, 0.67f, 0.66f};
  for (size_t i = 0; i < perMove.size(); ++i) EXPECT_NEAR(perMove[i], expected[i], 1e-4f) << "repetition " << i + 1;
  EXPECT_FLOAT_EQ(s.g().onerepTimeMinus(), 0.01f);
  // A later workout of the same hub visit starts at 2 s a move, 0.01 less from its first row.
  s.Start(MiniGameScene::Workout(1, 1));
  ASSERT_TRUE(s.UntilRowTakesMoves());
  EXPECT_NEAR(s.g().oneRepTime(), 1.99f, 1e-4f);
}

// Twelve rows bring the time down to 0.68 s, and 78 more at 0.01 would bring it to -0.10. Ninety
// rows are therefore enough to prove that the floor holds and that no countdown gets a zero or
// negative length.
TEST(MiniGameRules, SecondsPerMoveNeverFallBelowTheFloor) {
  Random::Seed(5);
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(1, 1, 2000, 0.05f));
  for (int rep = 0; rep < 90; ++rep) {
    ASSERT_TRUE(s.UntilRowTakesMoves()) << rep;
    ASSERT_GE(s.g().oneRepTime(), MiniGame::kMinSecondsPerMove);
    s.PlayRow();
  }
  EXPECT_FLOAT_EQ(s.g().oneRepTime(), MiniGame::kMinSecondsPerMove);
  EXPECT_GT(s.g().repTime, 0);
}

TEST(MiniGameRules, FatBurnerAndEnergyAdd10SecondsShownOnceTheGameTimerStarts) {
  MiniGameScene s;
  std::vector<NutritionWorkoutSeletor> slots(3);
  const int filled[] = {kFatBurner, kProtein, kEnergy};
  for (int i = 0; i < 3; ++i) {
    slots[static_cast<size_t>(i)].isNutrtionAdded = true;
    slots[static_cast<size_t>(i)].nutritionNumber = filled[i];
  }
  s.Start(MiniGameScene::Workout(2, 1, 25), 0, slots);
  // The bonus is in gameTime() at once, although the text follows later. The game timer starts
  // with the first row's countdown, so the wait and the fade before it cost no game time.
  EXPECT_FLOAT_EQ(s.g().gameTime(), 35);
  EXPECT_EQ(TextOf(s.g().GameTimeText), "25") << "the workout's own time until the timer starts";
  ASSERT_TRUE(s.UntilRowTakesMoves());
  EXPECT_EQ(TextOf(s.g().GameTimeText), "35");
  s.engine.Advance(10.0);
  EXPECT_NEAR(s.g().gameSeconds, 25, 0.05f);
}

TEST(MiniGameRules, ATimeTileDoneWith25SecondsLeftCountsDownLinearlyFromThere) {
  Random::Seed(3);
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(2, 1, 10));
  ASSERT_TRUE(s.UntilRowTakesMoves());
  s.ClearBonuses();
  // This has to come after ClearBonuses, which rewrites each tile of the row and would wipe the
  // bonus.
  s.SetTile(0, 4, 1);
  EXPECT_EQ(TextOf(s.g().Row.Tile(0)->ExtraText), "+4sec");
  // The row stays open after its countdown; play its first move when 2.5 s of game time are left
  // (the move is checked as the gesture ends).
  const int first = s.Expected();
  ASSERT_TRUE(s.AdvanceUntil([&] { return s.g().gameSeconds <= 2.5f + MiniGameScene::MoveSeconds(first); }));
  Log::ClearCaptured();
  s.DoMove(first);
  EXPECT_NEAR(s.g().gameSeconds, 6.5f, 0.03f);
  EXPECT_EQ(Log::CountCaptured("AAAAAAADDDTIME: 4"), 1);
  // Half of the 6.5 s must leave half of the time. The game timer thus runs evenly, unlike a row's
  // countdown, whose percent runs ahead of the clock.
  s.engine.Advance(3.25);
  EXPECT_NEAR(s.g().gameSeconds, 3.25f, 0.02f) << "linear";
  Log::ClearCaptured();
  // 3.25 s are left, so 3.3 s just pass the end. The log is cleared first so that the count covers
  // this stretch alone.
  s.engine.Advance(3.3);
  EXPECT_EQ(Log::CountCaptured("TweenGameTimer - OVER"), 1);
}

TEST(MiniGameRules, MultipliersRaiseTheRowThatEarnedThemAndEveryLaterRow) {
  Random::Seed(9);
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(2, 1, 100, 0.2f));
  const int bonus[] = {2, 3, 1};  // the first row's multiplier tile, the second's, none
  // Moves times 3 XP for EXCELLENT times the multiplier. The x3 replaces the x2 and does not build
  // on it, which would give 36, and the third row keeps x3 without a bonus of its own. The bonus
  // sits on the second tile, yet the first move counts with it too, because the XP is worked out
  // for the whole row.
  const int xp[] = {2 * 3 * 2, 2 * 3 * 3, 2 * 3 * 3};
  for (int row = 0; row < 3; ++row) {
    ASSERT_TRUE(s.UntilRowTakesMoves());
    s.ClearBonuses();
    if (bonus[row] > 1) s.SetTile(1, 0, bonus[row]);
    s.PlayRow();
    EXPECT_EQ(s.g().repXP, xp[row]) << "row " << row + 1;
  }
  EXPECT_EQ(s.g().XPMultiplier, 3);
  EXPECT_EQ(TextOf(s.g().XPMultiplierText), "x3");
  EXPECT_EQ(s.g().allXP, 12 + 18 + 18);
}

TEST(MiniGameRules, ARowHasSzorzoTimesMusclesTilesAndAPanelToMatch) {
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(3, 2));
  ASSERT_TRUE(s.UntilRowTakesMoves());
  EXPECT_EQ(s.g().moveCount, 6);
  EXPECT_EQ(s.g().Row.Count(), 6);
  EXPECT_FLOAT_EQ(platform::RectTransform::Of(*s.g().MovesPanel).sizeDelta.x, 1300);
  // The loop covers all the tiles, because those beyond the sixth exist as well and must be
  // switched off.
  for (int k = 0; k < kMoveTiles; ++k)
    EXPECT_EQ(s.g().Row.Tile(k)->gameObject().ActiveSelf(), k < 6) << "tile " << k + 1;
  // More moves than tiles: the row keeps to the tiles there are.
  Log::ClearCaptured();
  // 5 x 2 = 10 moves are one more than the tiles. The count is checked before a frame has passed,
  // so StartTraining itself must cut it, even while an earlier workout is running.
  s.Start(MiniGameScene::Workout(5, 2));
  EXPECT_EQ(s.g().moveCount, kMoveTiles);
  EXPECT_EQ(Log::CountCaptured("do not fit the 9 tiles"), 1);
}

TEST(MiniGameRules, TheShowDownPlaysOneRowOfSixWithoutBonusesAndRaisesItsEnd) {
  // Bonuses are drawn by chance, so one seed proves little: at 1/5 a tile, six tiles would have no
  // bonus in 0.8^6 = 26 % of rows. Five such rows in a row would come up about once in 800 tries.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    Random::Seed(seed);
    MiniGameScene s(true);
    int ended = 0;
    s.g().ShowDownEnded.AddListener([&] { ++ended; });
    s.g().StartTraining(3, 3, 0, {NutritionWorkoutSeletor{}});
    EXPECT_FALSE(s.g().AllXP->ActiveSelf());
    ASSERT_EQ(s.g().Row.Count(), 6);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(s.g().Row.Tile(k)->AddTime, 0);
      EXPECT_EQ(s.g().Row.Tile(k)->XPMultiplier, 1);
    }
    // 1.45 s stops just short of the 1.5 s of wait and fade, and the 0.2 s allowed next must be
    // enough to open the row.
    s.engine.Advance(1.45);
    EXPECT_FALSE(s.g().repTimerIsRun) << "1 s wait and a 0.5 s fade first";
    ASSERT_TRUE(s.UntilRowTakesMoves(0.2));
    auto hintShown = [&](int move) { return s.hints->SwipeGesturesTutorial[static_cast<size_t>(move)]->ActiveSelf(); };
    EXPECT_TRUE(hintShown(s.Expected()));
    // A wrong move hides the hint until the next right one.
    int wrong = (s.Expected() + 1) % 8;
    s.DoMove(wrong);
    EXPECT_FALSE(hintShown(s.Expected()));
    EXPECT_EQ(s.g().Row.active, 0);
    s.PlayRow();
    EXPECT_EQ(s.g().allXP, 6 * 3) << "earned unseen";
    EXPECT_FALSE(s.g().GlowImage->gameObject().ActiveSelf());
    EXPECT_FALSE(s.g().repXPText->gameObject().ActiveSelf());
    // The event follows the last move after about half a second: not yet at 0.45 s, but by 0.55 s.
    s.engine.Advance(0.45);
    EXPECT_EQ(ended, 0);
    s.engine.Advance(0.1);
    EXPECT_EQ(ended, 1);
    s.engine.Advance(5);
    EXPECT_EQ(ended, 1) << "one row, then nothing more";
    EXPECT_FALSE(s.g().gameTimerIsRun);
  }
}

TEST(MiniGameRules, WrongMovesAndMovesOutsideARowCostNothing) {
  Random::Seed(4);
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(2, 1));
  // 1.2 s lies inside the fade, and even a swipe of 0.1 s is over before the row opens at about
  // 1.5 s. The right move is used, so only the closed row can be the reason it is ignored.
  s.engine.Advance(1.2);
  s.DoMove(s.Expected());  // during the fade-in: ignored
  EXPECT_EQ(s.g().Row.active, 0);
  ASSERT_TRUE(s.UntilRowTakesMoves());
  s.ClearBonuses();
  const int expected = s.Expected();
  // A swipe away from the middle matches no move (MoveLeftLeft), nor does any other move.
  platform::SimulateSwipe(s.engine, platform::ScreenSide::Left, platform::SwipeDirection::Left);
  // Three further, wrapped at 8, can never be the expected move.
  s.DoMove((expected + 3) % 8);
  EXPECT_EQ(s.g().Row.active, 0);
  EXPECT_EQ(s.g().allXP, 0);
  // In the show-down a wrong move hides the hint; in a workout it must leave the hint of the
  // expected move on show.
  EXPECT_TRUE(s.hints->SwipeGesturesTutorial[static_cast<size_t>(expected)]->ActiveSelf()) << "the hint shows again";
  const float before = s.g().repPercent;
  s.engine.Advance(0.5);
  EXPECT_GT(s.g().repPercent, before) << "the countdown runs on";
  s.PlayRow();
  EXPECT_EQ(s.g().reps, 1);
  // One tap on each half, so both handlers are tried. active already stands at 2, one past the
  // last tile of this row, and a move taken now would push it further or count a second
  // repetition.
  s.DoMove(0);  // after the row's last move, during the lift: ignored
  s.DoMove(4);
  EXPECT_EQ(s.g().reps, 1);
  EXPECT_EQ(s.g().Row.active, 2);
}

// XP is booked when a row is finished, so one right move out of three leaves allXP at 0. An open
// row does not hold up the game timer: the 4 s run out in the middle of it.
TEST(MiniGameRules, TheEndTakesTheHandlersAwayAndARowInProgressEarnsNothing) {
  Random::Seed(6);
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(3, 1, 4));
  ASSERT_TRUE(s.UntilRowTakesMoves());
  s.DoMove(s.Expected());
  Log::ClearCaptured();
  s.engine.Advance(4.0);
  EXPECT_EQ(Log::CountCaptured("TweenGameTimer - OVER"), 1);
  EXPECT_EQ(Log::CountCaptured("-----------------REMOVEGESTURES----------------------"), 2);
  EXPECT_FALSE(s.g().Panel1->HasGestures());
  EXPECT_FALSE(s.g().Panel2->HasGestures());
  EXPECT_EQ(s.g().allXP, 0);
  EXPECT_EQ(s.g().reps, 0);
  const int active = s.g().Row.active;
  // Expected() still names the open tile, so this is the right gesture, and only the missing
  // handlers keep it from counting.
  s.DoMove(s.Expected());
  EXPECT_EQ(s.g().Row.active, active) << "no handler reports any more";
}

TEST(MiniGameRules, ADifficultyOutsideTheTableKeepsTheLastXpPerMove) {
  MiniGameScene s;
  EXPECT_EQ(s.g().addedXP(RepRating::Excellent), 10) << "the constructor's";
  // 7 has no entry, so the values in force stay: first the constructor's 10, later the 7 and 3
  // that difficulty 2 has set in between. Each of the two starts with 7 logs its number, which
  // makes the count 2.
  s.Start(MiniGameScene::Workout(1, 1), 7);
  EXPECT_EQ(s.g().addedXP(RepRating::Excellent), 10);
  s.Start(MiniGameScene::Workout(1, 1), 2);
  EXPECT_EQ(s.g().addedXP(RepRating::Good), 4);
  s.Start(MiniGameScene::Workout(1, 1), 7);
  EXPECT_EQ(s.g().addedXP(RepRating::Excellent), 7);
  EXPECT_EQ(s.g().addedXP(RepRating::Late), 3);
  EXPECT_EQ(Log::CountCaptured("MiniGame; _weight: 7"), 2);
}

TEST(MiniGameRules, AWorkoutWithoutAHintSetStillPlays) {
  Random::Seed(8);
  MiniGameScene s;
  // Destroyed before the start, so the game meets a dead handle each time it would show or hide a
  // hint, from the first row on.
  platform::Destroy(&s.hints->gameObject());
  s.Start(MiniGameScene::Workout(2, 1));
  ASSERT_TRUE(s.UntilRowTakesMoves());
  s.PlayRow();
  EXPECT_EQ(s.g().reps, 1);
}

TEST(MiniGameRules, BonusTilesAreOnePerRowAtMost) {
  Random::Seed(21);
  MiniGameScene s;
  s.Start(MiniGameScene::Workout(4, 2, 1000, 0.05f));
  int withBonus = 0, multipliers = 0, timeTiles = 0;
  for (int row = 0; row < 60; ++row) {
    ASSERT_TRUE(s.UntilRowTakesMoves());
    int bonuses = 0;
    for (int k = 0; k < s.g().Row.Count(); ++k) {
      const MoveElement* t = s.g().Row.Tile(k);
      if (t->AddTime > 0) {
        ++timeTiles;
        EXPECT_GE(t->AddTime, 3);
        EXPECT_LE(t->AddTime, 5);
      }
      if (t->XPMultiplier > 1) ++multipliers;
      // A tile with both extra time and a multiplier would count as one, so the limit is on tiles,
      // not on kinds of bonus.
      bonuses += (t->AddTime > 0 || t->XPMultiplier > 1) ? 1 : 0;
    }
    EXPECT_LE(bonuses, 1);
    withBonus += bonuses;
    s.PlayRow();
  }
  // 8 tiles, each a bonus with chance 1/5 until one is: 1 - 0.8^8 = 83 % of the rows.
  EXPECT_GT(withBonus, 35);
  EXPECT_GT(multipliers, 10);
  EXPECT_GT(timeTiles, 10);
}

}  // namespace

}  // namespace torvaline
