// The XP table, muscle levels and the player level at their boundaries.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "progress/BodyModel.h"
#include "progress/LoadSave.h"
#include "progress/XpTable.h"

namespace torvaline {

// Checks the XP table and the two level rules built on it at the values where a level changes. A
// muscle's result is its level with the lower and upper bound, and the player's result also has
// the XP total after the level. The player's bounds are the table entries times the eleven
// muscles. The two rules differ on a bound itself: a muscle there keeps the lower level, while the
// player already has the next one. LoadSave fills the same table when it is created.
TEST(XpTable, EntriesFollowTheStepRule) {
  const std::vector<int> t = MakeXpTable();
  ASSERT_EQ(t.size(), 100u);
  struct Case {
    int k, value;
  };
  // The first step is 100 and each later one is 20 larger, so entry k is 10 x k x k + 90 x k. For
  // k = 50 that is 25000 + 4500 = 29500.
  for (Case c : {Case{0, 0}, {1, 100}, {2, 220}, {3, 360}, {4, 520}, {5, 700}, {10, 1900}, {50, 29500}, {98, 104860},
                 {99, 106920}})
    EXPECT_EQ(t[static_cast<size_t>(c.k)], c.value) << "entry " << c.k;
}

TEST(XpTable, FilledAndLoggedWhenTheSaveComponentIsCreated) {
  platform::Engine engine;
  platform::Log::ClearCaptured();
  auto* save = engine.CreateObject("Player")->AddComponent<LoadSave>();
  EXPECT_EQ(save->MaxXpArray, MakeXpTable());
  EXPECT_EQ(LoadSave::instance.get(), save);
  EXPECT_EQ(platform::Log::CountCaptured("MaxXpArray[99] :106920"), 1);
  // One line is logged for each entry, and the line for entry 99 is among them.
  EXPECT_EQ(platform::Log::CountCaptured("MaxXpArray["), 100);
}

TEST(MuscleLevel, UpperBoundStaysAtTheLowerLevel) {
  const std::vector<int> t = MakeXpTable();
  struct Case {
    int xp;
    std::array<int, 3> expected;
  };
  // Level 100 starts only above the last entry, at 106921. There is no higher bound left, so it
  // reports the same bounds as level 99.
  for (Case c : {Case{0, {1, 0, 100}}, {100, {1, 0, 100}}, {101, {2, 100, 220}}, {220, {2, 100, 220}},
                 {221, {3, 220, 360}}, {104861, {99, 104860, 106920}}, {106920, {99, 104860, 106920}},
                 {106921, {100, 104860, 106920}}, {5000000, {100, 104860, 106920}}}) {
    MuscleData m("Abs", "ABS", "Genesis8Male__XBMAbs", c.xp, 0);
    EXPECT_EQ(m.GetLevel(t), c.expected) << c.xp << " XP";
  }
}

TEST(MuscleLevel, AShortTableIsNeverReadPastItsEnd) {
  // XP that no interval holds gives level 100 however short the table is. With {0, 100}, 50 fits
  // the only interval and 500 does not. An empty table has no bounds to report, so both are 0.
  EXPECT_EQ(MuscleLevelOf(50, {}), (std::array<int, 3>{100, 0, 0}));
  EXPECT_EQ(MuscleLevelOf(50, {0, 100}), (std::array<int, 3>{1, 0, 100}));
  EXPECT_EQ(MuscleLevelOf(500, {0, 100}), (std::array<int, 3>{100, 0, 100}));
}

TEST(PlayerLevel, UpperBoundIsExclusive) {
  const std::vector<int> t = MakeXpTable();
  struct Case {
    int xpEach;
    std::array<int, 4> expected;
  };
  // With 99 XP each the total is 11 x 99 = 1089, below the bound of 1100. With 100 each it is
  // exactly 1100, and that is already level 2.
  for (Case c : {Case{0, {1, 0, 0, 1100}}, {99, {1, 1089, 0, 1100}}, {100, {2, 1100, 1100, 2420}},
                 {219, {2, 2409, 1100, 2420}}, {220, {3, 2420, 2420, 3960}},
                 {106919, {99, 1176109, 104860 * 11, 106920 * 11}},
                 {106920, {100, 1176120, 104860 * 11, 106920 * 11}}})
    EXPECT_EQ(PlayerLevelOf(MusclesAt(c.xpEach), t), c.expected) << c.xpEach << " XP each";
}

TEST(PlayerLevel, EachMuscleCountsAtMostTheLastEntry) {
  const std::vector<int> t = MakeXpTable();
  auto m = MusclesAt(0);
  // The other ten muscles have 0 XP, so the total shows the cap directly: 200000 counts as 106920.
  m[3].xp = 200000;
  platform::Log::ClearCaptured();
  EXPECT_EQ(PlayerLevelOf(m, t)[1], 106920);
  EXPECT_EQ(platform::Log::CountCaptured("Átlépte a maximumot!"), 1);
  EXPECT_EQ(PlayerLevelOf(MusclesAt(200000), t)[0], 100);
}

TEST(PlayerLevel, FirstComputationAlsoSetsTheAcknowledgedLevel) {
  platform::Engine engine;
  auto* save = engine.CreateObject("Player")->AddComponent<LoadSave>();
  save->saveData.Muscles = MusclesAt(0);
  EXPECT_EQ(save->GetFullBodyLevel(), (std::array<int, 4>{1, 0, 0, 1100}));
  EXPECT_EQ(save->characterLevel, 1);
  EXPECT_EQ(save->lastCharacterLevel, 1);
  // 220 XP each gives 2420, the lower bound of level 3. This second computation moves
  // characterLevel from 1 to 3 and must leave lastCharacterLevel at 1.
  save->saveData.Muscles = MusclesAt(220);
  save->GetFullBodyLevel();
  EXPECT_EQ(save->characterLevel, 3);
  EXPECT_EQ(save->lastCharacterLevel, 1);
}

}  // namespace torvaline
