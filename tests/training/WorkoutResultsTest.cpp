// After a workout: the results panel's count-ups, supplement bonuses, rewards, the free doubling
// and OK; the XP split over the worked muscles; each muscle's XP panel counting across level-ups,
// its shape value, the one save after the last muscle and the way back to the main screen.
#include <gtest/gtest.h>

#include <cmath>

#include "appearance/AllDNA.h"
#include "appearance/SetCamPos.h"
#include "hub/BlackOverlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "training/WorkoutFixture.h"

using platform::GameObject;
namespace Log = platform::Log;

namespace torvaline {

namespace {

NutritionWorkoutSeletor Filled(int n) {
  NutritionWorkoutSeletor s;
  s.isNutrtionAdded = true;
  s.nutritionNumber = n;
  return s;
}

class ResultsTest : public WorkoutFixture {
 protected:
  void Enter(int energy = 85) {
    StoreRecord(0, 250, 3, 100);
    EnterHub();
    save().saveData.Energy = energy;  // as START left it, not stored
    save().saveData.bodyFatPercent = 10;
    hub().DestroyAllMenu();  // the workout took the main screen away
  }
  // The results of a workout of `reps` reps, opened as the mini-game's end opens them.
  void Open(int allXp, int reps, int excellentReps, std::vector<NutritionWorkoutSeletor> slots,
            std::vector<int> muscles = {0, 1, 2}) {
    Game().workedMusclesArray = std::move(muscles);
    slots.resize(3);
    Results().Show(0, allXp, 0, 0, allXp, reps, slots, excellentReps);
  }
  std::string Value(const platform::Handle<platform::Text>& t) { return t->text; }
  bool Opaque(const platform::Handle<platform::Image>& i) { return i->color.a == 1; }
  bool WaitFor(const std::function<bool()>& done, double seconds = 10) { return AdvanceUntil(done, seconds); }
  bool Waiting() { return CanTap("OK"); }
  // Runs the muscle panels to the main screen; the seconds they took.
  double RunPanels(double limit = 60) {
    double t = 0;
    for (; t < limit && !MainScreenOpen(); t += 1.0 / 60) engine().Step(1.0f / 60);
    return t;
  }
};

TEST_F(ResultsTest, RowsCountUpOneAfterAnotherThenTheSupplementsThenTheRewards) {
  Enter();
  Open(100, 20, 12, {Filled(kFatBurner), Filled(kEnergy)});
  EdzesEndStatistics& r = Results();
  EXPECT_TRUE(Shows("20 REPS"));
  EXPECT_FALSE(Shows("TOTAL")) << "rows not counted yet are transparent";
  EXPECT_FALSE(CanTap("OK"));
  EXPECT_FALSE(CanTap("DOUBLE"));
  ASSERT_TRUE(WaitFor([&] { return Opaque(r.ImageNutri0); }));
  EXPECT_EQ(Value(r.TextAllXp), "100 XP");
  EXPECT_EQ(Value(r.TextFat), "-1.0%") << "20 reps x 0.05";
  EXPECT_FALSE(Opaque(r.ImageNutri1));
  ASSERT_TRUE(WaitFor([&] { return Opaque(r.ImageNutri1); }));
  EXPECT_EQ(Value(r.TextFat), "-3.0%") << "FatBurner adds twice the workout's own loss";
  EXPECT_FALSE(Waiting());
  ASSERT_TRUE(WaitFor([&] { return Waiting(); }));
  EXPECT_EQ(Value(r.TextFat), "-4.0%") << "Energy adds it once";
  EXPECT_EQ(Value(r.TextCoin), "12");
  EXPECT_EQ(Value(r.TextDiamond), "1") << "12 EXCELLENT reps pay a diamond";
  EXPECT_TRUE(CanTap("DOUBLE"));

  Tap("OK", 0);
  const SaveData stored = Stored();
  EXPECT_EQ(stored.Money, 262);
  EXPECT_EQ(stored.Diamond, 4);
  EXPECT_FLOAT_EQ(stored.bodyFatPercent, 6);
  EXPECT_EQ(stored.Energy, 85) << "this save stores the energy START took";
  EXPECT_EQ(stored.Muscles[0].xp, 33) << "and the XP, in the same write";
  EXPECT_FALSE(ResultsShown());
  EXPECT_TRUE(MusclePanel());
}

TEST_F(ResultsTest, BonusesComeFromTheWorkoutsOwnXpAndTheDoublingDoublesTheBoostedValues) {
  struct Case {
    int xp;
    std::vector<NutritionWorkoutSeletor> slots;
    const char* counted;
    const char* doubled;
  } cases[] = {
      {30, {Filled(kProtein)}, "38 XP", "76 XP"},                      // 7.5 rounds to the even 8
      {10, {Filled(kProtein)}, "12 XP", "24 XP"},                      // 2.5 rounds to the even 2
      {40, {Filled(kProtein)}, "50 XP", "100 XP"},
      {100, {Filled(kProtein), Filled(kProtein), Filled(kCreatine)}, "170 XP", "340 XP"},
      {0, {Filled(kCreatine)}, "0 XP", "0 XP"},                        // nothing to double
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counted);
    Enter();
    Open(c.xp, 10, 11, c.slots);
    ASSERT_TRUE(WaitFor([&] { return Waiting(); }));
    EXPECT_EQ(Value(Results().TextAllXp), c.counted);
    EXPECT_EQ(Value(Results().TextDiamond), "0") << "11 EXCELLENT reps pay no diamond";
    Tap("DOUBLE", 1.05);
    EXPECT_FALSE(CanTap("DOUBLE")) << "once per workout";
    EXPECT_EQ(Value(Results().TextAllXp), c.doubled);
    if (c.xp > 0) {
      EXPECT_EQ(Value(Results().TextCoin), "22");
    }
    TearDown();
    SetUp();
  }
}

TEST_F(ResultsTest, OkWhileTheDoublingCountsPaysTheDoubledRewardsAndPaysOnlyOnce) {
  Enter();
  Open(90, 14, 12, {});
  ASSERT_TRUE(WaitFor([&] { return Waiting(); }));
  Tap("DOUBLE", 0.3);
  ASSERT_TRUE(CanTap("OK"));
  Tap("OK", 0);
  EXPECT_EQ(Results().allXp, 180);
  EXPECT_EQ(Stored().Money, 250 + 24);
  EXPECT_EQ(Stored().Diamond, 3 + 2);
  EXPECT_NEAR(Stored().bodyFatPercent, 10 - 1.4f, 1e-4);
  Results().OK();
  EXPECT_EQ(Stored().Money, 274) << "a second OK pays nothing";
  EXPECT_EQ(Results().edzesEndScreen->plusXpArray, (std::vector<int>{60, 60, 60}));
}

TEST_F(ResultsTest, TheXpIsSplitInWholeSharesAndStoredWithTheRewardsAtOk) {
  Enter();
  Open(100, 20, 12, {});
  ASSERT_TRUE(WaitFor([&] { return Waiting(); }));
  Tap("OK", 0);
  EXPECT_EQ(Results().edzesEndScreen->plusXpArray, (std::vector<int>{33, 33, 33})) << "the remainder goes to none";
  for (int m = 0; m < kMuscleCount; ++m) EXPECT_EQ(Stored().Muscles[static_cast<size_t>(m)].xp, m < 3 ? 33 : 0) << m;
  ASSERT_TRUE(MusclePanel());
  EXPECT_TRUE(MusclePanel()->LastItem == false);
  // The camera flies to the first muscle's marker before the panel shows.
  EXPECT_FALSE(MusclePanel()->gameObject().ActiveSelf());
  engine().Advance(MuscleDatas::kCameraSeconds + 0.05);
  EXPECT_TRUE(Shows("ABS")) << Screen();
  GameObject* marker = hub().setCamPos->MuscleMarker(0);
  EXPECT_NEAR((hub().ShotVcamEdzesSelector->Position() - marker->Position()).Length(), 0, 1e-4);
  RunPanels();
  ASSERT_TRUE(MainScreenOpen());
  const SaveData stored = Stored();
  for (int m = 0; m < kMuscleCount; ++m) EXPECT_EQ(stored.Muscles[static_cast<size_t>(m)].xp, m < 3 ? 33 : 0) << m;
  EXPECT_EQ(Log::CountCaptured("LastItem"), 1);
}

// A player who leaves while the panels count (they run many seconds) keeps the workout whole:
// its XP was stored with its coins, diamonds and energy when OK was pressed.
TEST_F(ResultsTest, LeavingDuringTheXpPanelsKeepsTheWorkoutsXp) {
  Enter();
  Open(90, 14, 12, {});
  ASSERT_TRUE(WaitFor([&] { return Waiting(); }));
  const SaveData before = Stored();
  Tap("OK", 0);
  engine().Advance(MuscleDatas::kCameraSeconds + 2);  // the first panel counts
  ASSERT_TRUE(MusclePanel());
  const SaveData stored = Stored();  // what a quit now leaves
  EXPECT_GT(stored.Money, before.Money);
  for (int m = 0; m < 3; ++m) EXPECT_EQ(stored.Muscles[static_cast<size_t>(m)].xp, 30) << m;
  engine().LoadSceneNow("Sziget");  // the game starts again on that save
  engine().Advance(1);
  EXPECT_EQ(save().saveData.Muscles[0].xp, 30);
  EXPECT_EQ(save().saveData.Money, stored.Money);
}

TEST_F(ResultsTest, AWorkoutWithoutAWorkedMuscleSavesAndReturnsToTheMainScreen) {
  Enter(70);
  Open(40, 8, 2, {}, {});
  ASSERT_TRUE(WaitFor([&] { return Waiting(); }));
  Tap("OK", 0.6);
  EXPECT_TRUE(MainScreenOpen());
  EXPECT_EQ(Stored().Energy, 70);
  EXPECT_EQ(Stored().Money, 252);
}

// ---------------------------------------------------------------- the muscle XP panel

class MusclePanelTest : public ResultsTest {
 protected:
  // One worked muscle (abs) at `xp` getting `plus`, straight from the XP split.
  void Grow(int xp, int plus) {
    Enter();
    save().saveData.Muscles[0].xp = xp;
    save().SaveGame();
    Game().workedMusclesArray = {0};
    Results().edzesEndScreen->SetEdzesEndScreen(0, plus);
  }
  float Shape(const std::string& name) {
    float v = -1;
    hub().PlayerDCA->GetComponent<AllDNA>()->GetDNA(name, v);
    return v;
  }
};

TEST_F(MusclePanelTest, FiftyPlusTwoHundredCountsThroughTwoLevelUpsAndEndsAtLevelThree) {
  Grow(50, 200);
  MuscleDatas* panel = MusclePanel();
  ASSERT_TRUE(panel && panel->LastItem) << "one worked muscle: its panel is the last";
  engine().Advance(2.0);  // the flight and the first pulse
  EXPECT_EQ(panel->TextMuscleLevel->text, "1");
  EXPECT_EQ(panel->TextXPPer->text.substr(panel->TextXPPer->text.find('/')), "/100");
  struct Step {
    const char* level;
    const char* text;
  };
  // Each level boundary is reached, flourished and stepped over, then the rest is counted.
  const Step steps[] = {{"1", "100/100"}, {"2", "220/220"}, {"3", "250/360"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    ASSERT_TRUE(WaitFor([&] { return MusclePanel() && MusclePanel()->TextXPPer->text == s.text; }, 4));
    EXPECT_EQ(MusclePanel()->TextMuscleLevel->text, s.level);
  }
  EXPECT_EQ(Stored().Muscles[0].xp, 250) << "stored before the count";
  RunPanels(2);
  EXPECT_TRUE(MainScreenOpen()) << "the last count ends the panel";
  EXPECT_EQ(save().saveData.Muscles[0].xp, 250);
  EXPECT_FLOAT_EQ(Shape("Abs"), 0.515f);
  EXPECT_EQ(Stored().Muscles[0].xp, 250);
  EXPECT_NE(Stored().recipe.find("{\"name\":\"Abs\",\"value\":0.515}"), std::string::npos) << "the look carries it";
}

TEST_F(MusclePanelTest, EachGainCountsAsLongAsItsLevelStepsAsk) {
  const int cap = MakeXpTable()[kXpTableSize - 1];
  struct Case {
    int xp, plus, end, level;
    double seconds;  // the flight, the first pulse, then the counts and flourishes
  } cases[] = {
      {50, 50, 100, 1, 1 + 1 + 2},            // ends on the level's top: no level-up
      {100, 50, 150, 2, 1 + 1 + 0.5 + 1 + 2},  // standing on the top: one XP over, then the rest
      {30, 0, 30, 1, 1 + 1 + 2},              // a share of nothing still counts and finishes
      {cap + 10, 500, cap + 510, 100, 1 + 1 + 2},  // level 100 takes all in one count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.xp) + " + " + std::to_string(c.plus));
    Grow(c.xp, c.plus);
    const double took = RunPanels(20);
    ASSERT_TRUE(MainScreenOpen());
    EXPECT_NEAR(took, c.seconds + BlackOverlay::kFadeSeconds, 0.1) << "and the fade to the main screen";
    EXPECT_EQ(Stored().Muscles[0].xp, c.end);
    EXPECT_FLOAT_EQ(Shape("Abs"), MuscleDatas::ShapeValueOf(c.level));
    TearDown();
    SetUp();
  }
}

TEST_F(MusclePanelTest, AShapeValueThatCannotBeSetIsLoggedAndTheChainStillSavesAndReturns) {
  Enter();
  save().saveData.Muscles[1].dnaName = "NoSuchShape";
  Game().workedMusclesArray = {1, 0};
  Results().edzesEndScreen->SetEdzesEndScreen(0, 40);
  RunPanels();
  EXPECT_TRUE(MainScreenOpen());
  EXPECT_EQ(Log::CountCaptured("\"NoSuchShape\" could not be set"), 1);
  EXPECT_EQ(Stored().Muscles[1].xp, 20);
  EXPECT_EQ(Stored().Muscles[0].xp, 20);
}

}  // namespace

}  // namespace torvaline
