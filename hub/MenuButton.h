#pragma once
// The HUD's menu button: it opens the home panel and flashes its marker while any shop has
// something new to buy. The five checks also set the supplement and tattoo shops' lock levels.
#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace torvaline {

class ImageFlashing;

class MenuButton : public platform::Component {
 public:
  bool menuNewFood = false, menuNewHair = false, menuNewSupplement = false;
  int menuNewSupplementLevel = 0;
  bool menuNewTattoo = false;
  int menuNewTattooLevel = 0;
  bool menuNewCloth = false;
  platform::Handle<ImageFlashing> imageFlashing;

  void Set();
  void CheckForNewFood(const FoodDatabaseObject* database, const FoodInventoryObject* inventory);
  void CheckForNewHair(const HairDatabaseObject* database, const HairInventoryObject* inventory);
  void CheckForNewSupplement(const NutritionDatabaseObject* database, const NutritionInventoryObject* inventory);
  void CheckForNewTattoo(const TattooDatabaseObject* database, const TattooInventoryObject* inventory);
  void CheckForNewCloth(const ClothDatabaseObject* database, const ClothInventoryObject* inventory);

  // The button (bound to the hub's home panel) with its marker, under `parent`.
  static MenuButton* Create(platform::GameObject& parent, platform::Vector2 center);
};

}  // namespace torvaline
