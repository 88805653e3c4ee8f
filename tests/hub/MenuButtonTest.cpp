// The menu button's new-item checks and lock levels, on small catalogues.
#include <gtest/gtest.h>

#include "hub/MenuButton.h"
#include "platform/scene/Engine.h"
#include "progress/LoadSave.h"

using platform::Engine;

namespace torvaline {

namespace {
// Checks which catalogue entries a menu button reports as new and which lock level it shows. Each
// test gets its own engine holding a button and a save record, builds small catalogues in memory,
// sets the player's level on the record and then calls a check. The level must be set before the
// call, because the flags and levels read afterwards depend on it.
struct MenuButtonFixture : ::testing::Test {
  Engine engine;
  MenuButton* button = nullptr;
  LoadSave* save = nullptr;
  void SetUp() override {
    button = engine.CreateObject("MenuButton")->AddComponent<MenuButton>();
    save = engine.CreateObject("Save")->AddComponent<LoadSave>();
  }
  template <class Db>
  static Db Catalogue(std::initializer_list<int> levels) {
    // Only the activation level is filled in, and entries keep the order of the list, so
    // GetItem(0) is the first level given.
    Db db;
    for (int level : levels) {
      typename Db::Entry item;
      item.levelToActivate = level;
      db.Add(item);
    }
    return db;
  }
};
}  // namespace

TEST_F(MenuButtonFixture, SupplementLockLevelFollowsThePasses) {
  auto db = Catalogue<NutritionDatabaseObject>({5, 5, 8});
  NutritionInventoryObject inv;
  inv.SetDatabase(std::make_shared<const NutritionDatabaseObject>(db));
  save->characterLevel = 3;
  button->CheckForNewSupplement(&db, &inv);
  EXPECT_FALSE(button->menuNewSupplement);
  EXPECT_EQ(button->menuNewSupplementLevel, 5);

  inv.AddItem(db.GetItem(0), true, 1);
  inv.AddItem(db.GetItem(1), true, 1);
  // Level 6 reaches both level 5 entries, but they are now owned, so nothing is new. The lock
  // level stays 5 although 8 is the only level still above the player.
  save->characterLevel = 6;
  button->CheckForNewSupplement(&db, &inv);
  EXPECT_FALSE(button->menuNewSupplement);
  EXPECT_EQ(button->menuNewSupplementLevel, 5);

  // The first button already carries level 5 from the earlier passes, so only a new one can show
  // that this pass writes no level.
  MenuButton* fresh = engine.CreateObject("Fresh")->AddComponent<MenuButton>();
  NutritionInventoryObject empty;
  fresh->CheckForNewSupplement(&db, &empty);
  EXPECT_TRUE(fresh->menuNewSupplement);
  EXPECT_EQ(fresh->menuNewSupplementLevel, 0) << "a pass that stops at the first item changes nothing";
}

TEST_F(MenuButtonFixture, UnownedSlotsCountAsNewForFoodButNotForHair) {
  auto foods = Catalogue<FoodDatabaseObject>({1});
  FoodInventoryObject foodInv;
  foodInv.SetDatabase(std::make_shared<const FoodDatabaseObject>(foods));
  foodInv.AddItem(foods.GetItem(0), false, 0);
  auto hairs = Catalogue<HairDatabaseObject>({1});
  HairInventoryObject hairInv;
  hairInv.SetDatabase(std::make_shared<const HairDatabaseObject>(hairs));
  hairInv.AddItem(hairs.GetItem(0), false, 0);
  save->characterLevel = 1;
  button->CheckForNewFood(&foods, &foodInv);
  button->CheckForNewHair(&hairs, &hairInv);
  EXPECT_TRUE(button->menuNewFood);
  EXPECT_FALSE(button->menuNewHair);
}

TEST_F(MenuButtonFixture, NothingReachedMeansNoFlags) {
  auto foods = Catalogue<FoodDatabaseObject>({4, 9});
  auto cloths = Catalogue<ClothDatabaseObject>({4});
  auto tattoos = Catalogue<TattooDatabaseObject>({7, 4});
  save->characterLevel = 2;
  button->CheckForNewFood(&foods, nullptr);
  button->CheckForNewCloth(&cloths, nullptr);
  button->CheckForNewTattoo(&tattoos, nullptr);
  EXPECT_FALSE(button->menuNewFood || button->menuNewCloth || button->menuNewTattoo);
  // The catalogue lists 7 before 4, so taking the first locked entry instead of the lowest would
  // give 7.
  EXPECT_EQ(button->menuNewTattooLevel, 4) << "the lowest level above the player";
}

}  // namespace torvaline
