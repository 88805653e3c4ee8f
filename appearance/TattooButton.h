#pragma once
// One tattoo in the tattoo saloon's lists. Below the player's level an item not yet owned
// shows "LEVEL n" and still takes clicks: its offer is the diamond unlock.
#include <memory>

#include "appearance/ShopItemButton.h"
#include "progress/ItemObject.h"

namespace torvaline {

class MenuTattoo;

class TattooButton : public ShopItemButton {
 public:
  platform::Handle<MenuTattoo> tattooShop;
  std::shared_ptr<const TattooObject> tattooObject;

  void setButton(std::shared_ptr<const TattooObject> _tattooObject, bool _owned);
  // Plays Select and tries the item on.
  void Click() override;

  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
