#pragma once
// The food truck ("Food"): the hub places it under its own object. When the player's level has
// made a food available since the last visit, the cook introduces that one food first (one per
// visit, the first in catalogue order) and his talk opens the card list; otherwise the list opens
// at once. The list sits on the truck, the player stands at the food spot and the food camera
// films him. Leaving destroys the list, switches the camera off and sends the cook away.
#include "platform/core/Math.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"
#include "training/KeeperShop.h"

namespace torvaline {

class MenuFood : public KeeperShop {
 public:
  static constexpr const char* kTitle = "Street Food";

  platform::TemplateRef FoodCharacterPrefab;  // the cook
  platform::Handle<Character> foodCharacter;  // the cook made for this visit, if any

  void Show() override;
  // The new-item check on the food catalogue (see KeeperShop::IntroduceNewItem).
  bool CheckForCharacter(const FoodDatabaseObject& _database, FoodInventoryObject& _inventory);
  // The cook at this screen's own world pose, starting the talk of the food introduced.
  void CreateCharacter();
  // The card list, the player at the food spot, the HUD title and the food camera. Also the cook's
  // talk event (the hub binds "ShowEatMenu" to it).
  void ShowFoodMenu();
  void OnDestroy() override;

  // The screen, whose own pose is where the cook stands.
  static platform::TemplateRef MakeTemplate(platform::TemplateRef cook, platform::Vector3 cookSpot, float cookYaw);
};

}  // namespace torvaline
