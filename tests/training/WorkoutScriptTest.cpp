// The workout roads through the real binary's script mode, from a stored record: the beach's
// workout from the head icon to the stored muscle XP, and an outside-gym workout that lifts the
// athlete to level 13.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/RoadScript.h"
#include "hub/HubRoad.h"
#include "platform/core/Json.h"
#include "progress/BodyModel.h"
#include "progress/Inventory.h"
#include "progress/SaveData.h"
#include "progress/XpTable.h"

namespace torvaline {

TEST(WorkoutScript, ABeachWorkoutFromTheHeadIconToTheStoredMuscleXp) {
  TempDir data("torvaline-workout-script");
  ASSERT_TRUE(StoreHubRoadRecord(data.path()));
  CommandResult r = PlayRoad("workout", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("workout"));
  SaveData stored;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), stored));
  EXPECT_EQ(stored.Energy, 95) << "the results' OK stored the energy START took";
  EXPECT_EQ(stored.Money, 120 + 9) << "a coin for each of the 9 EXCELLENT reps";
  EXPECT_EQ(stored.Diamond, 2) << "fewer than 12 EXCELLENT reps pay no diamond";
  EXPECT_EQ(stored.Muscles.at(0).xp, 214) << "sit ups work the abs alone";
  for (size_t m = 1; m < stored.Muscles.size(); ++m) EXPECT_EQ(stored.Muscles[m].xp, 0) << m;
  WorkoutInventoryObject beach;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "StreetWorkoutInventory"), beach));
  ASSERT_FALSE(beach.Container.empty());
  EXPECT_TRUE(beach.Container[0].owned) << "the selector stored the level-1 unlock of sit ups";
  EXPECT_EQ(beach.Container[0].activeLevel, 0);
}

TEST(WorkoutScript, AnOutsideGymWorkoutLiftsTheAthleteToLevelThirteen) {
  TempDir data("torvaline-workout-levelup-script");
  const std::vector<int> table = MakeXpTable();
  SaveData record = HubRoadRecord();
  for (MuscleData& m : record.Muscles) m.xp = table[12];  // the top of level 12
  record.Muscles[0].xp -= 10;
  ASSERT_EQ(PlayerLevelOf(record.Muscles, table)[0], 12);
  ASSERT_EQ(PlayerLevelOf(record.Muscles, table)[1], 27710) << "10 XP below the 27,720 of level 13";
  ASSERT_TRUE(StoreHubRoadRecord(data.path(), record));
  CommandResult r = PlayRoad("workout-levelup", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("workout-levelup"));
  SaveData stored;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), stored));
  EXPECT_EQ(PlayerLevelOf(stored.Muscles, table)[0], 13);
  // Bench press: chest, triceps and shoulders; 18 XP, +4 for the Protein, doubled, in three shares.
  for (int m : {3, 6, 4}) EXPECT_EQ(stored.Muscles.at(static_cast<size_t>(m)).xp, table[12] + 14) << m;
  EXPECT_EQ(stored.Energy, 70);
  EXPECT_EQ(stored.Money, 120 + 4) << "two EXCELLENT reps, doubled";
  NutritionInventoryObject supplements;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "NutritionInventory"), supplements));
  ASSERT_FALSE(supplements.Container.empty());
  EXPECT_EQ(supplements.Container[0].activeLevel, 0) << "the Protein in the slot was used";
}

}  // namespace torvaline
