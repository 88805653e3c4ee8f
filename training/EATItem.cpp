#include "training/EATItem.h"

#include "hub/HUDScript.h"
#include "hub/Hub.h"
#include "hub/Purchase.h"
#include "hub/Sounds.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Widgets.h"
#include "progress/Inventory.h"
#include "progress/LoadSave.h"

using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr Vector2 kCardSize{290, 400};
constexpr Color kCardColor{0.16f, 0.13f, 0.1f, 0.95f};
constexpr Color kLockColor{0, 0, 0, 0.7f};
constexpr const char* kCoinSprite = "GFX/HUD/bar_coin";
constexpr const char* kDiamondSprite = "GFX/HUD/bar_diamond";
constexpr const char* kEnergySprite = "GFX/HUD/bar_energy";

// A card may lack any of its texts; an empty handle is passed over.
void SetText(const platform::Handle<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->text = value;
}

// The HUD is reached through the progress owner, so it is null when either is absent and callers
// skip the redraw.
HUDScript* Hud() {
  LoadSave* save = LoadSave::instance.get();
  return save ? save->hudScript.get() : nullptr;
}

// The argument only names the lost change in the error message; the whole record is saved in each
// case.
void SaveRecord(const char* what) {
  if (LoadSave* save = LoadSave::instance.get())
    save->SaveGame();
  else
    Debug::LogError(std::string("EATItem: no progress owner; ") + what + " is not saved");
}
}  // namespace

void EATItem::Set(std::shared_ptr<const FoodObject> _foodObject, bool _locked) {
  foodObject = std::move(_foodObject);
  locked = _locked;
  if (!foodObject) {
    Debug::LogError("EATItem: a card without a food; it becomes the refill card");
    SetRefill();
    return;
  }
  const FoodObject& food = *foodObject;
  if (Image* picture = FoodImage.get()) picture->SetSprite(food.FoodImagePrefab);
  SetText(TextFoodName, food.foodName);
  SetText(TextFoodPrice, std::to_string(food.price));
  if (GameObject* price = PriceObject.get()) price->SetActive(!locked);  // the lock shows the diamonds
  SetText(TextFoodEnergyPlus, "+ " + std::to_string(food.energyPlus));
  SetText(TextFoodFatPlus, "+" + std::to_string(food.fatPlus) + "%");
  // SetRefill switches this text off, so a card that showed the refill before needs it switched on
  // again.
  if (Text* fat = TextFoodFatPlus.get()) fat->gameObject().SetActive(true);
  if (GameObject* lock = lockedObject.get()) lock->SetActive(locked);
  if (locked) {
    SetText(TextLockedLevel, "LEVEL " + std::to_string(food.levelToActivate));
    SetText(TextLockedDiamond, std::to_string(food.diamondPrice));
  }
}

void EATItem::SetRefill() {
  // The null food is what BuyFood later takes as the sign of a refill card, so it must be cleared
  // along with the pictures and texts.
  foodObject = nullptr;
  locked = false;
  if (Image* picture = FoodImage.get()) picture->SetSprite(kEnergySprite);
  SetText(TextFoodName, kRefillName);
  if (GameObject* price = PriceObject.get()) price->SetActive(false);
  SetText(TextFoodEnergyPlus, "TO " + std::to_string(kFullEnergy));
  if (Text* fat = TextFoodFatPlus.get()) fat->gameObject().SetActive(false);
  if (GameObject* lock = lockedObject.get()) lock->SetActive(false);
}

void EATItem::BuyFood() {
  if (!foodObject) {
    WatchAdForFish();
    return;
  }
  const FoodObject& food = *foodObject;
  // The offer shows a question first, and the handler runs later with the payment. That is why the
  // handlers check foodObject again and don't rely on the check made here.
  if (!locked)
    Purchase::Offer(this, {Purchase::Currency::Coins, food.price}, "BUY FOOD",
                    "Are you sure to buy " + food.foodName + "?", [this](Purchase::Payment& p) { CanBuy(p); });
  else
    Purchase::Offer(this, {Purchase::Currency::Diamonds, food.diamondPrice}, "UNLOCK FOOD",
                    "Are you sure to unlock " + food.foodName + "?", [this](Purchase::Payment& p) { Unlock(p); });
}

void EATItem::WatchAdForFish() {
  Sounds::Play(SoundType::MenuClick);
  RefillForAd();
}

void EATItem::CanBuy(Purchase::Payment& payment) {
  LoadSave* save = LoadSave::instance.get();
  if (!foodObject || !save || !payment.Charge()) return;
  save->Add(LoadSave::Purse::Energy, foodObject->energyPlus, "the meal", LoadSave::Then::kCallerSaves);
  save->AddBodyFat(static_cast<float>(foodObject->fatPlus));
  if (HUDScript* hud = Hud()) hud->SetEnergy();
  SaveRecord("the meal");
}

void EATItem::Unlock(Purchase::Payment& payment) {
  Hub* hub = Hub::Live();
  FoodInventoryObject* inventory = hub ? hub->inventoryFood.get() : nullptr;
  if (!foodObject || !inventory) {
    Debug::LogError("EATItem: no food or food inventory; nothing unlocked");
    return;
  }
  inventory->AddItem(foodObject, true, 0);
  inventory->Save();
  payment.Charge();
  SaveRecord("the unlock");
  Set(foodObject, false);
}

void EATItem::RefillForAd() {
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    Debug::LogError("EATItem: no progress owner; no refill");
    return;
  }
  save->Set(LoadSave::Purse::Energy, kFullEnergy, "the refill", LoadSave::Then::kCallerSaves);
  if (HUDScript* hud = Hud()) hud->SetEnergy();
  SaveRecord("the refill");
}

TemplateRef EATItem::MakeTemplate() {
  return platform::MakeTemplate("EATItem", [](GameObject& root) {
    RectTransform::Of(root).SetAnchored({0.5f, 0.5f}, {}, kCardSize);
    Image* back = root.AddComponent<Image>();
    back->color = kCardColor;
    platform::Button* button = root.AddComponent<platform::Button>();
    button->targetGraphic = back;
    EATItem* card = root.AddComponent<EATItem>();
    button->onClick.AddListener(card, [card] { card->BuyFood(); });

    // The name is the first text: it is what the card reads as.
    card->TextFoodName = Widgets::AddText(root, "TextFoodName", "", {0, 160}, {270, 60}, 30);
    Image* picture = Widgets::AddImage(root, "FoodImage", Color::White(), {0, 60}, {160, 120});
    picture->describe = true;
    card->FoodImage = picture;
    // The coin and the number are children of one panel, so Set and SetRefill can hide the price
    // with a single call.
    GameObject* price = Widgets::Panel(root, "PriceObject", {0, -40}, {200, 50});
    Image* coin = Widgets::AddImage(*price, "ImageCoin", Color::White(), {-50, 0}, {44, 44});
    coin->SetSprite(kCoinSprite);
    coin->describe = true;
    card->TextFoodPrice = Widgets::AddText(*price, "TextFoodPrice", "", {30, 0}, {120, 50}, 34);
    card->PriceObject = price;
    // Each value's caption goes with it.
    card->TextFoodEnergyPlus = Widgets::AddText(root, "TextFoodEnergyPlus", "", {-70, -145}, {130, 44}, 30);
    Widgets::AddText(card->TextFoodEnergyPlus->gameObject(), "LabelEnergy", "ENERGY", {0, 40}, {130, 36}, 22);
    card->TextFoodFatPlus = Widgets::AddText(root, "TextFoodFatPlus", "", {70, -145}, {130, 44}, 30);
    Widgets::AddText(card->TextFoodFatPlus->gameObject(), "LabelFat", "FAT", {0, 40}, {130, 36}, 22);

    // The lock lies over the card and takes no taps of its own: a tap goes to the card, which
    // then offers the unlock.
    Image* lock = Widgets::AddImage(root, "Locked", kLockColor, {0, -40}, {kCardSize.x, 260});
    lock->raycastTarget = false;
    GameObject& lockObject = lock->gameObject();
    card->TextLockedLevel = Widgets::AddText(lockObject, "TextLockedLevel", "", {0, 60}, {260, 50}, 34);
    Image* diamond = Widgets::AddImage(lockObject, "ImageDiamond", Color::White(), {-50, -20}, {44, 44});
    diamond->SetSprite(kDiamondSprite);
    diamond->describe = true;
    card->TextLockedDiamond = Widgets::AddText(lockObject, "TextLockedDiamond", "", {30, -20}, {120, 50}, 34);
    Widgets::AddText(lockObject, "LabelUnlock", "TAP TO UNLOCK", {0, -90}, {260, 40}, 22);
    // This runs after the last text is added, and includes inactive ones, so that no caption takes
    // a tap meant for the card's button.
    for (Text* t : root.GetComponentsInChildren<Text>(true)) t->raycastTarget = false;
    card->lockedObject = &lockObject;
    // A new card starts unlocked to match its empty state; Set shows the lock when it is needed.
    lockObject.SetActive(false);
  });
}

}  // namespace torvaline
