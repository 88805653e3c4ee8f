/*
 * Fills a row of slots with notices about things the player could get or do now. SetHeadIcons
 * empties the row and runs the checks in a fixed order, which acts as the priority when there are
 * more notices than slots. Each check adds at most one notice through Show, and activeHeadIcon,
 * the index of the next free slot, is the state they share. Most checks look for an item the
 * player lacks, while the workout check looks for a harder difficulty.
 */
#include "hub/HeadIcons.h"

#include "hub/FreeGift.h"
#include "hub/HeadIconItem.h"
#include "hub/MenuController.h"
#include "hub/Places.h"
#include "platform/ui/Widgets.h"
#include "platform/core/Log.h"
#include "progress/LoadSave.h"

namespace Debug = platform::Debug;
using platform::GameObject;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
// The first catalogue item, in catalogue order, whose level is reached and that `held` says the
// player does not hold yet; none when there is none.
template <class Database, class Inventory, class Held>
const typename Database::Entry* FirstNew(const Database& database, Inventory& inventory, int level, Held held) {
  // With player level 3 and items needing 1, 2 and 5, where the first is held and the second is
  // not, the second is returned. The result points into the catalogue and stays valid only as long
  // as that item does.
  for (const auto& item : database.Items) {
    // An item needing exactly the player's level counts as reached; empty catalogue entries are
    // passed over.
    if (!item || item->levelToActivate > level) continue;
    bool has = false;
    for (const auto& slot : inventory.Container)
      if (slot.item.get() == item.get() && held(slot)) {
        has = true;
        break;
      }
    if (!has) return item.get();
  }
  return nullptr;
}
const auto kOwned = [](const auto& slot) { return slot.owned; };
// For inventories where the mere presence of a slot means the item is held, as with hair.
const auto kAnySlot = [](const auto&) { return true; };
}  // namespace

int HeadIcons::PlayerLevel() const {
  LoadSave* save = LoadSave::instance.get();
  // Without a save owner the level is 0, so only items that need level 0 or less can be announced.
  return save ? save->characterLevel : 0;
}

void HeadIcons::Show(ItemType type, const std::string& text) {
  if (activeHeadIcon < 0 || activeHeadIcon >= static_cast<int>(HeadIconItems.size())) {
    Debug::LogError("HeadIcons: no free slot for a notice");
    return;
  }
  if (HeadIconItem* slot = HeadIconItems[static_cast<size_t>(activeHeadIcon)].get()) slot->ShowHeadIcon(type, text);
  // Moves on even when the handle was empty, which leaves a gap rather than trying the same slot
  // again.
  ++activeHeadIcon;
}

void HeadIcons::SetHeadIcons() {
  // The index and the slots are reset together and before the hub check, so old notices disappear
  // even when no hub is live.
  activeHeadIcon = 0;
  for (const auto& slot : HeadIconItems)
    if (HeadIconItem* s = slot.get()) s->gameObject().SetActive(false);
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  // The gift comes first, so other notices can't push it out of the row.
  CheckForFreeGift();
  if (hub->databaseFood && hub->inventoryFood) CheckDatabaseForNewFoodItem(*hub->databaseFood, *hub->inventoryFood);
  if (hub->databaseSupplement && hub->inventorySupplement)
    CheckDatabaseForNewNutritionItem(*hub->databaseSupplement, *hub->inventorySupplement);
  // Asked before each of the later checks, so a full row skips them quietly instead of reaching
  // the error in Show.
  auto room = [this] { return activeHeadIcon < kMaxIcons; };
  auto place = [hub](int where) {
    // The cast turns a negative place into a huge index, which the size checks then refuse. Both
    // lists and both entries are tested, so the dereferences behind place() are valid.
    const size_t i = static_cast<size_t>(where);
    return i < hub->databaseWorkout.size() && i < hub->inventoryWorkout.size() && hub->databaseWorkout[i] &&
           hub->inventoryWorkout[i];
  };
  auto& w = hub->databaseWorkout;
  auto& inv = hub->inventoryWorkout;
  if (room() && hub->databseHair && hub->inventoryHair) CheckDatabaseForNewHairItem(*hub->databseHair, *hub->inventoryHair);
  if (room() && place(kBeach)) CheckDatabaseForNewWorkoutItem(*w[kBeach], *inv[kBeach]);
  if (room() && place(kOutsideGym)) CheckDatabaseForNewWorkoutItem(*w[kOutsideGym], *inv[kOutsideGym]);
  if (room() && place(kInsideGym)) CheckDatabaseForNewInsideWorkoutItem(*w[kInsideGym], *inv[kInsideGym]);
  if (room() && hub->databaseCloth && hub->inventoryCloth)
    CheckDatabaseForNewClothItem(*hub->databaseCloth, *hub->inventoryCloth);
  if (room() && hub->databaseTattoo && hub->inventoryTattoo)
    CheckDatabaseForNewTattooItem(*hub->databaseTattoo, *hub->inventoryTattoo);
}

void HeadIcons::CheckForFreeGift() {
  MenuController* hub = MenuController::Live();
  FreeGift* gift = hub ? hub->freeGift.get() : nullptr;
  if (gift && gift->freeGiftShow) Show(ItemType::FreeGift, "Check For Free Gift!");
}

void HeadIcons::CheckDatabaseForNewFoodItem(const FoodDatabaseObject& _database, FoodInventoryObject& _inventory) {
  if (auto* item = FirstNew(_database, _inventory, PlayerLevel(), kOwned)) Show(item->type, item->headIconString);
}

void HeadIcons::CheckDatabaseForNewNutritionItem(const NutritionDatabaseObject& _database,
                                                 NutritionInventoryObject& _inventory) {
  if (auto* item = FirstNew(_database, _inventory, PlayerLevel(), kOwned)) Show(item->type, item->headIconString);
}

void HeadIcons::CheckDatabaseForNewHairItem(const HairDatabaseObject& _database, HairInventoryObject& _inventory) {
  if (auto* item = FirstNew(_database, _inventory, PlayerLevel(), kAnySlot)) Show(item->type, item->headIconString);
}

void HeadIcons::CheckDatabaseForNewClothItem(const ClothDatabaseObject& _database, ClothInventoryObject& _inventory) {
  if (auto* item = FirstNew(_database, _inventory, PlayerLevel(), kOwned)) Show(item->type, item->headIconString);
}

void HeadIcons::CheckDatabaseForNewTattooItem(const TattooDatabaseObject& _database,
                                              TattooInventoryObject& _inventory) {
  if (auto* item = FirstNew(_database, _inventory, PlayerLevel(), kOwned)) Show(item->type, item->headIconString);
}

void HeadIcons::CheckDatabaseForNewWorkoutItem(const WorkoutDatabaseObject& _database,
                                               WorkoutInventoryObject& _inventory) {
  const int level = PlayerLevel();
  for (const auto& workout : _database.Items) {
    // Only the first workout, in catalogue order, with a difficulty to offer is announced.
    if (!workout) continue;
    int chosen = -1;
    const auto& difficulties = workout->NehezsegActivate;
    for (int j = 0; j < static_cast<int>(difficulties.size()); ++j) {
      // Skips rather than stops, so the difficulties need not be sorted by level.
      if (difficulties[static_cast<size_t>(j)].Level > level) continue;
      for (const auto& slot : _inventory.Container)
        if (slot.item.get() == workout.get() && slot.activeLevel < j) chosen = j;
    }
    if (chosen < 0) continue;
    if (activeHeadIcon < kMaxIcons) Show(workout->type, difficulties[static_cast<size_t>(chosen)].HeadIconString);
    return;
  }
}

void HeadIcons::CheckDatabaseForNewInsideWorkoutItem(const WorkoutDatabaseObject& _database,
                                                     WorkoutInventoryObject& _inventory) {
  MenuController* hub = MenuController::Live();
  // Gym notices are held back until every beach workout is owned; without a hub to ask, none is
  // shown.
  if (hub && hub->EveryBeachWorkoutOwned()) CheckDatabaseForNewWorkoutItem(_database, _inventory);
}

HeadIcons* HeadIcons::Create(GameObject& parent) {
  GameObject* row = Widgets::Panel(parent, "HeadIcons", {200, 330}, {600, 200});
  HeadIcons* icons = row->AddComponent<HeadIcons>();
  // Slot centres lie 200 apart starting at x = -200, and the names count from 1, so index 0 is
  // "HeadIcon1". The order of this list is the order in which notices fill the row.
  for (int i = 0; i < kMaxIcons; ++i)
    icons->HeadIconItems.push_back(
        HeadIconItem::Create(*row, "HeadIcon" + std::to_string(i + 1), {-200.0f + 200.0f * i, 0}));
  return icons;
}

}  // namespace torvaline
