// The shops' road through the real binary's script mode, from a stored record: the food truck
// with the cook's introduction, a meal and the refill, a pack at the supplement shop, and a pose
// unlocked and learned on the pose screen; then the stored record and inventories.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/RoadScript.h"
#include "hub/HubRoad.h"
#include "platform/core/Json.h"
#include "progress/Inventory.h"
#include "progress/SaveData.h"
#include "progress/XpTable.h"

namespace torvaline {

TEST(ShopsScript, FoodSupplementsAndAPoseFromAStoredRecord) {
  TempDir data("torvaline-shops-script");
  SaveData d = HubRoadRecord();
  d.Diamond = 1;
  d.Energy = 60;
  for (auto& m : d.Muscles) m.xp = MakeXpTable()[1];  // player level 2
  ASSERT_TRUE(StoreHubRoadRecord(data.path(), d));

  CommandResult r = PlayRoad("shops", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("shops"));

  SaveData stored;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), stored));
  EXPECT_EQ(stored.Money, 120 - 5 - 30) << "a banana and a pack of protein";
  EXPECT_EQ(stored.Energy, 100) << "60 + 15, then the free refill";
  EXPECT_EQ(stored.Diamond, 1) << "the front relaxed pose is free";
  EXPECT_EQ(stored.NutritionProtein, 5);

  // Food 0 the banana, introduced by the cook; the rest unknown.
  const auto foods = StoredRecord<FoodInventoryObject>(data.path(), "FoodInventory");
  ASSERT_EQ(foods.Container.size(), 1u);
  EXPECT_EQ(foods.Container[0].ID, 0);
  EXPECT_TRUE(foods.Container[0].owned);
  // The first visit's piece of protein and the pack's five.
  const auto supplements = StoredRecord<NutritionInventoryObject>(data.path(), "NutritionInventory");
  ASSERT_FALSE(supplements.Container.empty());
  EXPECT_EQ(supplements.Container[0].activeLevel, 6);
  // Pose 8, the front relaxed, unlocked; practising stored nothing else.
  const auto poses = StoredRecord<PoseInventoryObject>(data.path(), "PoseInventory");
  ASSERT_EQ(poses.Container.size(), 10u);
  for (const auto& slot : poses.Container) {
    SCOPED_TRACE(slot.ID);
    EXPECT_EQ(slot.owned, slot.ID == 8);
    EXPECT_EQ(slot.number, slot.ID == 8 ? 1 : 0);
  }
  EXPECT_EQ(StoredPref(data.path(), "PoseDuma"), "1");
}

}  // namespace torvaline
