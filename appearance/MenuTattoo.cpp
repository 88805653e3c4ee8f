#include "appearance/MenuTattoo.h"

#include "appearance/ShopLayout.h"
#include "appearance/TattooButton.h"
#include "hub/Hub.h"
#include "hub/Sounds.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"

using platform::Avatar;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::Quaternion;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
using platform::Vector3;

namespace torvaline {

namespace {
constexpr float kBlendSeconds = 1;
constexpr float kTurnDegrees = 180;
constexpr const char* kFirstTab = "Chest";
constexpr const char* kHeader = "TATTOO SALOON";

using CameraField = Handle<GameObject> HubStage::*;
// The overview and the four places' cameras.
constexpr CameraField kTattooCameras[] = {&HubStage::ShotVcamTattoo_Main, &HubStage::ShotVcamTattoo_LArm,
                                          &HubStage::ShotVcamTattoo_RArm, &HubStage::ShotVcamTattoo_Legs,
                                          &HubStage::ShotVcamTattoo_ChestBack};

// The camera that films a place; none for a value outside the eleven.
CameraField CameraOf(TattooType type) {
  switch (type) {
    case TattooType::LArmTattoo:
    case TattooType::LForeArmTattoo: return &HubStage::ShotVcamTattoo_LArm;
    case TattooType::RArmTattoo:
    case TattooType::RForeArmTattoo: return &HubStage::ShotVcamTattoo_RArm;
    case TattooType::LThighTattoo:
    case TattooType::RThighTattoo:
    case TattooType::LCalfTattoo:
    case TattooType::RCalfTattoo: return &HubStage::ShotVcamTattoo_Legs;
    case TattooType::BackTattoo:
    case TattooType::LChestTattoo:
    case TattooType::RChestTattoo: return &HubStage::ShotVcamTattoo_ChestBack;
  }
  return nullptr;
}
}  // namespace

// Works on the enum's numbers, so it holds while TattooType keeps arms at 0 to 3, legs at 4 to 7
// and chest and back at 8 to 10. For example 8 gives "Chest", while 11 gives an empty string,
// which is no tab's name. CameraOf goes by enumerator instead, so a reordering would alter the
// tabs and not the cameras.
const char* MenuTattoo::TabOf(TattooType type) {
  const int t = static_cast<int>(type);
  if (t >= 0 && t <= 3) return "Arms";
  if (t >= 4 && t <= 7) return "Legs";
  if (t >= 8 && t <= 10) return "Chest";
  return "";
}

TattooInventoryObject* MenuTattoo::Inventory() const {
  Hub* hub = LiveHub();
  return hub ? hub->inventoryTattoo.get() : nullptr;
}

void MenuTattoo::SetPlayerRotation(Vector3 euler) {
  if (Hub* hub = LiveHub())
    if (GameObject* player = hub->PlayerDCA.get()) player->SetRotation(Quaternion::Euler(euler));
}

void MenuTattoo::Show() {
  Hub* hub = BeginOpening(&HubStage::TattooShop, kTitle);
  if (!hub) return;
  SetOn(BuyTattoo, false);
  PlacePlayer(hub->PlayerPosTattoo.get());
  if (GameObject* player = hub->PlayerDCA.get()) OrigRotation = player->Rotation().EulerAngles();
  Rotation180 = OrigRotation + Vector3{0, kTurnDegrees, 0};
  Hub::SetBlendTime(kBlendSeconds);
  SetOn(hub->ShotVcamMainCam, false);
  ShowMainCamera();
  RemoveOverlay();
  ShowTattoosByType(kFirstTab);
}

void MenuTattoo::ShowMainCamera() {
  Hub* hub = LiveHub();
  if (!hub) return;
  if (GameObject* main = hub->ShotVcamTattoo_Main.get(); main && !main->ActiveSelf()) {
    CamerasDisable();
    main->SetActive(true);
  }
}

void MenuTattoo::CamerasDisable() {
  Hub* hub = LiveHub();
  if (!hub) return;
  for (CameraField cam : kTattooCameras) SetOn(hub->*cam, false);
}

void MenuTattoo::ShowTattoosByType(const std::string& _tattooTypeString) {
  PlayListSound();
  SetPlayerRotation(OrigRotation);
  tattooTypeString = _tattooTypeString;
  Hub* hub = LiveHub();
  if (hub && hub->databaseTattoo && hub->inventoryTattoo)
    ShowTattoos(*hub->databaseTattoo, *hub->inventoryTattoo);
  else
    Debug::LogError("MenuTattoo: the hub holds no tattoo catalogue or inventory");
}

void MenuTattoo::ShowTattoos(const TattooDatabaseObject& _database, TattooInventoryObject& _inventory) {
  HideGos();
  ClearContent();
  // From its level on a tattoo is put on for coins.
  ListCatalogue(
      _database, _inventory, [](const TattooInventorySlot&) { return true; },
      [this](const auto& item, bool owned) {
        if (CheckForTattooType(*item)) CreateTattooButton(item, owned);
      });
  if (tattooTypeString == "Chest") SetOn(ChestBackGo, true);
  if (tattooTypeString == "Arms") SetOn(ArmsGo, true);
  if (tattooTypeString == "Legs") SetOn(LegsGO, true);
}

bool MenuTattoo::CheckForTattooType(const TattooObject& _tattooObject) const {
  return tattooTypeString == TabOf(_tattooObject.tattooType);
}

void MenuTattoo::CreateTattooButton(std::shared_ptr<const TattooObject> _tattooObject, bool _owned) {
  // Goes by the open tab, not by the item's type, and any text other than "Chest" or "Arms" means
  // the legs list; ShowTattoos has already filtered the items by tab.
  GameObject* content = tattooTypeString == "Chest"  ? TattoosChestBackContent.get()
                        : tattooTypeString == "Arms" ? TattoosArmsContent.get()
                                                     : TattoosLegsContent.get();
  if (auto* button = PlaceButton<TattooButton>(TattooButtonPrefab, content)) {
    button->tattooShop = this;
    button->setButton(std::move(_tattooObject), _owned);
  }
}

void MenuTattoo::HideGos() {
  for (auto* page : {&ChestBackGo, &ArmsGo, &LegsGO}) SetOn(*page, false);
}

void MenuTattoo::ClearContent() {
  for (auto* content : {&TattoosChestBackContent, &TattoosArmsContent, &TattoosLegsContent})
    ShopLayout::ClearContainer(content->get());
}

void MenuTattoo::SetTattoo(std::shared_ptr<const TattooObject> _tattooObject) {
  if (!_tattooObject) return;
  tattooObject = std::move(_tattooObject);
  ShowOrig();
  // Whether it is worn is judged on the look before this try-on.
  CheckTattooAvailable();
  CamerasDisable();
  PutOnOffered();
  const TattooType type = tattooObject->tattooType;
  if (Hub* hub = LiveHub())
    if (CameraField cam = CameraOf(type)) SetOn(hub->*cam, true);
  if (type == TattooType::BackTattoo)
    SetPlayerRotation(Rotation180);
  else if (type == TattooType::LChestTattoo || type == TattooType::RChestTattoo)
    SetPlayerRotation(OrigRotation);
  BuildPlayer();
}

void MenuTattoo::PutOnOffered() {
  Avatar* avatar = PlayerAvatar();
  if (!avatar || !tattooObject) return;
  const std::string slot = TattooTypeName(tattooObject->tattooType);
  if (slot.empty()) {
    Debug::LogError("MenuTattoo: \"" + tattooObject->TattooName + "\" names no place on the body");
    return;
  }
  // With the tattoo already on, the slot is left alone and no rebuild is done, so CanBuy and
  // CanUnlock can call this again after SetTattoo.
  if (avatar->GetWardrobeItemName(slot) == tattooObject->RecipeName) return;
  avatar->SetSlot(slot, tattooObject->RecipeName);
  BuildPlayer();
}

// Looks at the avatar as it is now. After PutOnOffered it would report true for a tattoo just
// tried on, and the panel would offer Remove for something not paid for.
bool MenuTattoo::CheckTattoIsOnCharacter() {
  Avatar* avatar = PlayerAvatar();
  if (!avatar || !tattooObject) return false;
  const std::string slot = TattooTypeName(tattooObject->tattooType);
  Debug::Log("slotName: " + slot);
  const std::string worn = slot.empty() ? std::string() : avatar->GetWardrobeItemName(slot);
  // Tested before the comparison, so a tattoo with an empty recipe name doesn't count as worn in
  // an empty slot.
  if (worn.empty()) return false;
  Debug::Log("SLOT NOT EMPTY");
  Debug::Log("tattooName: " + worn);
  Debug::Log("_tattooObject.RecipeName: " + tattooObject->RecipeName);
  return worn == tattooObject->RecipeName;
}

void MenuTattoo::CheckTattooAvailable() {
  for (auto* g : {&ButtonBuy, &ButtonUnlock, &ButtonRemove, &ImagePrice, &ImageDiamond}) SetOn(*g, false);
  if (!tattooObject) return;
  const TattooObject& tattoo = *tattooObject;
  const bool worn = CheckTattoIsOnCharacter();
  bool owned = false;
  if (TattooInventoryObject* inventory = Inventory())
    for (TattooInventorySlot* slot : inventory->LinkedSlots())
      if (slot->item.get() == &tattoo && slot->owned) owned = true;
  // Worn comes first, whatever the inventory says; then an owned slot gives Buy for coins, and
  // none gives Unlock for diamonds. With a price of 300 and a diamondPrice of 5, a worn tattoo
  // shows Remove and no price, an owned one 300 and any other 5. When worn, `price` keeps its
  // earlier value.
  if (worn) {
    SetOn(ButtonRemove, true);
  } else if (owned) {
    price = tattoo.price;
    SetOn(ButtonBuy, true);
    SetOn(ImagePrice, true);
  } else {
    price = tattoo.diamondPrice;
    SetOn(ButtonUnlock, true);
    SetOn(ImageDiamond, true);
  }
  if (Text* t = TextPrice.get()) {
    t->text = std::to_string(price);
    t->gameObject().SetActive(!worn);
  }
  SetOn(BuyTattoo, true);
  if (Text* t = TextStyleName.get()) t->text = tattoo.TattooName;
  if (Image* picture = ImageBuyTattoo.get()) picture->SetSprite(tattoo.TattooImagePrefab);
}

void MenuTattoo::Buy() {
  Debug::Log("Buy");
  Offer(Purchase::Currency::Coins, price, kHeader, "Are you sure to buy this tattoo?", &MenuTattoo::CanBuy);
}

void MenuTattoo::CanBuy(Purchase::Payment& payment) {
  // The offer may follow a removal: the tattoo paid for is worn before the look is stored.
  PutOnOffered();
  KeepLook();
  SaveGame();
  // Recorded with 0 where the clothes store passes 1: CheckTattooAvailable reads just the owned
  // flag, so once taken off the tattoo costs coins again.
  Record(Inventory(), tattooObject, 0);
  payment.Charge();
  SaveGame();
  SetOn(BuyTattoo, false);
}

void MenuTattoo::Unlock() {
  Debug::Log("Unlock");
  Offer(Purchase::Currency::Diamonds, price, kHeader, "Are you sure to unlock and wear this tattoo?",
        &MenuTattoo::CanUnlock);
}

void MenuTattoo::CanUnlock(Purchase::Payment& payment) {
  fromUnlock = true;
  PutOnOffered();
  KeepLook();
  payment.Charge();
  SaveGame();
  Record(Inventory(), tattooObject, 0);
  SetOn(BuyTattoo, false);
  // Besides rebuilding the list after the recording, this turns the player back to OrigRotation.
  ShowTattoosByType(tattooTypeString);
}

void MenuTattoo::RemoveTattooClick() {
  Hub* hub = LiveHub();
  if (!hub) return;
  hub->ShowPopUp(kHeader, "Are you sure to remove this tattoo?", [saloon = Handle<MenuTattoo>(this)] {
    if (MenuTattoo* m = saloon.get()) m->RemoveTattoo();
  });
}

void MenuTattoo::RemoveTattoo() {
  Debug::Log("RemoveAll");
  if (!tattooObject) return;
  const std::string slot = TattooTypeName(tattooObject->tattooType);
  if (Avatar* avatar = PlayerAvatar(); avatar && !slot.empty()) avatar->ClearSlot(slot);
  BuildPlayer();
  // Removal involves no Payment: the look without the tattoo is kept and saved right away, and
  // putting it back means a new offer.
  KeepLook();
  SaveGame();
  // The panel stays open: its offer follows the look as it now is.
  CheckTattooAvailable();
}

void MenuTattoo::CloseBuyTattoo() {
  Sounds::Play(SoundType::Back);
  ShowOrig();
  SetOn(BuyTattoo, false);
}

void MenuTattoo::CloseShop() {
  Hub* hub = LiveHub();
  if (!hub) return;
  CamerasDisable();
  SetOn(hub->TattooShop, false);
}

TemplateRef MenuTattoo::MakeTemplate() {
  return platform::MakeTemplate("MenuTattoo", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    MenuTattoo* m = root.AddComponent<MenuTattoo>();
    m->TattooButtonPrefab = TattooButton::MakeTemplate();

    // Ties each tab's text to the child names and, by pointer to member, to the fields they fill.
    // The text has to match what TabOf returns, or the tab would list nothing.
    struct Tab {
      const char* text;
      const char* page;
      const char* content;
      Handle<GameObject> MenuTattoo::*pageField;
      Handle<GameObject> MenuTattoo::*contentField;
    } tabs[] = {{"Chest", "ChestBackGo", "TattoosChestBackContent", &MenuTattoo::ChestBackGo,
                 &MenuTattoo::TattoosChestBackContent},
                {"Arms", "ArmsGo", "TattoosArmsContent", &MenuTattoo::ArmsGo, &MenuTattoo::TattoosArmsContent},
                {"Legs", "LegsGO", "TattoosLegsContent", &MenuTattoo::LegsGO, &MenuTattoo::TattoosLegsContent}};
    int index = 0;
    for (const Tab& tab : tabs) {
      const std::string text = tab.text;
      ShopLayout::AddTab(root, "Button" + text, text, index++)->onClick.AddListener(m, [m, text] {
        m->ShowTattoosByType(text);
      });
    }
    for (const Tab& tab : tabs) {
      ShopLayout::ListPage list = ShopLayout::AddListPage(root, tab.page, tab.content);
      m->*tab.pageField = list.page;
      m->*tab.contentField = list.content;
    }

    ShopLayout::OfferPanel offer = ShopLayout::AddOfferPanel(root, "BuyTattoo");
    m->BuyTattoo = offer.panel;
    m->TextStyleName = offer.name;
    m->TextPrice = offer.price;
    // The icons' game objects are kept, not the images, so that SetOn can show the one that fits
    // the currency.
    m->ImagePrice = &offer.coin->gameObject();
    m->ImageDiamond = &offer.diamond->gameObject();
    m->ImageBuyTattoo = offer.picture;
    auto action = [&](const char* name, const char* label, void (MenuTattoo::*fn)()) {
      return ShopLayout::AddOfferButton(*offer.panel, name, label, m, [m, fn] { (m->*fn)(); });
    };
    m->ButtonBuy = action("ButtonBuy", "BUY", &MenuTattoo::Buy);
    m->ButtonUnlock = action("ButtonUnlock", "UNLOCK", &MenuTattoo::Unlock);
    m->ButtonRemove = action("ButtonRemove", "REMOVE", &MenuTattoo::RemoveTattooClick);
    ShopLayout::AddOfferButton(*offer.panel, "ButtonClose", "CLOSE", m, [m] { m->CloseBuyTattoo(); }, true);
  });
}

}  // namespace torvaline
