#pragma once
// Catalogues: the ordered item list of one kind, loaded from a data asset.
//
// Asset file layout (assets/<resource path>.json), one file per catalogue:
//
//   {"Items": [ {item members...}, {item members...}, ... ]}
//
// - Items are written inline, each as one object with the members of its record in ItemObject.h,
//   in that order: "type", "levelToActivate", "descrpition", "headIconString", then the kind's own
//   members. A member left out keeps the record's default (ItemObject.h gives them), unless the
//   kind's table (progress/AssetKinds.h) requires it: then the game refuses to start.
// - An item's ID is its index in "Items". Every other part of the game, every stored inventory and
//   every cross reference (a competition round's "Poses", a workout's "workedMuscles") uses that
//   index, so content only ever appends: reordering or removing an item changes the saved games.
// - Enumerations ("type", "clothType", "tattooType") are integers; colours are {"r","g","b","a"}.
// - Pictures, templates, wardrobe recipes and clips are referenced by name (a text).
//
// Resource paths:
//   Menu/Inventory/Items/Food/FoodDatabase                 FoodDatabaseObject
//   Menu/Inventory/Items/Supplement/DatabaseSupplement     NutritionDatabaseObject (0 Protein,
//                                                           1 Creatine, 2 FatBurner, 3 Energy)
//   Menu/Inventory/Items/Barber/HairDatabase               HairDatabaseObject
//   Menu/Inventory/Items/Tattoo/TattooDatabase             TattooDatabaseObject
//   Menu/Inventory/Items/Cloth/ClothDatabase               ClothDatabaseObject
//   Menu/Inventory/Items/Poses/PoseDatabase                PoseDatabaseObject
//   Menu/Inventory/Items/Competition/CompetitionDatabase   CompetitionDatabaseObject
//   Menu/Inventory/Items/Workout/<databaseName>            WorkoutDatabaseObject, one per place
//
// Inventory assets (the player's holdings; see progress/Inventory.h, whose classes name their paths)
// sit next to their catalogue, e.g. Menu/Inventory/Items/Food/FoodInventory:
//   {"inventoryName": "FoodInventory", "Container": []}
//   {"inventoryName": "StreetWorkoutInventory", "databaseName": "StreetWorkoutDatabase", "Container": []}
// "inventoryName" is the stored-setting key of that inventory; "Container" may hold initial slots,
// written with their "ID" and counts only (they are linked to the catalogue by ID).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "progress/ItemObject.h"

namespace torvaline {

template <class Item>
class Catalogue {
 public:
  using Entry = Item;
  using ItemRef = std::shared_ptr<const Item>;

  std::vector<ItemPtr<Item>> Items;

  // The item with this ID, or none for an ID outside the list.
  ItemRef GetItem(int id) const {
    if (id < 0 || id >= static_cast<int>(Items.size())) return nullptr;
    return Items[static_cast<size_t>(id)];
  }
  // The ID (index) of a catalogue item, or -1 for an item that is not in this catalogue.
  int GetId(const Item* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < Items.size(); ++i)
      if (Items[i].get() == item) return static_cast<int>(i);
    return -1;
  }
  int GetId(const ItemRef& item) const { return GetId(item.get()); }
  int Count() const { return static_cast<int>(Items.size()); }
  // Appends an item made in code (tests and tools); returns its ID.
  int Add(Item item) {
    Items.emplace_back(std::move(item));
    return Count() - 1;
  }

  template <class V>
  void Visit(V& v) {
    v("Items", Items);
  }
};

struct FoodDatabaseObject : Catalogue<FoodObject> {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Food/FoodDatabase";
};
struct NutritionDatabaseObject : Catalogue<SupplementObject> {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Supplement/DatabaseSupplement";
};
struct HairDatabaseObject : Catalogue<HairObject> {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Barber/HairDatabase";
};
struct TattooDatabaseObject : Catalogue<TattooObject> {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Tattoo/TattooDatabase";
};
struct ClothDatabaseObject : Catalogue<ClothObject> {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Cloth/ClothDatabase";
};
struct PoseDatabaseObject : Catalogue<PoseObject> {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Poses/PoseDatabase";
};
struct CompetitionDatabaseObject : Catalogue<CompetitionObject> {
  static constexpr const char* kResourcePath = "Menu/Inventory/Items/Competition/CompetitionDatabase";
};
// One per workout place; its path is kResourceFolder + the workout inventory's databaseName.
struct WorkoutDatabaseObject : Catalogue<WorkoutObject> {
  static constexpr const char* kResourceFolder = "Menu/Inventory/Items/Workout/";
};

}  // namespace torvaline
