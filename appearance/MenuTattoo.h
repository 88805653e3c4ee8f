#pragma once
// The tattoo saloon ("Tattoo"): tattoos for eleven places on the body in three tabs, each place
// filmed by its own camera, the athlete turned around for the back. A tattoo below the player's
// level is unlocked for diamonds; from its level on it is put on for coins, each time it is put
// on; a worn tattoo is removed for free. The tattoo inventory records only ownership: the worn
// tattoos live in the saved look. The look is restored before each try-on, when the offer panel
// closes and when the saloon closes.
#include <memory>
#include <string>

#include "appearance/AppearanceShop.h"
#include "hub/Purchase.h"
#include "platform/core/Math.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

class MenuTattoo : public AppearanceShop {
 public:
  static constexpr const char* kTitle = "Tattoo Saloon";

  platform::TemplateRef TattooButtonPrefab;
  platform::Handle<platform::GameObject> ChestBackGo, TattoosChestBackContent, ArmsGo, TattoosArmsContent, LegsGO,
      TattoosLegsContent;
  std::string tattooTypeString;  // the open tab: "Chest", "Arms" or "Legs"
  platform::Handle<platform::GameObject> BuyTattoo;  // the offer panel
  int price = 0;                                     // coins for Buy, diamonds for Unlock
  platform::Handle<platform::Text> TextStyleName, TextPrice;
  platform::Handle<platform::GameObject> ImagePrice, ImageDiamond;
  platform::Handle<platform::GameObject> ButtonBuy, ButtonUnlock, ButtonRemove;
  platform::Handle<platform::Image> ImageBuyTattoo;
  std::shared_ptr<const TattooObject> tattooObject;  // the tattoo on offer
  platform::Vector3 OrigRotation;  // the athlete's rotation at the saloon's anchor (Euler degrees)
  platform::Vector3 Rotation180;   // the same turned round

  void Show() override;
  void ShowTattoosByType(const std::string& _tattooTypeString);
  // Judges the offer on the look as it is, then tries the tattoo on in front of its camera.
  void SetTattoo(std::shared_ptr<const TattooObject> _tattooObject);
  void Buy();
  void Unlock();
  void RemoveTattooClick();
  void CanBuy(Purchase::Payment& payment);
  void CanUnlock(Purchase::Payment& payment);
  void RemoveTattoo();
  void CloseBuyTattoo();
  void ShowMainCamera();
  void CamerasDisable();
  bool CheckTattoIsOnCharacter();

  void ShowTattoos(const TattooDatabaseObject& _database, TattooInventoryObject& _inventory);
  bool CheckForTattooType(const TattooObject& _tattooObject) const;
  void CreateTattooButton(std::shared_ptr<const TattooObject> _tattooObject, bool _owned);
  void CheckTattooAvailable();
  void HideGos();
  void ClearContent();

  // The tab a place belongs to: "Chest", "Arms", "Legs", or "" for a value outside the eleven.
  static const char* TabOf(TattooType type);
  static platform::TemplateRef MakeTemplate();

 protected:
  void CloseShop() override;

 private:
  // The tattoo on offer goes into its place's slot (a purchase keeps it worn).
  void PutOnOffered();
  void SetPlayerRotation(platform::Vector3 euler);
  TattooInventoryObject* Inventory() const;
};

}  // namespace torvaline
