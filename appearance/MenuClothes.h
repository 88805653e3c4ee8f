#pragma once
// The clothes store ("Clothes"): trunks, shoes, underwear, socks and watches in five tabs. An item
// is unlocked for diamonds while the player's level is below its level, bought once for coins from
// its level on, and put on for free once held; its colour channels are recoloured for free. The
// cloth inventory counts purchases (`number`); the look itself lives in the saved record. The look
// is restored before each try-on, when the offer panel closes and when the store closes.
#include <memory>
#include <string>

#include "appearance/AppearanceShop.h"
#include "hub/Purchase.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace platform {
class Image;
class Text;
struct ColorTable;
}  // namespace platform

namespace torvaline {

class MenuClothes : public AppearanceShop {
 public:
  static constexpr const char* kTitle = "Clothes store";

  std::string clothesTypeString;  // the open tab: "Pant", "Shoe", "Underwear", "Sock" or "Watch"
  std::shared_ptr<const ClothObject> activeCloth;
  platform::TemplateRef ClothButtonPrefab;
  platform::Handle<platform::GameObject> PantsGO, PantsContent, ShoesGO, ShoesContent, UnderwearGO, UnderwearContent,
      SocksGO, SocksContent, WatchesGO, WatchesContent;
  platform::Handle<platform::GameObject> ButtonBuy, ButtonUnlock, ButtonWear;
  platform::Handle<platform::Image> ImageBuyCloth;
  platform::Handle<platform::GameObject> ImagePrice, ImageDiamond;
  platform::Handle<platform::GameObject> BuyCloth;  // the offer panel
  platform::Handle<platform::Text> TextStyleName, TextPrice;
  platform::Handle<platform::GameObject> ClothImageGo;   // shown for an item without colours
  platform::Handle<platform::GameObject> ClothColorsGo;  // shown for an item with colours
  platform::Handle<platform::GameObject> ColorSelectorButtons;
  platform::Handle<platform::Text> TextColorName;
  std::shared_ptr<const platform::ColorTable> ClothColors;
  int price = 0;     // coins for Buy, diamonds for Unlock
  int ColorNum = 0;  // the colour channel being edited, an index into activeCloth's ClothColors

  void Show() override;
  void ShowClothesByType(const std::string& _clothesTypeString);
  // Tries an item on (after the restore) and shows its offer.
  void SetCloth(std::shared_ptr<const ClothObject> _clothObject);
  // The next or previous colour channel, wrapping; nothing for an item without channels.
  void NextColor();
  void PrevColor();
  void SetClothColorName();
  void SetClothColor(int _HairColorNum);
  void Buy();
  void Unlock();
  void Wear();
  void CanBuy(Purchase::Payment& payment);
  void CanUnlock(Purchase::Payment& payment);
  void CloseBuyCloth();
  void ShowMainCamera();

  void ShowClothes(const ClothDatabaseObject& _database, ClothInventoryObject& _inventory);
  bool CheckForClothesType(const ClothObject& _clothObject) const;
  void CreateClothButton(std::shared_ptr<const ClothObject> _clothObject, bool _owned);
  void CheckClothAvailable(const ClothObject& _clothObject);
  void HideGos();
  void ClearContent();

  // The item's picture: its wardrobe recipe's thumbnail for the "G8M" race.
  static std::string Thumbnail(const ClothObject& _clothObject);
  static platform::TemplateRef MakeTemplate();

 protected:
  void CloseShop() override;

 private:
  // The page and the container of a tab by its clothing type; none for a type outside the five.
  struct TabFields {
    platform::Handle<platform::GameObject>* page = nullptr;
    platform::Handle<platform::GameObject>* content = nullptr;
  };
  TabFields TabOf(ClothType type);
  ClothInventoryObject* Inventory() const;
};

}  // namespace torvaline
