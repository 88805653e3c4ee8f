#pragma once
// The supplement shop ("Supplement"): the hub places it on the main canvas. When the player's
// level has made a supplement available since the last visit, the shopkeeper introduces it first
// and her talk opens the carousel; otherwise the carousel opens at once. Leaving switches the shop
// camera off and sends the shopkeeper away.
#include <string>
#include <vector>

#include "progress/Catalogue.h"
#include "progress/Inventory.h"
#include "training/KeeperShop.h"

namespace torvaline {

class SupplementSelector;

class MenuSupplement : public KeeperShop {
 public:
  static constexpr const char* kTitle = "Supplement Shop";

  platform::TemplateRef SupplementCharacterPrefab;         // the shopkeeper
  platform::Handle<Character> supplementCharacter;         // made for this visit, if any
  platform::Handle<platform::GameObject> SupplementSelector;  // the carousel's object
  platform::Handle<torvaline::SupplementSelector> origSupplementSelector;
  platform::Handle<platform::GameObject> KeeperSpot;  // where the shopkeeper stands (scene data)

  void Show() override;
  bool CheckForCharacter(const NutritionDatabaseObject& _database, NutritionInventoryObject& _inventory);
  void CreateCharacter();
  // The HUD title and the carousel. Also the shopkeeper's talk event ("ShowSupplementSelector").
  void ShowSupplementMenu();
  void OnDestroy() override;

  // Scene data of the screen: the shopkeeper, where she stands, and the carousel's rows.
  struct Row {
    std::string name;         // the title shown
    std::string description;  // the text of its description panel
    std::string picture;      // the sprite of its description panel
    int price = 0;            // coins for a pack
    platform::Handle<platform::GameObject> cameraPos;
  };
  struct SceneData {
    platform::TemplateRef keeper;
    platform::Handle<platform::GameObject> keeperSpot;
    std::vector<Row> rows;
    int firstRow = 0;  // the row the carousel starts at
  };
  static platform::TemplateRef MakeTemplate(SceneData data);
};

}  // namespace torvaline
