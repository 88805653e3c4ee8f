// The food truck walked as a player does: the cook's introductions, eating for coins, unlocking
// for diamonds, the free refill, and what leaving takes away.
#include "ShopsFixture.h"
#include "hub/Character.h"
#include "platform/core/Log.h"
#include "platform/media/CameraBrain.h"
#include "platform/media/VirtualCamera.h"
#include "platform/ui/Text.h"
#include "training/MenuFood.h"

using platform::GameObject;

namespace torvaline {

namespace {

class FoodTruckTest : public ShopsFixture {
 protected:
  void OpenTruck() { OpenFromHome("FOOD TRUCK"); }
  MenuFood* Truck() {
    GameObject* g = hub().menuFood.get();
    return g ? g->GetComponent<MenuFood>() : nullptr;
  }
  bool EatCameraLive() {
    auto* brain = engine().FindComponent<platform::CameraBrain>();
    platform::VirtualCamera* live = brain ? brain->ActiveCamera().get() : nullptr;
    return live && &live->gameObject() == hub().ShotVcamEat.get();
  }
  // Taps through the talk on show until `text` shows; false when it ends first.
  bool TalkShows(const std::string& text) {
    for (int taps = 0; taps < 20; ++taps) {
      if (Shows(text)) return true;
      if (!CanTap("NEXT")) return false;
      Tap("NEXT", 0.6);
    }
    return false;
  }
  FoodInventoryObject StoredFoods() { return Stored<FoodInventoryObject>("FoodInventory"); }
  static bool OwnsFood(const FoodInventoryObject& inv, int id) {
    for (const auto& slot : inv.Container)
      if (slot.ID == id) return slot.owned;
    return false;
  }
  // A catalogue of one food, already known to the player, in place of the shipped one.
  void OneFood(int price, int energyPlus, int fatPlus) {
    FoodObject bar;
    bar.foodName = "PROTEIN BAR";
    bar.FoodImagePrefab = "GFX/Food/Banana";
    bar.levelToActivate = 1;
    bar.price = price;
    bar.energyPlus = energyPlus;
    bar.fatPlus = fatPlus;
    Replace(hub().databaseFood, hub().inventoryFood, "FoodInventory", std::vector<FoodObject>{bar}, {0});
  }
};

}  // namespace

TEST_F(FoodTruckTest, TheCookIntroducesOneNewFoodPerVisitInCatalogueOrder) {
  Enter({.level = 2});
  // Level 2 reaches the banana, the oatmeal (both level 1) and the burger (level 2).
  for (const char* food : {"BANANA", "OATMEAL", "BURGER"}) {
    SCOPED_TRACE(food);
    OpenTruck();
    ASSERT_TRUE(Truck() && Truck()->foodCharacter) << Screen();
    EXPECT_FALSE(hub().ImageMenuDarkBackground) << "the talk takes the black overlay away";
    EXPECT_FALSE(Shows("Street Food")) << "the list waits for the talk";
    EXPECT_TRUE(TalkShows(std::string("NEW FOOD: ") + food)) << Screen();
    TapThroughTalk();
    engine().Advance(0.5);
    EXPECT_TRUE(Shows("Street Food")) << Screen();
    EXPECT_TRUE(CanTap(food)) << Screen();
    EXPECT_FALSE(Has(Details(food), "TAP TO UNLOCK")) << "an introduced food is on sale";
    EXPECT_TRUE(EatCameraLive());
    EXPECT_EQ((hub().PlayerDCA->Position() - hub().PlayerTransformFood->Position()).Length(), 0);
    LeaveToMain();
    EXPECT_FALSE(hub().eatMenu) << "the list goes with the truck";
    EXPECT_FALSE(hub().ShotVcamEat->ActiveSelf());
    EXPECT_EQ(hub().CharactersTransform->ChildCount(), 0u) << "the cook goes too";
  }
  const FoodInventoryObject stored = StoredFoods();
  EXPECT_TRUE(OwnsFood(stored, 0) && OwnsFood(stored, 1) && OwnsFood(stored, 2));
  EXPECT_EQ(stored.Container.size(), 3u);

  // Everything within the level is known: the list opens at once, without the cook.
  OpenTruck();
  EXPECT_FALSE(Truck()->foodCharacter);
  EXPECT_FALSE(CanTap("NEXT"));
  EXPECT_TRUE(Shows("Street Food")) << Screen();
  EXPECT_TRUE(Has(Details("CHICKEN AND RICE"), "LEVEL 3")) << "above the level: locked";
  EXPECT_FALSE(hub().ImageMenuDarkBackground);
}

TEST_F(FoodTruckTest, EatingWithExactlyThePriceTakesTheCoinsAndCapsEnergyAndFat) {
  Enter({.money = 14, .energy = 95, .fat = 39});
  OneFood(15, 20, 2);
  OpenTruck();
  EXPECT_EQ(Details("PROTEIN BAR"), (std::vector<std::string>{"15", "+ 20", "ENERGY", "+2%", "FAT"}));
  Tap("PROTEIN BAR");
  EXPECT_TRUE(Shows("NOT ENOUGH COINS")) << "one coin short\n" << Screen();
  EXPECT_TRUE(Shows("Earn coins in workouts and contests!")) << "where coins come from\n" << Screen();
  Tap("OK");
  EXPECT_EQ(Record().Money, 14);
  EXPECT_EQ(Record().Energy, 95);

  save().saveData.Money = 15;
  Tap("PROTEIN BAR");
  EXPECT_TRUE(Shows("BUY FOOD") && Shows("Are you sure to buy PROTEIN BAR?")) << Screen();
  Tap("YES", 1.2);
  const SaveData d = Record();
  EXPECT_EQ(d.Money, 0) << "exactly the price is enough";
  EXPECT_EQ(d.Energy, 100) << "95 + 20 stops at 100";
  EXPECT_FLOAT_EQ(d.bodyFatPercent, 40) << "39 + 2 stops at 40";
  EXPECT_TRUE(Shows("100%")) << Screen();
  EXPECT_EQ(hub().HudScriptObject->TextMoney->text, "0");
  const FoodInventoryObject foods = StoredFoods();
  ASSERT_EQ(foods.Container.size(), 1u);
  EXPECT_EQ(foods.Container[0].number, 0) << "eating records nothing";
}

TEST_F(FoodTruckTest, ALockedFoodUnlocksForItsDiamondsAndIsNeverIntroducedAgain) {
  // Level 1 with the banana and the oatmeal known: the burger (level 2, 2 diamonds) is locked.
  prefs().SetString("FoodInventory",
                    R"({"inventoryName":"FoodInventory","Container":[{"ID":0,"owned":true,"number":0},)"
                    R"({"ID":1,"owned":true,"number":0}]})");
  Enter({.level = 1, .money = 100, .diamond = 1});
  OpenTruck();
  ASSERT_TRUE(Has(Details("BURGER"), "LEVEL 2")) << Screen();
  EXPECT_FALSE(Has(Details("BURGER"), "15")) << "a locked card shows its diamonds, not its coins";
  Tap("BURGER");
  EXPECT_TRUE(Shows("NOT ENOUGH DIAMONDS")) << Screen();
  EXPECT_TRUE(Shows("Earn diamonds with EXCELLENT workouts, the free gift and first wins!"))
      << "where diamonds come from\n" << Screen();
  Tap("OK");

  save().saveData.Diamond = 2;
  Tap("BURGER");
  EXPECT_TRUE(Shows("UNLOCK FOOD") && Shows("Are you sure to unlock BURGER?")) << Screen();
  Tap("YES", 1.2);
  EXPECT_EQ(Record().Diamond, 0);
  EXPECT_EQ(Record().Money, 100);
  EXPECT_TRUE(OwnsFood(StoredFoods(), 2));
  EXPECT_EQ(Details("BURGER"), (std::vector<std::string>{"15", "+ 45", "ENERGY", "+2%", "FAT"})) << "on sale at once";
  LeaveToMain();

  // Level 3 later: the cook introduces the chicken and rice, not the burger again.
  for (auto& m : save().saveData.Muscles) m.xp = XpForLevel(3);
  save().GetFullBodyLevel();
  OpenTruck();
  EXPECT_TRUE(Shows("NEW FOOD: CHICKEN AND RICE")) << Screen();
}

TEST_F(FoodTruckTest, TheRefillIsFreeSetsEnergyTo100AndSavesEvenAt100) {
  Enter({.money = 40, .energy = 30});
  OpenTruck();
  TapThroughTalk();
  engine().Advance(0.5);
  Tap("FREE REFILL", 1.2);
  EXPECT_EQ(Record().Energy, 100);
  EXPECT_EQ(Record().Money, 40) << "it costs nothing";
  EXPECT_TRUE(Shows("100%")) << Screen();
  prefs().DeleteKey("GameData");  // at 100 the refill still stores the record
  Tap("FREE REFILL", 1.2);
  ASSERT_TRUE(prefs().HasKey("GameData"));
  EXPECT_EQ(Record().Energy, 100);
  EXPECT_EQ(Record().Money, 40);
}

TEST_F(FoodTruckTest, AFoodWithoutATalkOfTheCookOpensTheListAtOnce) {
  Enter({});
  // A catalogue longer than the cook's talks: its last food is introduced without a word.
  std::vector<FoodObject> foods(11);
  std::vector<int> known;
  for (int i = 0; i < 11; ++i) {
    foods[i].foodName = "FOOD " + std::to_string(i);
    foods[i].levelToActivate = 1;
    foods[i].price = 1;
    foods[i].energyPlus = 1;
    if (i < 10) known.push_back(i);
  }
  Replace(hub().databaseFood, hub().inventoryFood, "FoodInventory", foods, known);
  OpenTruck();
  EXPECT_FALSE(CanTap("NEXT"));
  EXPECT_TRUE(Shows("Street Food")) << Screen();
  EXPECT_TRUE(CanTap("FOOD 10")) << "introduced: on sale";
  EXPECT_TRUE(OwnsFood(StoredFoods(), 10));
  EXPECT_FALSE(hub().ImageMenuDarkBackground) << "no black screen";
}

}  // namespace torvaline
