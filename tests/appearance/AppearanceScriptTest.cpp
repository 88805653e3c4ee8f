// The appearance road through the real binary's script mode, from a stored record: the barber,
// the clothes store and the tattoo saloon as a player taps them, then the stored coins, diamonds,
// look and inventories.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "hub/HubRoad.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/core/Json.h"
#include "progress/Inventory.h"
#include "progress/XpTable.h"

namespace torvaline {

namespace {
std::string AssetText(const std::string& path) {
  std::ifstream in(std::string(TORVALINE_ASSET_DIR) + "/" + path + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Slot -> recipe of a stored look.
std::map<std::string, std::string> Worn(const std::string& recipe) {
  platform::AvatarRecipe look;
  EXPECT_TRUE(platform::FromJsonText(recipe, look));
  std::map<std::string, std::string> out;
  for (const auto& s : look.slots) out[s.slot] = s.recipe;
  return out;
}

// The stored slot of an item by its catalogue ID; a slot with ID -1 when there is none.
template <class Inventory>
typename Inventory::SlotType StoredSlot(const std::filesystem::path& data, const std::string& key, int id) {
  const Inventory stored = StoredRecord<Inventory>(data, key);
  for (const auto& slot : stored.Container)
    if (slot.ID == id) return slot;
  typename Inventory::SlotType none;
  none.ID = -1;
  return none;
}
}  // namespace

TEST(AppearanceScript, BarberClothesAndTattooFromAStoredRecord) {
  TempDir data("torvaline-appearance-script");
  SaveData d = HubRoadRecord();
  d.Money = 200;
  d.Diamond = 5;
  d.recipe = AssetText("Avatar/G8M/DefaultLook");
  for (auto& m : d.Muscles) m.xp = MakeXpTable()[2];  // player level 3
  ASSERT_TRUE(StoreHubRoadRecord(data.path(), d));

  CommandResult r = PlayRoad("appearance", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("appearance"));

  SaveData stored;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), stored));
  EXPECT_EQ(stored.Money, 200 - 25 - 50 - 40 - 40) << "a cut, sneakers and the tattoo twice";
  EXPECT_EQ(stored.Diamond, 5 - 4) << "the sport watch";
  auto worn = Worn(stored.recipe);
  EXPECT_EQ(worn["Hair"], "G8M_Hair_Jake_Recipe");
  EXPECT_EQ(worn["HairTexture"], "");
  EXPECT_EQ(worn["Watch"], "G8M_SportWatch_Recipe");
  EXPECT_EQ(worn["Shoe"], "G8M_FlipFlops_Recipe");
  EXPECT_EQ(worn["LArmTattoo"], "G8M_Tattoo_LArm_Tribal");

  // Catalogue IDs: 6 flip-flops, 7 sneakers, 17 the sport watch; tattoo 0 the left-arm tribal.
  auto sneakers = StoredSlot<ClothInventoryObject>(data.path(), "ClothInventory", 7);
  EXPECT_TRUE(sneakers.owned);
  EXPECT_EQ(sneakers.number, 1);
  auto watch = StoredSlot<ClothInventoryObject>(data.path(), "ClothInventory", 17);
  EXPECT_TRUE(watch.owned);
  EXPECT_EQ(watch.number, 1);
  EXPECT_EQ(StoredSlot<ClothInventoryObject>(data.path(), "ClothInventory", 6).number, 1) << "free from the start";
  auto tribal = StoredSlot<TattooInventoryObject>(data.path(), "TattooInventory", 0);
  EXPECT_TRUE(tribal.owned);
  EXPECT_EQ(tribal.number, 0) << "a tattoo lives in the look, not in the inventory";
  // The barber notes the styles of the player's level as seen, and records no purchase.
  auto jake = StoredSlot<HairInventoryObject>(data.path(), "HairInventory", 2);
  EXPECT_TRUE(jake.owned);
  EXPECT_EQ(jake.number, 0);
  EXPECT_EQ(StoredSlot<HairInventoryObject>(data.path(), "HairInventory", 4).ID, -1) << "the afro is level 5";
}

}  // namespace torvaline
