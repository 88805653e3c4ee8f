#include "appearance/MenuClothes.h"

#include "appearance/ClothButton.h"
#include "appearance/ShopLayout.h"
#include "hub/Hub.h"
#include "hub/Sounds.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/avatar/RecipeLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"

using platform::Avatar;
using platform::ColorTable;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::RecipeLibrary;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr float kBlendSeconds = 1;
constexpr const char* kFirstTab = "Pant";
constexpr const char* kRace = "G8M";
constexpr const char* kHeader = "CLOTHES SHOP";
constexpr ClothType kTabs[] = {ClothType::Pant, ClothType::Shoe, ClothType::Underwear, ClothType::Sock,
                               ClothType::Watch};
}  // namespace

std::string MenuClothes::Thumbnail(const ClothObject& _clothObject) {
  return RecipeLibrary::Get()->ThumbnailFor(_clothObject.recipe, kRace);
}

// Returns pointers to this object's own handles, so MakeTemplate can fill the fields through them
// and the other methods can read them. Loops over kTabs need no null check, since each type in it
// has a case here.
MenuClothes::TabFields MenuClothes::TabOf(ClothType type) {
  switch (type) {
    case ClothType::Pant: return {&PantsGO, &PantsContent};
    case ClothType::Shoe: return {&ShoesGO, &ShoesContent};
    case ClothType::Underwear: return {&UnderwearGO, &UnderwearContent};
    case ClothType::Sock: return {&SocksGO, &SocksContent};
    case ClothType::Watch: return {&WatchesGO, &WatchesContent};
  }
  return {};
}

ClothInventoryObject* MenuClothes::Inventory() const {
  Hub* hub = LiveHub();
  return hub ? hub->inventoryCloth.get() : nullptr;
}

void MenuClothes::Show() {
  Hub* hub = BeginOpening(&HubStage::ClothesShop, kTitle);
  if (!hub) return;
  SetOn(BuyCloth, false);
  PlacePlayer(hub->PlayerPosCloth.get());
  Hub::SetBlendTime(kBlendSeconds);
  SetOn(hub->ShotVcamMainCam, false);
  ShowMainCamera();
  RemoveOverlay();
  ShowClothesByType(kFirstTab);
}

void MenuClothes::ShowMainCamera() {
  if (Hub* hub = LiveHub())
    if (GameObject* cam = hub->ShotVcamCloth_Main.get(); cam && !cam->ActiveSelf()) cam->SetActive(true);
}

void MenuClothes::ShowClothesByType(const std::string& _clothesTypeString) {
  clothesTypeString = _clothesTypeString;
  Hub* hub = LiveHub();
  if (hub && hub->databaseCloth && hub->inventoryCloth)
    ShowClothes(*hub->databaseCloth, *hub->inventoryCloth);
  else
    Debug::LogError("MenuClothes: the hub holds no cloth catalogue or inventory");
  PlayListSound();
}

void MenuClothes::ShowClothes(const ClothDatabaseObject& _database, ClothInventoryObject& _inventory) {
  // Has to run before the listing: the containers keep their buttons from the last tab or visit,
  // so a rebuild without clearing would show items twice.
  HideGos();
  ClearContent();
  // Reaching an item's level makes it buyable until it has been bought.
  ListCatalogue(
      _database, _inventory, [](const ClothInventorySlot& slot) { return slot.number == 0; },
      [this](const auto& item, bool owned) {
        if (CheckForClothesType(*item)) CreateClothButton(item, owned);
      });
  // The tab is matched by the text of ClothTypeName; a string that names none of the five leaves
  // all the pages hidden.
  for (ClothType type : kTabs)
    if (clothesTypeString == ClothTypeName(type)) SetOn(*TabOf(type).page, true);
}

bool MenuClothes::CheckForClothesType(const ClothObject& _clothObject) const {
  return clothesTypeString == ClothTypeName(_clothObject.clothType);
}

void MenuClothes::CreateClothButton(std::shared_ptr<const ClothObject> _clothObject, bool _owned) {
  Handle<GameObject>* content = TabOf(_clothObject->clothType).content;
  if (!content) return;
  if (auto* button = PlaceButton<ClothButton>(ClothButtonPrefab, content->get())) {
    button->ClothesShop = this;
    button->setButton(std::move(_clothObject), _owned);
  }
}

void MenuClothes::HideGos() {
  for (ClothType type : kTabs) SetOn(*TabOf(type).page, false);
}

void MenuClothes::ClearContent() {
  for (ClothType type : kTabs) ShopLayout::ClearContainer(TabOf(type).content->get());
}

void MenuClothes::SetCloth(std::shared_ptr<const ClothObject> _clothObject) {
  if (!_clothObject) return;
  Sounds::Play(SoundType::Select);
  // The shop keeps its own shared reference, so the item outlives the button it came from when a
  // tab change clears the list.
  activeCloth = std::move(_clothObject);
  Debug::Log("Click");
  // Restoring first keeps try-ons from piling up: unpaid shoes followed by a watch would otherwise
  // leave both on, and KeepLook would then run on the two together.
  ShowOrig();
  CheckClothAvailable(*activeCloth);
  if (Avatar* avatar = PlayerAvatar()) avatar->SetSlot(activeCloth->recipe);
  BuildPlayer();
}

void MenuClothes::CheckClothAvailable(const ClothObject& _clothObject) {
  for (auto* g : {&ClothColorsGo, &ClothImageGo, &ButtonBuy, &ButtonUnlock, &ButtonWear, &ImagePrice, &ImageDiamond})
    SetOn(*g, false);
  // Picks the button from the inventory, matching the item by object identity. An owned slot with
  // number 0 gives Buy at the coin price, one with number 1 gives Wear, and no owned slot gives
  // Unlock at the diamond price. Should two slots match, a buyable one wins.
  bool buyable = false, wearable = false;
  if (ClothInventoryObject* inventory = Inventory())
    for (ClothInventorySlot* slot : inventory->LinkedSlots()) {
      if (slot->item.get() != &_clothObject || !slot->owned) continue;
      if (slot->number <= 0) {
        buyable = true;
      } else {
        wearable = true;
        Debug::Log("MenuController.instance.inventoryCloth.Container[i].number: " + std::to_string(slot->number));
      }
    }
  // False just when the item is wearable and not buyable: `price` is then left from before, and
  // the text written from it below stays hidden.
  const bool showPrice = buyable || !wearable;
  if (buyable) {
    price = _clothObject.price;
    SetOn(ButtonBuy, true);
    SetOn(ImagePrice, true);
  } else if (wearable) {
    SetOn(ButtonWear, true);
  } else {
    price = _clothObject.diamondPrice;
    SetOn(ButtonUnlock, true);
    SetOn(ImageDiamond, true);
  }
  if (Text* t = TextPrice.get()) {
    t->text = std::to_string(price);
    t->gameObject().SetActive(showPrice);
  }
  SetOn(BuyCloth, true);
  if (Text* t = TextStyleName.get()) t->text = _clothObject.ClothName;
  if (Image* picture = ImageBuyCloth.get()) picture->SetSprite(Thumbnail(_clothObject));
  if (!_clothObject.ClothColors.empty()) {
    SetOn(ClothColorsGo, true);
    // Back to the first channel, as the index left from the last item may be past the end: 2 is
    // valid for three channels but not for one.
    ColorNum = 0;
    SetClothColorName();
    SetOn(ColorSelectorButtons, _clothObject.ClothColors.size() > 1);
  } else {
    SetOn(ClothImageGo, true);
  }
}

void MenuClothes::NextColor() {
  // An item without colour channels has nothing to step through (and nothing to divide by).
  if (!activeCloth || activeCloth->ClothColors.empty()) return;
  const int channels = static_cast<int>(activeCloth->ClothColors.size());
  ColorNum = (ColorNum + 1) % channels;
  SetClothColorName();
}

void MenuClothes::PrevColor() {
  if (!activeCloth || activeCloth->ClothColors.empty()) return;
  const int channels = static_cast<int>(activeCloth->ClothColors.size());
  // Adding the count first keeps the result from going negative: with 3 channels, 0 gives (0 - 1 +
  // 3) % 3 = 2, whereas -1 % 3 is -1 in C++ and would fail the range check in SetClothColorName.
  ColorNum = (ColorNum - 1 + channels) % channels;
  SetClothColorName();
}

void MenuClothes::SetClothColorName() {
  Sounds::Play(SoundType::Select);
  if (!activeCloth || ColorNum < 0 || ColorNum >= static_cast<int>(activeCloth->ClothColors.size())) return;
  if (Text* t = TextColorName.get()) t->text = activeCloth->ClothColors[static_cast<size_t>(ColorNum)].colorName;
}

// Two numbers work together: ColorNum selects the channel, in activeCloth's ClothColors, and
// _HairColorNum selects the colour, in the shop's own ClothColors table. The two lists share a
// name but not their contents.
void MenuClothes::SetClothColor(int _HairColorNum) {
  Sounds::Play(SoundType::Select);
  if (!activeCloth || ColorNum < 0 || ColorNum >= static_cast<int>(activeCloth->ClothColors.size())) return;
  Avatar* avatar = PlayerAvatar();
  if (!avatar || !ClothColors) return;
  if (auto color = ClothColors->At(_HairColorNum))
    avatar->SetColor(activeCloth->ClothColors[static_cast<size_t>(ColorNum)].colorWardrobeName, *color, true);
}

void MenuClothes::Buy() {
  Debug::Log("Buy");
  Offer(Purchase::Currency::Coins, price, kHeader, "Are you sure to buy this cloth?", &MenuClothes::CanBuy);
}

void MenuClothes::CanBuy(Purchase::Payment& payment) {
  KeepLook();
  SaveGame();
  // The recorded slot has to end with a number above 0, or CheckClothAvailable would offer the
  // item for coins again instead of Wear.
  Record(Inventory(), activeCloth, 1);
  payment.Charge();
  SaveGame();
  SetOn(BuyCloth, false);
}

void MenuClothes::Unlock() {
  Debug::Log("Unlock");
  Offer(Purchase::Currency::Diamonds, price, kHeader, "Are you sure to unlock and wear this cloth?",
        &MenuClothes::CanUnlock);
}

void MenuClothes::CanUnlock(Purchase::Payment& payment) {
  fromUnlock = true;
  KeepLook();
  payment.Charge();
  SaveGame();
  Record(Inventory(), activeCloth, 1);
  SetOn(BuyCloth, false);
  // Rebuilds the tab so that its buttons are made again after the recording. The argument refers
  // to the very member it is assigned to, and assigning a string to itself leaves it unchanged.
  ShowClothesByType(clothesTypeString);
}

void MenuClothes::Wear() {
  // No Payment is involved: Wear is shown for items already bought, so the look is kept and saved
  // directly.
  KeepLook();
  SaveGame();
  SetOn(BuyCloth, false);
}

void MenuClothes::CloseBuyCloth() {
  Sounds::Play(SoundType::Back);
  ShowOrig();
  SetOn(BuyCloth, false);
}

void MenuClothes::CloseShop() {
  Hub* hub = LiveHub();
  if (!hub) return;
  Hub::SetBlendTime(0);
  SetOn(hub->ShotVcamCloth_Main, false);
  SetOn(hub->ClothesShop, false);
}

TemplateRef MenuClothes::MakeTemplate() {
  return platform::MakeTemplate("MenuClothes", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    MenuClothes* m = root.AddComponent<MenuClothes>();
    m->ClothButtonPrefab = ClothButton::MakeTemplate();
    m->ClothColors = ColorTable::Load("Cloth");

    int index = 0;
    for (ClothType type : kTabs) {
      // The type's name is the button's label, part of its object name and the key given to
      // ShowClothesByType. The listener copies it, as this string is gone by the time of a click.
      const std::string text = ClothTypeName(type);
      ShopLayout::AddTab(root, "Button" + text, text, index++)->onClick.AddListener(m, [m, text] {
        m->ShowClothesByType(text);
      });
    }
    const char* pages[][2] = {{"PantsGO", "PantsContent"},
                              {"ShoesGO", "ShoesContent"},
                              {"UnderwearGO", "UnderwearContent"},
                              {"SocksGO", "SocksContent"},
                              {"WatchesGO", "WatchesContent"}};
    for (ClothType type : kTabs) {
      // Rows are picked by enum value, so `pages` has to follow ClothType's numbering and not the
      // order of kTabs.
      const auto& names = pages[static_cast<int>(type)];
      ShopLayout::ListPage list = ShopLayout::AddListPage(root, names[0], names[1]);
      *m->TabOf(type).page = list.page;
      *m->TabOf(type).content = list.content;
    }

    ShopLayout::OfferPanel offer = ShopLayout::AddOfferPanel(root, "BuyCloth");
    m->BuyCloth = offer.panel;
    m->TextStyleName = offer.name;
    m->TextPrice = offer.price;
    m->ImagePrice = &offer.coin->gameObject();
    m->ImageDiamond = &offer.diamond->gameObject();
    m->ClothImageGo = offer.pictureGroup;
    m->ImageBuyCloth = offer.picture;

    GameObject* colors = offer.panel->CreateChild("ClothColorsGo");
    RectTransform::Of(*colors).SetStretch();
    m->ClothColorsGo = colors;
    m->TextColorName = Widgets::AddText(*colors, "TextColorName", "", {0, 130}, {300, 60}, 36);
    GameObject* arrows = colors->CreateChild("ColorSelectorButtons");
    RectTransform::Of(*arrows).SetStretch();
    m->ColorSelectorButtons = arrows;
    Widgets::AddButton(*arrows, "ButtonPrevColor", "PREV", {-250, 130}, {150, 60})->onClick.AddListener(m, [m] {
      m->PrevColor();
    });
    Widgets::AddButton(*arrows, "ButtonNextColor", "NEXT", {250, 130}, {150, 60})->onClick.AddListener(m, [m] {
      m->NextColor();
    });
    ShopLayout::AddColorButtons(*colors, "ClothColorButtons", *m->ClothColors, {0, 55}, m,
                                [m](int n) { m->SetClothColor(n); });

    // The outer lambda runs at once and may use references; the listener it makes outlives this
    // scope, so it copies `m` and `fn`.
    auto action = [&](const char* name, const char* label, void (MenuClothes::*fn)()) {
      return ShopLayout::AddOfferButton(*offer.panel, name, label, m, [m, fn] { (m->*fn)(); });
    };
    m->ButtonBuy = action("ButtonBuy", "BUY", &MenuClothes::Buy);
    m->ButtonUnlock = action("ButtonUnlock", "UNLOCK", &MenuClothes::Unlock);
    m->ButtonWear = action("ButtonWear", "WEAR", &MenuClothes::Wear);
    ShopLayout::AddOfferButton(*offer.panel, "ButtonClose", "CLOSE", m, [m] { m->CloseBuyCloth(); }, true);
  });
}

}  // namespace torvaline
