// The hub loading's inventory set-up: the first run's starter supplements, the one-time move of
// the earlier storage layout, and the catalogue sync that appends what an inventory lacks.
#include "HubLoadingFixture.h"
#include "platform/core/AssetLoad.h"

using platform::Assets;
using platform::Destroy;
namespace Log = platform::Log;
using platform::ToJsonText;

namespace torvaline {

namespace {

// Each test prepares the preferences, lets the hub load and then reads the inventories it set up.
// Workout levels of the earlier layout sit under "WorkoutsDatas" and the supplement stock inside
// the "GameData" record, so the two can succeed or fail separately. "loadedOnce" decides whether
// the first-run steps take place; the catalogue sync runs with or without it. All of this has to
// be in place before LoadHub. Slots are looked up by catalogue id, because their position in an
// inventory need not match it.
class Migration : public HubLoadingFixture {
 protected:
  // Asks hub() at each call instead of keeping a reference, because one test loads the hub a
  // second time and must then read the new inventory.
  NutritionInventoryObject& Supplements() { return *hub().inventorySupplement; }
  WorkoutInventoryObject& Beach() { return *hub().inventoryWorkout[0]; }
  // The slot of catalogue item `id`, or none.
  template <class Inventory>
  static const typename Inventory::SlotType* Slot(Inventory& inv, int id) {
    // Returns the first match, so a duplicate goes unnoticed here. The pointer refers into the
    // container and is valid until that is changed.
    for (const auto& s : inv.Container)
      if (s.ID == id) return &s;
    return nullptr;
  }
  // Every catalogue item has exactly one slot.
  template <class Inventory>
  static void ExpectComplete(Inventory& inv) {
    const auto& db = inv.database();
    // Size and lookup together prove one slot per item: if five ids are all found among five
    // slots, there is no room for a duplicate.
    ASSERT_EQ(inv.Container.size(), static_cast<size_t>(db.Count())) << inv.inventoryName;
    for (int id = 0; id < db.Count(); ++id) EXPECT_NE(Slot(inv, id), nullptr) << inv.inventoryName << " " << id;
  }
  void StoreOldLayout(const std::string& workouts, int protein, int fatBurner, int creatine, int energy) {
    // A record has to exist first, since EditRecord reads the stored one, changes it and writes it
    // back.
    StoreRecord(0);
    EditRecord([&](SaveData& d) {
      d.NutritionProtein = protein;
      d.NutritionFatBurner = fatBurner;
      d.NutritionCreatine = creatine;
      d.NutritionEnergy = energy;
    });
    prefs().SetString("WorkoutsDatas", workouts);
  }
};

TEST_F(Migration, ANewInstallationGetsTheStarterSupplementsAndEveryCatalogueItem) {
  StoreRecord(0);
  LoadHub();
  // For supplements activeLevel holds the number of pieces, not a level as it does for workouts.
  for (int i = 0; i < 4; ++i) {
    const auto* s = Slot(Supplements(), i);
    ASSERT_NE(s, nullptr) << i;
    EXPECT_TRUE(s->owned);
    EXPECT_EQ(s->activeLevel, 1) << "one piece of supplement " << i;
  }
  for (auto& inv : hub().inventoryWorkout) {
    ExpectComplete(*inv);
    for (const auto& s : inv->Container) {
      EXPECT_FALSE(s.owned);
      EXPECT_EQ(s.activeLevel, -1);
    }
  }
  ExpectComplete(*hub().inventoryTattoo);
  ExpectComplete(*hub().inventoryPose);
  ExpectComplete(*hub().inventoryCloth);
  for (const auto& s : hub().inventoryCloth->Container) {
    // An item without a price belongs to the player from the start and gets one piece; a priced
    // one is listed with none.
    const bool free = s.item->price <= 0;
    EXPECT_EQ(s.owned, free) << s.ID;
    EXPECT_EQ(s.number, free ? 1 : 0) << s.ID;
  }
  // Stored at once, as the next hub load reads them.
  EXPECT_NE(prefs().GetString("NutritionInventory").find("\"activeLevel\": 1"), std::string::npos);
  EXPECT_FALSE(prefs().GetString("ClothInventory").empty());
}

TEST_F(Migration, AnUpdateFromTheEarlierLayoutMovesTheWorkoutLevelsAndTheSupplementStock) {
  StoreOldLayout(R"({"PullUpData":2,"PushUpData":0,"DipsData":0,"SitUpData":0,"KettlebellData":3})", 6, 1, 1, 1);
  LoadHub();
  EXPECT_EQ(Log::CountCaptured("Van Workouts mentés"), 1);
  // Indexed by catalogue id, which is not the order of the old text: PullUpData comes first there
  // but belongs to id 3, so its 2 is expected in fourth place. KettlebellData's 3 goes to id 4.
  const int levels[5] = {0, 0, 0, 2, 3};
  for (int i = 0; i < 5; ++i) {
    const auto* s = Slot(Beach(), i);
    ASSERT_NE(s, nullptr) << i;
    EXPECT_TRUE(s->owned) << i;
    EXPECT_EQ(s->activeLevel, levels[i]) << "beach workout " << i;
  }
  for (int i = 5; i < Beach().database().Count(); ++i) {
    EXPECT_FALSE(Slot(Beach(), i)->owned) << "synced, not migrated: " << i;
    EXPECT_EQ(Slot(Beach(), i)->activeLevel, -1);
  }
  // The stock is taken over as it was: 6 stays 6, with no starter piece on top.
  const int pieces[4] = {6, 1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Slot(Supplements(), i)->owned) << i;
    EXPECT_EQ(Slot(Supplements(), i)->activeLevel, pieces[i]) << "supplement " << i;
  }
  for (int i = 4; i < Supplements().database().Count(); ++i) EXPECT_FALSE(Slot(Supplements(), i)->owned);
  EXPECT_EQ(prefs().GetInt("loadedOnce"), 1);
}

TEST_F(Migration, AnOldLevelOfMinusOneStillMarksTheWorkoutOwned) {
  StoreOldLayout(R"({"PullUpData":-1,"PushUpData":0,"DipsData":-1,"SitUpData":0,"KettlebellData":-1})", 1, 1, 1, 1);
  LoadHub();
  // In a slot made by the sync, -1 goes with not owned. Here the same -1 comes from the old
  // layout, so ownership cannot be derived from the level.
  EXPECT_TRUE(Slot(Beach(), 3)->owned);
  EXPECT_EQ(Slot(Beach(), 3)->activeLevel, -1);
}

TEST_F(Migration, AnUnreadableOldLayoutKeepsTheWorkoutsAndStillMovesTheSupplements) {
  // The key has no quotes and the brace is not closed, so no workout level can be read from this
  // text.
  StoreOldLayout("{PullUpData: two", 4, 1, 1, 1);
  LoadHub();
  EXPECT_GE(Log::CountCaptured("\"WorkoutsDatas\" is not readable"), 1);
  for (const auto& s : Beach().Container) EXPECT_FALSE(s.owned);
  // The supplement stock comes from "GameData", which is still readable, so the 4 arrives despite
  // the failure above.
  EXPECT_EQ(Slot(Supplements(), 0)->activeLevel, 4);
}

TEST_F(Migration, OnceLoadedOnlyTheSyncRunsAndANewCatalogueItemIsAppendedLast) {
  StoreOldLayout(R"({"PullUpData":2,"PushUpData":0,"DipsData":0,"SitUpData":0,"KettlebellData":3})", 6, 1, 1, 1);
  // Set before the hub loads, this makes the old layout stored just above irrelevant.
  prefs().SetInt("loadedOnce", 1);
  // A cloth inventory from before the last catalogue item was added, its slots in another order.
  ClothInventoryObject stored;
  stored.inventoryName = "ClothInventory";
  const ClothDatabaseObject& clothes = *Assets::Load<ClothDatabaseObject>(ClothDatabaseObject::kResourcePath);
  const int last = clothes.Count() - 1;
  // Slots run from id last - 1 down to 0, with the newest item left out. Id 3 is owned with 2
  // pieces, a number the sync does not hand out itself (it gives 1 or 0), so finding 2 later shows
  // the slot was left alone.
  for (int id = last - 1; id >= 0; --id) stored.Container.emplace_back(id, nullptr, id == 3, id == 3 ? 2 : 0);
  prefs().SetString("ClothInventory", ToJsonText(stored, 4));
  LoadHub();
  EXPECT_EQ(Log::CountCaptured("Nincs Workouts mentés"), 1);
  for (const auto& s : Beach().Container) EXPECT_FALSE(s.owned) << "no migration once loaded";
  // The sync does not fill the supplements, and the stored stock of 6 is not moved either.
  EXPECT_TRUE(Supplements().Container.empty()) << "no starter pieces either";
  auto& cloth = *hub().inventoryCloth;
  ASSERT_EQ(cloth.Container.size(), static_cast<size_t>(clothes.Count()));
  // Position i still holds id last - 1 - i: with six items the order stays 4, 3, 2, 1, 0 and id 5
  // follows at the end.
  for (int i = 0; i < last; ++i) EXPECT_EQ(cloth.Container[static_cast<size_t>(i)].ID, last - 1 - i) << "kept in place";
  EXPECT_TRUE(Slot(cloth, 3)->owned);
  EXPECT_EQ(Slot(cloth, 3)->number, 2) << "an existing slot is never changed";
  const auto& added = cloth.Container.back();
  EXPECT_EQ(added.ID, last);
  const bool free = clothes.GetItem(last)->price <= 0;
  EXPECT_EQ(added.owned, free);
  EXPECT_EQ(added.number, free ? 1 : 0);
}

TEST_F(Migration, AFirstLoadingLeftBeforeItsEndRunsTheFirstRunAgain) {
  StoreRecord(0);
  engine().LoadSceneNow("Sziget");
  engine().Advance(1.0);  // the player is counted and the set-up has run
  ASSERT_EQ(Slot(Supplements(), 0)->activeLevel, 1);
  // The starter pieces are handed out early in the loading, but the flag is written at its end. A
  // run that stops in between has therefore done the set-up without recording it.
  ASSERT_FALSE(prefs().HasKey("loadedOnce")) << "the loading has not ended yet";
  // The game is closed: the next start builds a new rig.
  Destroy(&PlayerDontDestroy::instance->gameObject());
  LoadHub();
  // 1 + 1 = 2: the first run's piece was already stored, and the repeated set-up adds to the
  // existing slot instead of setting it to 1.
  EXPECT_EQ(Slot(Supplements(), 0)->activeLevel, 2) << "the starter pieces are added once more";
}

}  // namespace

}  // namespace torvaline
