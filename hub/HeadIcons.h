#pragma once
// The main screen's head icons: up to three notices of what the player can act on now, a waiting
// free gift first, then the first new item of each kind. Recomputed from the catalogues, the
// inventories, the player level and the gift every time the main screen opens and after a gift is
// collected; nothing is stored.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace torvaline {

class HeadIconItem;

class HeadIcons : public platform::Component {
 public:
  static constexpr int kMaxIcons = 3;

  std::vector<platform::Handle<HeadIconItem>> HeadIconItems;  // the slots in display order
  int activeHeadIcon = 0;  // icons shown in this refresh: the next free slot

  void SetHeadIcons();
  void CheckForFreeGift();
  void CheckDatabaseForNewFoodItem(const FoodDatabaseObject& _database, FoodInventoryObject& _inventory);
  void CheckDatabaseForNewNutritionItem(const NutritionDatabaseObject& _database, NutritionInventoryObject& _inventory);
  void CheckDatabaseForNewHairItem(const HairDatabaseObject& _database, HairInventoryObject& _inventory);
  void CheckDatabaseForNewWorkoutItem(const WorkoutDatabaseObject& _database, WorkoutInventoryObject& _inventory);
  // Only once every slot of the beach's workout inventory is owned.
  void CheckDatabaseForNewInsideWorkoutItem(const WorkoutDatabaseObject& _database,
                                            WorkoutInventoryObject& _inventory);
  void CheckDatabaseForNewClothItem(const ClothDatabaseObject& _database, ClothInventoryObject& _inventory);
  void CheckDatabaseForNewTattooItem(const TattooDatabaseObject& _database, TattooInventoryObject& _inventory);

  // The slots as a row under `parent`.
  static HeadIcons* Create(platform::GameObject& parent);

 private:
  // Shows the next free slot (none left: nothing) and counts it.
  void Show(ItemType type, const std::string& text);
  int PlayerLevel() const;
};

}  // namespace torvaline
