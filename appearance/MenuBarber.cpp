#include "appearance/MenuBarber.h"

#include "appearance/BarberButton.h"
#include "appearance/ShopLayout.h"
#include "hub/Hub.h"
#include "hub/Sounds.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "progress/LoadSave.h"
#include "training/SetAnimator.h"

using platform::Avatar;
using platform::ColorTable;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr const char* kHairTexture = "G8M_Hair_Texture";
constexpr int kBarberAnimation = 10;
constexpr float kFaceBlendSeconds = 2;
}  // namespace

void MenuBarber::Show() {
  Hub* hub = BeginOpening(&HubStage::BarberShopInterior, kTitle);
  if (!hub) return;
  HideEverything();
  SetOn(MainGo, true);
  if (!barberButtonIsSetted) {
    if (hub->databseHair && hub->inventoryHair)
      SetInventory(*hub->databseHair, *hub->inventoryHair);
    else
      Debug::LogError("MenuBarber: the hub holds no hair catalogue or inventory; the lists stay empty");
    barberButtonIsSetted = true;
  }
  PlacePlayer(hub->PlayerPosBarber.get());
  if (SetAnimator* animator = hub->SetAnimatorObject.get()) animator->SetNumber(kBarberAnimation);
  SetOn(hub->ShotVcamMainCam, false);
  SetOn(hub->ShotVcamBarber, true);
  RemoveOverlay();
  ShowHairs();
}

// Marks styles within the player's level as seen, but lists the catalogue whatever the level. At
// level 5, an item for level 5 that has no slot gets one, while an item for level 6 gets just its
// button.
void MenuBarber::SetInventory(const HairDatabaseObject& _database, HairInventoryObject& _inventory) {
  const int level = PlayerLevel();
  bool seen = false;
  for (const auto& item : _database.Items) {
    if (!item) continue;
    // A slot only tells the new-item notices that the style has been seen.
    if (level >= item->levelToActivate && !_inventory.SlotOf(item.get())) {
      _inventory.AddItem(item, true, 0);
      seen = true;
    }
    CreateBarberButton(item);
  }
  if (seen) _inventory.Save();
}

void MenuBarber::CreateBarberButton(std::shared_ptr<const HairObject> _hairObject) {
  GameObject* content = (_hairObject->isFacialHair ? FacialHairContent : HairContent).get();
  if (auto* button = PlaceButton<BarberButton>(BarberButtonPrefab, content)) {
    button->barberShop = this;
    button->setButton(std::move(_hairObject));
  }
}

void MenuBarber::HideEverything() {
  for (auto* page : {&MainGo, &HairsGo, &FacialHairsGo, &HairColorsGo, &ButtonBuy}) SetOn(*page, false);
}

void MenuBarber::ShowHairs() {
  PlayListSound();
  // Drops an unpaid try-on before the page changes, so a style from one list isn't carried into
  // the other.
  ShowOrig();
  HideEverything();
  SetOn(HairsGo, true);
}

void MenuBarber::ShowFacacialHairs() {
  if (Hub* hub = LiveHub())
    if (GameObject* body = hub->ShotVcamBarber.get(); body && body->ActiveSelf()) {
      body->SetActive(false);
      SetOn(hub->ShotVcamBarberFace, true);
    }
  PlayListSound();
  ShowOrig();
  HideEverything();
  SetOn(FacialHairsGo, true);
}

void MenuBarber::SetHair(std::shared_ptr<const HairObject> _hairObject) {
  if (!_hairObject) return;
  const HairObject& hair = *_hairObject;
  // Set before ShowNamePrice, which prints the member `price` and not the item's own; Buy passes
  // on the same member, so the text and the offer agree.
  price = hair.price;
  ShowNamePrice(hair);
  ShowHairColors(hair);
  // No restore first: within one list the new item replaces the last one in its slot.
  if (Avatar* avatar = PlayerAvatar()) {
    if (hair.isFacialHair) {
      if (hair.RecipeName.empty())
        avatar->ClearSlot("Face");
      else
        avatar->SetSlot("Face", hair.RecipeName);
    } else if (hair.RecipeName == kHairTexture) {
      SetHairTexture();
    } else {
      // The texture and the hair recipe sit in separate slots, so both are emptied first: after
      // the texture style, setting "Hair" alone would leave "HairTexture" on as well. An empty
      // recipe leaves both slots empty.
      avatar->ClearSlot("HairTexture");
      avatar->ClearSlot("Hair");
      if (!hair.RecipeName.empty()) avatar->SetSlot("Hair", hair.RecipeName);
    }
  }
  BuildPlayer();
}

void MenuBarber::SetHairTexture() {
  if (Avatar* avatar = PlayerAvatar()) {
    avatar->ClearSlot("Hair");
    avatar->SetSlot("HairTexture", kHairTexture);
  }
}

void MenuBarber::ShowNamePrice(const HairObject& _hairObject) {
  if (Text* t = TextStyleName.get()) {
    t->text = _hairObject.HairName;
    t->gameObject().SetActive(true);
  }
  if (Text* t = TextPrice.get()) {
    t->text = std::to_string(price);
    t->gameObject().SetActive(true);
  }
  SetOn(ButtonBuy, true);
  SetOn(PriceObject, true);
}

void MenuBarber::ShowHairColors(const HairObject& _hairObject) {
  // With no recipe there is nothing to colour, so the colour buttons go, but the panel still opens
  // for the name, the price and Buy.
  SetOn(HairColorButtons, !_hairObject.RecipeName.empty());
  SetOn(HairColorsGo, true);
}

void MenuBarber::SetHairColor(int _HairColorNum) {
  Sounds::Play(SoundType::Select);
  Avatar* avatar = PlayerAvatar();
  if (!avatar || !HairColors) return;
  // A number that gives no colour leaves the avatar as it is. Facial hair comes through here too,
  // so both kinds share the one "Hair" colour.
  if (auto color = HairColors->At(_HairColorNum)) avatar->SetColor("Hair", *color, true);
}

void MenuBarber::CloseHairColors() {
  Sounds::Play(SoundType::Back);
  ShowOrig();
  SetOn(HairColorsGo, false);
}

void MenuBarber::Buy() {
  Debug::Log("Buy");
  Offer(Purchase::Currency::Coins, price, "BARBER SHOP", "Are you sure to buy this hairstyle ?", &MenuBarber::CanBuy);
}

void MenuBarber::CanBuy(Purchase::Payment& payment) {
  // KeepLook and Charge both come before the one SaveGame, so a single save follows the look and
  // the payment together.
  KeepLook();
  payment.Charge();
  SaveGame();
  SetOn(HairColorsGo, false);
}

void MenuBarber::ShowOrig() {
  // No stored original, or a look equal to it, means there is nothing to undo and spares a reload.
  if (OriginalRecipe.empty() || PlayerLook() == OriginalRecipe) return;
  LoadLook(OriginalRecipe);
  // The look last saved in the record is what remains.
  LoadSave* save = LoadSave::instance.get();
  // Applied after LoadLook so that the record's recipe has the last word; when it is empty, the
  // look from OriginalRecipe stays.
  if (Avatar* avatar = PlayerAvatar(); avatar && save && !save->saveData.recipe.empty())
    avatar->LoadFromRecipeString(save->saveData.recipe);
}

void MenuBarber::SetCameraToFace() {
  Hub* hub = LiveHub();
  if (!hub) return;
  Hub::SetBlendTime(kFaceBlendSeconds);
  SetOn(hub->ShotVcamBarber, false);
  SetOn(hub->ShotVcamBarberFace, true);
}

void MenuBarber::CloseShop() {
  Hub* hub = LiveHub();
  if (!hub) return;
  Hub::SetBlendTime(0);
  SetOn(hub->ShotVcamBarber, false);
  SetOn(hub->ShotVcamBarberFace, false);
  if (SetAnimator* animator = hub->SetAnimatorObject.get()) animator->SetNumber(0);
}

TemplateRef MenuBarber::MakeTemplate() {
  return platform::MakeTemplate("MenuBarber", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    MenuBarber* m = root.AddComponent<MenuBarber>();
    m->BarberButtonPrefab = BarberButton::MakeTemplate();
    m->HairColors = ColorTable::Load("Hair");

    ShopLayout::AddTab(root, "ButtonHairs", "HAIRSTYLES", 0)->onClick.AddListener(m, [m] { m->ShowHairs(); });
    ShopLayout::AddTab(root, "ButtonFacialHairs", "FACIAL HAIR", 1)->onClick.AddListener(m, [m] {
      m->ShowFacacialHairs();
    });
    ShopLayout::AddTab(root, "ButtonFace", "FACE VIEW", 2)->onClick.AddListener(m, [] {
      if (Hub* hub = Hub::Live()) hub->SetHairMenuToFace();
    });

    ShopLayout::ListPage main = ShopLayout::AddListPage(root, "MainGo", "Welcome");
    Widgets::AddText(*main.content, "TextWelcome", "Pick a hairstyle or a beard", {0, 0}, {900, 80}, 44);
    m->MainGo = main.page;
    ShopLayout::ListPage hairs = ShopLayout::AddListPage(root, "HairsGo", "HairContent");
    m->HairsGo = hairs.page;
    m->HairContent = hairs.content;
    ShopLayout::ListPage facial = ShopLayout::AddListPage(root, "FacialHairsGo", "FacialHairContent");
    m->FacialHairsGo = facial.page;
    m->FacialHairContent = facial.content;

    ShopLayout::OfferPanel offer = ShopLayout::AddOfferPanel(root, "HairColorsGo");
    m->HairColorsGo = offer.panel;
    m->TextStyleName = offer.name;
    m->PriceObject = offer.priceGroup;
    m->TextPrice = offer.price;
    offer.diamond->gameObject().SetActive(false);  // the barber takes coins only
    offer.pictureGroup->SetActive(false);  // the colours take its place
    m->HairColorButtons = ShopLayout::AddColorButtons(*offer.panel, "HairColorButtons", *m->HairColors, {0, 60}, m,
                                                      [m](int n) { m->SetHairColor(n); });
    m->ButtonBuy = ShopLayout::AddOfferButton(*offer.panel, "ButtonBuy", "BUY", m, [m] { m->Buy(); });
    ShopLayout::AddOfferButton(*offer.panel, "ButtonClose", "CLOSE", m, [m] { m->CloseHairColors(); }, true);
  });
}

}  // namespace torvaline
