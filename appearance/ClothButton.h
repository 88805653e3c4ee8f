#pragma once
// One clothing item in the clothes store's lists. Below the player's level an item not yet owned
// shows "LEVEL n" and still takes clicks: its offer is the diamond unlock.
#include <memory>

#include "appearance/ShopItemButton.h"
#include "progress/ItemObject.h"

namespace torvaline {

class MenuClothes;

class ClothButton : public ShopItemButton {
 public:
  platform::Handle<MenuClothes> ClothesShop;
  std::shared_ptr<const ClothObject> clothObject;

  void setButton(std::shared_ptr<const ClothObject> _clothObject, bool _owned);
  // Plays Select and tries the item on.
  void Click() override;

  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
