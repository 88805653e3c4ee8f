// Catalogues and inventories on small fixture catalogues: stored form, reload, re-link by ID,
// the count rule of each kind, competition stars, and stored slots the catalogue lacks.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "platform/core/AssetLoad.h"
#include "progress/Inventory.h"

namespace torvaline {

namespace {
// Exercises catalogues and the inventories whose slots point into them by ID, the item's index in
// its catalogue. AddItem updates the slot of an item or appends one, Save writes the slots as text
// to the settings under inventoryName, and Load reads them back and links each ID to its catalogue
// item again. Tests plant a text in the settings before Load, or read it with Stored() after Save.
// The fixture clears the captured log before each test, so message counts start at zero.
class Inventories : public ProgressTest {
 protected:
  // Builds the inventory directly instead of loading its asset, so it starts without the asset's
  // initial slots. The name is set here because Save and Load use it as the settings key.
  template <class Inv>
  std::shared_ptr<Inv> Fresh(const std::string& name) {
    auto inv = std::make_shared<Inv>();
    inv->inventoryName = name;
    return inv;
  }
  // Tests compare item pointers from separate calls with those an inventory has linked, so they
  // rely on repeated loads giving the same item objects.
  std::shared_ptr<const FoodDatabaseObject> Foods() {
    return platform::Assets::Load<FoodDatabaseObject>(FoodDatabaseObject::kResourcePath);
  }
  std::shared_ptr<const CompetitionDatabaseObject> Competitions() {
    return platform::Assets::Load<CompetitionDatabaseObject>(CompetitionDatabaseObject::kResourcePath);
  }
};

// Lists the IDs in slot order and includes slots that have no item, so it shows kept but unlinked
// slots too.
template <class Inv>
std::vector<int> Ids(Inv& inv) {
  std::vector<int> ids;
  for (auto& s : inv.Container) ids.push_back(s.ID);
  return ids;
}
}  // namespace

TEST_F(Inventories, CatalogueAssetsHoldTheirItemsInlineWithDefaultsAndFixedTypes) {
  auto foods = Foods();
  ASSERT_EQ(foods->Count(), 3);
  EXPECT_EQ(foods->Items[0]->type, ItemType::Food) << "a food fixes its own type";
  EXPECT_EQ(foods->Items[1]->foodName, "Burger");
  EXPECT_EQ(foods->Items[1]->levelToActivate, 3);
  EXPECT_EQ(foods->GetId(foods->Items[2]), 2);
  EXPECT_EQ(foods->GetItem(1), foods->Items[1]);
  // With three items the valid IDs are 0 to 2. The first index past the end and a negative one
  // both give null.
  EXPECT_EQ(foods->GetItem(3), nullptr);
  EXPECT_EQ(foods->GetItem(-1), nullptr);
  // A food made outside the catalogue has no index there. The answer is -1 because 0 would name a
  // real item.
  EXPECT_EQ(foods->GetId(std::make_shared<const FoodObject>()), -1);

  auto workouts = platform::Assets::Load<WorkoutDatabaseObject>("Menu/Inventory/Items/Workout/BeachWorkouts");
  ASSERT_EQ(workouts->Count(), 2);
  const WorkoutObject& pushUp = *workouts->Items[1];
  EXPECT_EQ(pushUp.type, ItemType::StreetWorkout) << "a workout keeps the type of its asset";
  EXPECT_FLOAT_EQ(pushUp.gameTime, 20);
  EXPECT_FLOAT_EQ(pushUp.animTime, 2);
  EXPECT_EQ(pushUp.szorzo, 1);
  EXPECT_EQ(workouts->Items[0]->NehezsegActivate[1].Diamond, 5);

  auto comps = Competitions();
  EXPECT_FLOAT_EQ(comps->Items[0]->matColor.g, 0.2f);
  EXPECT_EQ(comps->Items[1]->LightColor1.ToColor(), platform::Color::White());
  EXPECT_EQ(comps->Items[1]->Rounds[1].Poses, (std::vector<int>{1, 2}));
}

TEST_F(Inventories, StoredFormIsIndentedWithMembersInFieldOrder) {
  auto food = Fresh<FoodInventoryObject>("Food");
  food->AddItem(Foods()->Items[1], true, 0);
  food->Save();
  // Compared as raw text, since parsing would lose the indentation. The item is stored as its ID
  // alone, the same 1 as the slot's, and the food's own data stays in the catalogue.
  EXPECT_EQ(Stored("Food"),
            "{\n"
            "    \"inventoryName\": \"Food\",\n"
            "    \"Container\": [\n"
            "        {\n"
            "            \"ID\": 1,\n"
            "            \"item\": {\n"
            "                \"ID\": 1\n"
            "            },\n"
            "            \"owned\": true,\n"
            "            \"number\": 0\n"
            "        }\n"
            "    ]\n"
            "}");

  auto beach = Fresh<WorkoutInventoryObject>("Beach");
  // A workout inventory finds its catalogue by this name, so it must be set before database() is
  // called.
  beach->databaseName = "BeachWorkouts";
  beach->AddItem(beach->database().Items[0], true, -1);
  auto j = *platform::ParseJson(beach->ToStoredText());
  std::vector<std::string> keys;
  // The parsed object is walked in its stored order, so comparing the key list checks the order of
  // the members as well as their names.
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"inventoryName", "databaseName", "Container"}));
  EXPECT_EQ(j["Container"][0]["activeLevel"], -1);

  auto comps = Fresh<CompetitionInventoryObject>("Comp");
  comps->AddItem(Competitions()->Items[0], {1, 2, 3});
  EXPECT_EQ(platform::ParseJson(comps->ToStoredText())->at("Container")[0].dump(),
            R"({"ID":0,"item":{"ID":0},"csillagok":[1,2,3]})");
}

TEST_F(Inventories, ReloadAfterTheListWasEmptiedRelinksTheSameCatalogueItems) {
  auto foods = Foods();
  auto food = Fresh<FoodInventoryObject>("Food");
  food->AddItem(foods->Items[2], true, 0);
  food->AddItem(foods->Items[0], false, 0);
  food->Save();
  // Without this, the slots still in memory would satisfy the checks even if Load did nothing.
  food->Container.clear();
  food->Load();
  // The order is the order of adding, not that of the catalogue.
  ASSERT_EQ(Ids(*food), (std::vector<int>{2, 0}));
  EXPECT_EQ(food->Container[0].item, foods->Items[2]);
  EXPECT_EQ(food->Container[1].item, foods->Items[0]);
  EXPECT_TRUE(food->Container[0].owned);
  EXPECT_FALSE(food->Container[1].owned);
}

TEST_F(Inventories, StoredSlotsAreReadInTheirOwnOrder) {
  // One slot has a text where the item belongs and the others have no item at all. Linking must
  // therefore go by the slot's ID alone.
  settings().SetString("Food", R"({"inventoryName":"Food","Container":[
      {"ID":2,"item":"whatever","owned":true,"number":0},{"ID":0,"owned":false,"number":0},{"ID":1,"owned":true,"number":4}]})");
  auto foods = Foods();
  auto food = Fresh<FoodInventoryObject>("Food");
  food->Load();
  ASSERT_EQ(Ids(*food), (std::vector<int>{2, 0, 1}));
  // Each slot is checked against the item at its own ID, so slot 0 must hold item 2, slot 1 item 0
  // and slot 2 item 1.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(food->Container[i].item, foods->Items[static_cast<size_t>(food->Container[i].ID)]);
  EXPECT_EQ(food->Container[2].number, 4);
}

TEST_F(Inventories, NothingStoredKeepsTheSlotsInMemoryIncludingTheAssetsInitialOnes) {
  auto asset = platform::Assets::Load<FoodInventoryObject>(FoodInventoryObject::kAssetPath);
  EXPECT_EQ(asset->inventoryName, "TestFoodInventory");
  // Nothing is stored under this name, so Load must leave the slot that came with the asset in
  // place.
  asset->Load();
  ASSERT_EQ(asset->Container.size(), 1u);
  EXPECT_EQ(asset->Container[0].item, Foods()->Items[0]) << "initial slots are linked when enabled";
  EXPECT_TRUE(asset->Container[0].owned);
}

TEST_F(Inventories, AddItemCountRulePerKind) {
  // Each step adds one item with (owned, number) and checks the slot's flag and count after it.
  struct Step {
    bool owned;
    int number;
    bool expectOwned;
    int expectCount;
  };
  // The steps of one run share an inventory, so each acts on the slot the step before it left. The
  // count reader is passed in because some slots keep their count in number and others in
  // activeLevel.
  auto run = [](auto& inv, const auto& item, std::initializer_list<Step> steps, auto count, const char* kind) {
    for (const Step& s : steps) {
      inv.AddItem(item, s.owned, s.number);
      // Still one slot after every step: adding an item again updates its slot and appends
      // nothing.
      ASSERT_EQ(inv.Container.size(), 1u) << kind;
      EXPECT_EQ(inv.Container[0].owned, s.expectOwned) << kind;
      EXPECT_EQ(count(inv.Container[0]), s.expectCount) << kind;
    }
  };
  auto number = [](const auto& slot) { return slot.number; };
  auto level = [](const auto& slot) { return slot.activeLevel; };

  auto food = Fresh<FoodInventoryObject>("Food");
  // The last step passes false for an owned food and the slot follows, so ownership is overwritten
  // and not merely gained.
  run(*food, Foods()->Items[1], {{true, 0, true, 0}, {true, 0, true, 0}, {false, 3, false, 3}}, number, "food");

  auto supplements = Fresh<NutritionInventoryObject>("Supplement");
  auto protein = supplements->database().Items[0];
  // Pieces are summed: 5, then 5 + 5 = 10, then 10 - 1 = 9. A negative number takes pieces away.
  run(*supplements, protein, {{true, 5, true, 5}, {true, 5, true, 10}, {true, -1, true, 9}}, level, "supplement pieces add");

  auto beach = Fresh<WorkoutInventoryObject>("Beach");
  beach->databaseName = "BeachWorkouts";
  auto pullUp = beach->database().Items[0];
  // The level is replaced each time. Adding would give 3 after the second step, where 1 is
  // expected.
  run(*beach, pullUp, {{true, 2, true, 2}, {true, 1, true, 1}, {false, -1, false, -1}}, level, "workout level sets");

  auto clothes = Fresh<ClothInventoryObject>("Cloth");
  auto shoe = clothes->database().Items[0];
  // Purchases are summed like supplement pieces: 0, then 0 + 1 = 1, then 1 + 1 = 2.
  run(*clothes, shoe, {{true, 0, true, 0}, {true, 1, true, 1}, {true, 1, true, 2}}, number, "cloth counts purchases");

  auto poses = Fresh<PoseInventoryObject>("Pose");
  // The pose first gets a slot that is not owned, and the second step unlocks it in that same
  // slot.
  run(*poses, poses->database().Items[1], {{false, 0, false, 0}, {true, 1, true, 1}}, number, "pose unlock");
  EXPECT_EQ(poses->Container[0].ID, 1);
}

TEST_F(Inventories, AddItemOfAnotherCataloguesItemAddsNothing) {
  auto food = Fresh<FoodInventoryObject>("Food");
  // This food has the right type but is not one of the catalogue's objects, so no ID can be given
  // to a slot for it. A null item is refused in the same way, and each refusal logs once.
  food->AddItem(std::make_shared<const FoodObject>(), true, 1);
  food->AddItem(nullptr, true, 1);
  EXPECT_TRUE(food->Container.empty());
  EXPECT_EQ(platform::Log::CountCaptured("AddItem with an item its catalogue does not hold"), 2);
}

TEST_F(Inventories, StoredSlotWithAnUnknownIdIsKeptWithoutItemAndSkipped) {
  settings().SetString("Food", R"({"inventoryName":"Food","Container":[
      {"ID":1,"owned":true,"number":0},{"ID":9,"owned":true,"number":2},{"ID":-3,"owned":false,"number":0}]})");
  auto food = Fresh<FoodInventoryObject>("Food");
  food->Load();
  ASSERT_EQ(food->Container.size(), 3u);
  // The fixture catalogue has IDs 0 to 2, so 9 and -3 find nothing. Their slots stay in the list,
  // which means code walking Container must check HasItem() before using the item.
  EXPECT_FALSE(food->Container[1].HasItem());
  EXPECT_EQ(platform::Log::CountCaptured("slot 1 has ID 9, which its catalogue does not hold"), 1);
  EXPECT_EQ(platform::Log::CountCaptured("slot 2 has ID -3"), 1);
  auto linked = food->LinkedSlots();
  ASSERT_EQ(linked.size(), 1u);
  EXPECT_EQ(linked[0]->ID, 1);
  // Index 1 and index 7 both give null, so a caller has to test the result before using it.
  EXPECT_EQ(food->LinkedSlotAt(1), nullptr);
  EXPECT_EQ(food->LinkedSlotAt(7), nullptr);
  EXPECT_EQ(food->LinkedSlotAt(0), linked[0]);

  // Adding an item never matches the unlinked slot, and saving writes it back unchanged.
  food->AddItem(Foods()->Items[2], true, 0);
  food->Save();
  food->Container.clear();
  food->Load();
  // IDs 9 and -3 return in their old places, and the added item follows as the fourth slot.
  EXPECT_EQ(Ids(*food), (std::vector<int>{1, 9, -3, 2}));
  EXPECT_EQ(food->Container[1].number, 2);
}

// An ID the reader cannot take (beyond an int, a fraction, a text, missing) once fell back to 0
// and linked the slot to catalogue item 0: an edited save could hand out the first item for free.
TEST_F(Inventories, AStoredIdThatIsNoIntLinksNoItem) {
  // Each text goes into the JSON exactly as written, so "\"1\"" is a string and the others are a
  // number, null or true. The first two exceed the range of a 32-bit int. A loose conversion could
  // turn 1.5 or true into 1, which is a valid ID.
  for (const char* id : {"4294967396", "-9999999999", "1.5", "\"1\"", "null", "true"}) {
    settings().SetString("Food", std::string(R"({"inventoryName":"Food","Container":[{"ID":)") + id +
                                     R"(,"owned":true,"number":4}]})");
    // A new inventory for each case, because Load can keep slots in memory and those of the
    // previous case must not pass for this one.
    auto food = Fresh<FoodInventoryObject>("Food");
    food->Load();
    ASSERT_EQ(food->Container.size(), 1u) << id << ": the slot is kept";
    EXPECT_FALSE(food->Container[0].HasItem()) << id;
    EXPECT_EQ(food->Container[0].number, 4) << id << ": its data survives";
    // Asking for item 0 directly shows that the slot does not claim it through a fallback ID.
    EXPECT_EQ(food->SlotOf(Foods()->Items[0]), nullptr) << id;
  }
  settings().SetString("Food", R"({"inventoryName":"Food","Container":[{"owned":true,"number":0}]})");
  auto food = Fresh<FoodInventoryObject>("Food");
  food->Load();
  ASSERT_EQ(food->Container.size(), 1u);
  EXPECT_FALSE(food->Container[0].HasItem()) << "a slot without an ID";

  // The competition slots start the same way: slot 0 must not take competition 0's stars.
  settings().SetString("Comp", R"({"inventoryName":"Comp","Container":[{"ID":1e10,"csillagok":[3,3,3]}]})");
  // The stored ID 1e10 is beyond an int, so the three stars of that slot must not show up as the
  // result of competition 0.
  auto comp = Fresh<CompetitionInventoryObject>("Comp");
  comp->Load();
  ASSERT_EQ(comp->Container.size(), 1u);
  EXPECT_FALSE(comp->Container[0].HasItem());
  EXPECT_EQ(comp->GetCsillagok(Competitions()->Items[0]).values(), (std::vector<int>{0, 0, 0}));
}

TEST_F(Inventories, UnreadableStoredInventoryKeepsTheSlotsInMemory) {
  auto food = Fresh<FoodInventoryObject>("Food");
  food->AddItem(Foods()->Items[0], true, 0);
  // The text breaks off inside the array, so it cannot be parsed. The slot added above has to
  // survive the failed Load.
  settings().SetString("Food", "{\"Container\": [");
  food->Load();
  EXPECT_EQ(Ids(*food), (std::vector<int>{0}));
  EXPECT_EQ(platform::Log::CountCaptured("inventory 'Food': stored text is unreadable"), 1);
  EXPECT_EQ(Stored("Food"), "{\"Container\": [") << "the stored text is left for the player to recover";
}

TEST_F(Inventories, CompetitionStars) {
  auto comps = Competitions();
  auto inv = Fresh<CompetitionInventoryObject>("Comp");
  const auto& first = comps->Items[0];
  const auto& second = comps->Items[1];

  // A competition without a slot reads as three zeros, and asking for them creates no slot.
  EXPECT_EQ(inv->GetCsillagok(second).values(), (std::vector<int>{0, 0, 0}));
  inv->SetCsillag(second, 1, 3);
  EXPECT_TRUE(inv->Container.empty()) << "no slot: nothing is added";

  inv->AddItem(first, {0, 0, 0});
  inv->AddItem(second, {1, 0, 0});
  // The first competition already has a slot, so it is updated in place and the IDs stay 0 and 1.
  inv->AddItem(first, {2, 2, 1});
  ASSERT_EQ(Ids(*inv), (std::vector<int>{0, 1}));
  EXPECT_EQ(inv->Container[0].csillagok.values(), (std::vector<int>{2, 2, 1})) << "the whole array is replaced";

  // SetCsillag was already called once above, so the log is cleared to make the counts below
  // belong to the next call alone.
  platform::Log::ClearCaptured();
  // Only the named category changes: {1, 0, 0} with 3 stars in category 2 becomes {1, 0, 3}.
  inv->SetCsillag(second, 2, 3);
  EXPECT_EQ(inv->Container[1].csillagok.values(), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(platform::Log::CountCaptured("EGYENLŐ"), 1);
  EXPECT_EQ(platform::Log::CountCaptured("SetHelyezes"), 1);

  // Categories run from 0 to 2, so 3 is the first index past the end. The call logs and leaves the
  // array as it was.
  inv->SetCsillag(second, 3, 1);
  EXPECT_EQ(inv->Container[1].csillagok.values(), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(platform::Log::CountCaptured("category 3 is not one of its 3 categories"), 1);
  // Reading a category out of range gives 0 stars.
  EXPECT_EQ(inv->Container[1].Stars(7), 0);
}

// The array a caller holds is the slot's own for good: appends that move the slot list leave it
// valid (under the sanitizers a write through a moved slot's storage would be caught), and a
// competition without a slot answers with a new array every time.
TEST_F(Inventories, AHeldStarArrayStaysTheSlotsOwnAcrossAppends) {
  auto comps = Competitions();
  // At least one more competition is needed, or nothing would be appended after the array is
  // taken.
  ASSERT_GE(comps->Count(), 2);
  auto inv = Fresh<CompetitionInventoryObject>("Comp");
  StarArray given{1, 0, 0};
  inv->AddItem(comps->Items[0], given);
  EXPECT_TRUE(inv->Container[0].csillagok.Shares(given)) << "the slot takes the array itself, not a copy";

  // A StarArray refers to shared values, so this copy is a second handle on the slot's array.
  // Setting category 2 through it turns the slot's {1, 0, 0} into {1, 0, 3}.
  StarArray held = inv->GetCsillagok(comps->Items[0]);
  // Starts at 1 because competition 0 has its slot already. Each pass appends one, and the growing
  // list may move the slots it holds.
  for (int i = 1; i < comps->Count(); ++i) inv->AddItem(comps->Items[static_cast<size_t>(i)], {0, 0, 0});
  ASSERT_EQ(static_cast<int>(inv->Container.size()), comps->Count());
  held.Set(2, 3);
  EXPECT_EQ(inv->Container[0].csillagok.values(), (std::vector<int>{1, 0, 3}));
  // The stored text must show the change too, although it was made through the handle and not
  // through the inventory.
  EXPECT_EQ(platform::ParseJson(inv->ToStoredText())->at("Container")[0]["csillagok"].dump(), "[1,0,3]");

  inv->Container.clear();
  StarArray none = inv->GetCsillagok(comps->Items[0]);
  // If all missing competitions shared one array of zeros, this write would make the next answer
  // {3, 0, 0}.
  none.Set(0, 3);
  EXPECT_EQ(inv->GetCsillagok(comps->Items[0]).values(), (std::vector<int>{0, 0, 0})) << "a fresh array each time";
  EXPECT_FALSE(none.Shares(inv->GetCsillagok(comps->Items[0])));
  EXPECT_TRUE(inv->Container.empty());
}

TEST_F(Inventories, StoredCompetitionStarsAreReloadedAndShortArraysPadded) {
  settings().SetString("Comp", R"({"inventoryName":"Comp","Container":[{"ID":0,"csillagok":[3]},{"ID":1,"csillagok":[1,2,3]}]})");
  auto inv = Fresh<CompetitionInventoryObject>("Comp");
  inv->Load();
  ASSERT_EQ(inv->Container.size(), 2u);
  // The stored array has one entry, and the two missing categories are filled with 0.
  EXPECT_EQ(inv->Container[0].csillagok.values(), (std::vector<int>{3, 0, 0}));
  EXPECT_EQ(inv->GetCsillagok(Competitions()->Items[1]).values(), (std::vector<int>{1, 2, 3}));
}

// A stored text decides the slots, never where the inventory is stored or which catalogue it reads:
// an edited or corrupt save naming another key would send the next purchase over that setting.
TEST_F(Inventories, AStoredTextCannotRenameTheInventoryOrItsCatalogue) {
  auto food = Fresh<FoodInventoryObject>("Food");
  // Stands for another setting whose key the stored inventory will name. It is compared at the end
  // to show that it was not overwritten.
  settings().SetString("GameData", "{\"Name\":\"Zoli\"}");
  settings().SetString("Food", R"({"inventoryName": "GameData", "Container": [{"ID": 1, "owned": true, "number": 0}]})");
  food->Load();
  EXPECT_EQ(food->inventoryName, "Food");
  EXPECT_EQ(Ids(*food), (std::vector<int>{1})) << "the slots are still read";
  // Saving after Load is the step at which a name taken from the stored text would send the slots
  // to the wrong key.
  food->AddItem(Foods()->Items[2], true, 0);
  food->Save();
  EXPECT_EQ(Stored("GameData"), "{\"Name\":\"Zoli\"}");
  EXPECT_NE(Stored("Food").find("\"inventoryName\": \"Food\""), std::string::npos) << Stored("Food");
  EXPECT_EQ(platform::Log::CountCaptured("inventory 'Food': its stored text names it \"GameData\""), 1);

  auto beach = Fresh<WorkoutInventoryObject>("Beach");
  beach->databaseName = "StreetWorkoutDatabase";
  // DatabasePath() is built from databaseName, so taking this stored value would make the
  // inventory read a different file. The name set in memory must win.
  settings().SetString("Beach", R"({"inventoryName": "Beach", "databaseName": "../../../Avatar/G8M/Race", "Container": []})");
  beach->Load();
  EXPECT_EQ(beach->databaseName, "StreetWorkoutDatabase");
  EXPECT_EQ(beach->DatabasePath(), "Menu/Inventory/Items/Workout/StreetWorkoutDatabase");
}

}  // namespace torvaline
