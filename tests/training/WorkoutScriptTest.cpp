// The workout road through the real binary's script mode, from a stored record: the head icon,
// the selector, START, rows played with swipes and taps, and the way back to the main screen.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/RoadScript.h"
#include "hub/HubRoad.h"
#include "platform/core/Json.h"
#include "progress/Inventory.h"
#include "progress/SaveData.h"

namespace torvaline {

TEST(WorkoutScript, ABeachWorkoutFromTheHeadIconBackToTheMainScreen) {
  TempDir data("torvaline-workout-script");
  ASSERT_TRUE(StoreHubRoadRecord(data.path()));
  CommandResult r = PlayRoad("workout", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("workout"));
  SaveData stored;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), stored));
  EXPECT_EQ(stored.Energy, 100) << "the energy paid is stored only by the results' OK";
  WorkoutInventoryObject beach;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "StreetWorkoutInventory"), beach));
  ASSERT_FALSE(beach.Container.empty());
  EXPECT_TRUE(beach.Container[0].owned) << "the selector stored the level-1 unlock of sit ups";
  EXPECT_EQ(beach.Container[0].activeLevel, 0);
}

}  // namespace torvaline
