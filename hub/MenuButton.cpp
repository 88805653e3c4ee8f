/*
 * Works out which of five shops have something new by comparing each catalogue with its inventory
 * at the player's level, then shows the marker if one does. The checks share a single pass and
 * differ only in its switches. The flags and lock levels stay in the component, where the home
 * panel reads them, so Set has to run before that panel starts if its badges are to be current.
 */
#include "hub/MenuButton.h"

#include "hub/ImageFlashing.h"
#include "hub/MenuController.h"
#include "platform/ui/Widgets.h"
#include "progress/LoadSave.h"

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {

int PlayerLevel() {
  LoadSave* save = LoadSave::instance.get();
  return save ? save->characterLevel : 0;
}

// One pass of a new-item check. `held` tells whether a slot holds the item; with `stopAtFirst` the
// pass ends at the first item that is new; `lockLevel`, when given, follows the rules of the
// supplement and tattoo shops for every item visited before the pass ends.
template <class Database, class Inventory>
bool CheckForNew(const Database* database, const Inventory* inventory, bool ownedOnly, bool stopAtFirst,
                 int* lockLevel) {
  // Without a catalogue nothing is new, and the lock level keeps its earlier value.
  if (!database) return false;
  bool found = false;
  const int level = PlayerLevel();
  for (const auto& item : database->Items) {
    if (!item) continue;
    if (level < item->levelToActivate) {
      // Keeps the lowest level among locked items, with 0 meaning not set yet: locked items at 8
      // and then 5 leave 5.
      if (lockLevel && (*lockLevel == 0 || *lockLevel > item->levelToActivate)) *lockLevel = item->levelToActivate;
      continue;
    }
    bool held = false;
    // With no inventory nothing is held, so the first item the player's level allows counts as
    // new.
    if (inventory)
      for (const auto& slot : inventory->Container)
        if (slot.HasItem() && slot.item.get() == item.get() && (slot.owned || !ownedOnly)) {
          held = true;
          break;
        }
    if (!held) {
      found = true;
      if (stopAtFirst) break;
    } else if (lockLevel) {
      *lockLevel = item->levelToActivate;
    }
  }
  return found;
}

}  // namespace

void MenuButton::CheckForNewFood(const FoodDatabaseObject* database, const FoodInventoryObject* inventory) {
  menuNewFood = CheckForNew(database, inventory, true, false, nullptr);
}

void MenuButton::CheckForNewHair(const HairDatabaseObject* database, const HairInventoryObject* inventory) {
  // Unlike the other checks, a slot that is not marked owned is enough here for the item to count
  // as held.
  menuNewHair = CheckForNew(database, inventory, false, false, nullptr);
}

void MenuButton::CheckForNewSupplement(const NutritionDatabaseObject* database,
                                       const NutritionInventoryObject* inventory) {
  menuNewSupplement = CheckForNew(database, inventory, true, true, &menuNewSupplementLevel);
}

void MenuButton::CheckForNewTattoo(const TattooDatabaseObject* database, const TattooInventoryObject* inventory) {
  menuNewTattoo = CheckForNew(database, inventory, true, true, &menuNewTattooLevel);
}

void MenuButton::CheckForNewCloth(const ClothDatabaseObject* database, const ClothInventoryObject* inventory) {
  menuNewCloth = CheckForNew(database, inventory, true, true, nullptr);
}

// With no live hub the flags keep their last values, and the marker is still set from them.
void MenuButton::Set() {
  MenuController* hub = MenuController::Live();
  if (hub) {
    CheckForNewFood(hub->databaseFood.get(), hub->inventoryFood.get());
    CheckForNewHair(hub->databseHair.get(), hub->inventoryHair.get());
    CheckForNewSupplement(hub->databaseSupplement.get(), hub->inventorySupplement.get());
    CheckForNewTattoo(hub->databaseTattoo.get(), hub->inventoryTattoo.get());
    CheckForNewCloth(hub->databaseCloth.get(), hub->inventoryCloth.get());
  }
  bool any = menuNewFood || menuNewHair || menuNewSupplement || menuNewTattoo || menuNewCloth;
  if (ImageFlashing* marker = imageFlashing.get()) marker->gameObject().SetActive(any);
}

MenuButton* MenuButton::Create(GameObject& parent, Vector2 center) {
  Button* b = Widgets::AddButton(parent, "MenuButton", "MENU", center, {200, 90});
  MenuButton* m = b->gameObject().AddComponent<MenuButton>();
  b->onClick.AddListener(m, [] {
    if (MenuController* hub = MenuController::Live()) hub->ShowHome();
  });
  Image* marker = Widgets::AddImage(b->gameObject(), "NewMarker", Color{1, 0.2f, 0.2f, 1}, {80, 35}, {24, 24});
  marker->describe = true;
  m->imageFlashing = marker->gameObject().AddComponent<ImageFlashing>();
  // Hidden until Set finds something new.
  marker->gameObject().SetActive(false);
  return m;
}

}  // namespace torvaline
