// The competition road through the real binary's script mode, from a prepared save: the hub's
// competition button, the map, a pin, the rules, the entry rules, the weigh-in, the stadium's intro,
// the posing round, a first win's ceremony and the way back to the hub.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "hub/HubRoad.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/core/Json.h"
#include "progress/Inventory.h"
#include "progress/SaveData.h"

namespace torvaline {

TEST(CompetitionScript, FromTheMainScreenThroughAWonContestAndBackToTheHub) {
  TempDir data("torvaline-competition-script");
  platform::AvatarRecipe look;
  look.race = "G8M";
  look.slots = {{"Pant", "G8M_SwimShort_Recipe"}, {"Shoe", "G8M_FlipFlops_Recipe"}};
  SaveData d = HubRoadRecord();
  d.recipe = platform::ToJsonText(look);
  ASSERT_TRUE(StoreHubRoadRecord(data.path(), d));
  // The two poses of the first competition are learned.
  ASSERT_TRUE(StorePref(data.path(), "PoseInventory",
                        R"({"inventoryName":"PoseInventory","Container":[)"
                        R"({"ID":0,"owned":true,"number":1},{"ID":8,"owned":true,"number":1}]})"));
  CommandResult r = PlayRoad("competition", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("competition"));

  // The win stored three stars for Miami's men's physique and paid its 2 diamonds; every other
  // slot the map stored keeps zero stars.
  CompetitionInventoryObject stored;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "CompetitionInventory"), stored));
  ASSERT_EQ(stored.Container.size(), 7u);
  for (const auto& slot : stored.Container)
    EXPECT_EQ(slot.csillagok.values(), (std::vector<int>{slot.ID == 0 ? 3 : 0, 0, 0})) << slot.ID;
  SaveData after;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), after));
  EXPECT_EQ(after.Money, 120);
  EXPECT_EQ(after.Diamond, 2 + 2);
  platform::AvatarRecipe stillWorn;
  ASSERT_TRUE(platform::FromJsonText(after.recipe, stillWorn));
  bool shoes = false;
  for (const auto& s : stillWorn.slots) shoes = shoes || s.slot == "Shoe";
  EXPECT_TRUE(shoes) << "the contest look is never stored";
}

}  // namespace torvaline
