#pragma once
// The barber ("Barber"): hairstyles and facial hair for coins. A cut is recorded nowhere but in the
// saved look, so it is paid each time it is chosen; the hair inventory only notes which styles the
// player has seen (for the new-item notices). The look is restored when a list tab opens, when
// the offer panel closes and when the shop closes.
#include <memory>

#include "appearance/AppearanceShop.h"
#include "hub/Purchase.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace platform {
class Text;
struct ColorTable;
}  // namespace platform

namespace torvaline {

class MenuBarber : public AppearanceShop {
 public:
  static constexpr const char* kTitle = "Babrer Shop";

  int price = 0;  // coins for the item on offer
  platform::Handle<platform::GameObject> PriceObject;
  platform::Handle<platform::Text> TextStyleName, TextPrice;
  platform::Handle<platform::GameObject> MainGo, HairsGo, FacialHairsGo;
  platform::Handle<platform::GameObject> HairColorsGo;  // the offer panel
  platform::Handle<platform::GameObject> ButtonBuy;
  bool barberButtonIsSetted = false;
  platform::Handle<platform::GameObject> HairContent, FacialHairContent;
  platform::TemplateRef BarberButtonPrefab;
  platform::Handle<platform::GameObject> HairColorButtons;
  std::shared_ptr<const platform::ColorTable> HairColors;

  void Show() override;
  void ShowHairs();
  void ShowFacacialHairs();
  // Tries a hairstyle or a facial hair on and shows its offer.
  void SetHair(std::shared_ptr<const HairObject> _hairObject);
  // Free, and kept only when the look is then bought.
  void SetHairColor(int _HairColorNum);
  void CloseHairColors();
  void Buy();
  void CanBuy(Purchase::Payment& payment);
  // The barber brings back the look last saved in the record.
  void ShowOrig() override;
  void SetCameraToFace() override;

  void SetInventory(const HairDatabaseObject& _database, HairInventoryObject& _inventory);
  void CreateBarberButton(std::shared_ptr<const HairObject> _hairObject);
  void HideEverything();
  void ShowNamePrice(const HairObject& _hairObject);
  void ShowHairColors(const HairObject& _hairObject);
  void SetHairTexture();

  static platform::TemplateRef MakeTemplate();

 protected:
  void CloseShop() override;
};

}  // namespace torvaline
