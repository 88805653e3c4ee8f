#pragma once
// One card of the food truck's list. A food card reads as the food's name and shows its picture,
// coin price, energy and body fat it adds; while the food is not yet available a lock lies over it
// with the level that brings it and its diamond price. Tapping the card buys and eats the food for
// coins, or unlocks it for diamonds while locked. The list's refill card (a card without a food)
// sets the energy to 100 for free, as often as the player likes.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "progress/ItemObject.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace torvaline {

namespace Purchase {
class Payment;
}

class EATItem : public platform::Component {
 public:
  static constexpr const char* kRefillName = "FREE REFILL";
  static constexpr int kFullEnergy = 100;

  bool locked = false;
  platform::Handle<platform::Image> FoodImage;
  platform::Handle<platform::GameObject> lockedObject;  // the lock overlay
  platform::Handle<platform::Text> TextFoodName, TextFoodPrice;
  platform::Handle<platform::Text> TextFoodEnergyPlus, TextFoodFatPlus;  // optional: a card may lack them
  platform::Handle<platform::Text> TextLockedLevel, TextLockedDiamond;
  platform::Handle<platform::GameObject> PriceObject;  // the coin and the price, hidden on the refill card
  std::shared_ptr<const FoodObject> foodObject;         // none on the refill card

  // Shows `_foodObject` on the card, locked or not.
  void Set(std::shared_ptr<const FoodObject> _foodObject, bool _locked);
  // Makes this the refill card.
  void SetRefill();

  // The card's button: on a food card, buy (coins) or unlock (diamonds) through the purchase
  // dialog; on the refill card, the refill.
  void BuyFood();
  // The energy refill control: refills at once.
  void WatchAdForFish();
  // Dialog actions. Eating: the coins, the energy (at most 100) and the body fat (0 to 40), the
  // HUD, then the record saved; nothing is recorded in the food inventory.
  void CanBuy(Purchase::Payment& payment);
  // The food's slot owned and the inventory stored, the diamonds, the record saved, the card
  // shown unlocked.
  void Unlock(Purchase::Payment& payment);
  // Energy := 100, counted on the HUD, and the record saved; it costs nothing.
  void RefillForAd();

  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
