#pragma once
// One hairstyle or facial hair in the barber's lists: locked items (above the player's level)
// show "LEVEL n" and cannot be clicked; a click tries the item on.
#include <memory>

#include "appearance/ShopItemButton.h"
#include "progress/ItemObject.h"

namespace torvaline {

class MenuBarber;

class BarberButton : public ShopItemButton {
 public:
  platform::Handle<MenuBarber> barberShop;
  std::shared_ptr<const HairObject> hairObject;

  void setButton(std::shared_ptr<const HairObject> _hairObject);
  // Plays Select and tries the item on.
  void Click() override;

  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
