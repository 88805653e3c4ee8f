#pragma once
// The catalogues and the player's inventories that the hub's screens and the workout share (data
// assets loaded by the scene builder). Load reads every inventory from its stored setting; Empty
// clears the slots in memory (the hub's end and the application's quit), never what is stored.
#include <memory>
#include <vector>

#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace torvaline {

struct Holdings {
  std::shared_ptr<FoodDatabaseObject> databaseFood;
  std::shared_ptr<FoodInventoryObject> inventoryFood;
  std::shared_ptr<NutritionDatabaseObject> databaseSupplement;
  std::shared_ptr<NutritionInventoryObject> inventorySupplement;
  std::shared_ptr<HairInventoryObject> inventoryHair;
  std::shared_ptr<HairDatabaseObject> databseHair;
  std::vector<std::shared_ptr<WorkoutInventoryObject>> inventoryWorkout;  // indexed by place
  std::vector<std::shared_ptr<WorkoutDatabaseObject>> databaseWorkout;    // indexed by place
  std::shared_ptr<TattooInventoryObject> inventoryTattoo;
  std::shared_ptr<TattooDatabaseObject> databaseTattoo;
  std::shared_ptr<ClothInventoryObject> inventoryCloth;
  std::shared_ptr<ClothDatabaseObject> databaseCloth;
  std::shared_ptr<PoseInventoryObject> inventoryPose;
  std::shared_ptr<PoseDatabaseObject> databasePose;

  void LoadInventories();
  void EmptyInventories();

 private:
  // Runs fn on every inventory held, in the fixed order of loading and emptying.
  template <class F>
  void ForEachInventory(F&& fn);
};

}  // namespace torvaline
