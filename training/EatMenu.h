#pragma once
// The food truck's card list: the refill card first, then one card per catalogue food in order, a
// food being locked while the food inventory has no slot for it. The list is a canvas of its own
// that the food screen places on the truck.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "progress/ContentCheck.h"

namespace torvaline {

class EATItem;

class EatMenu : public platform::Component {
 public:
  // Cards in a grid of this many columns, from the top left, under the HUD bar.
  static constexpr int kColumns = 6;
  // The refill card and the foods the screen has room for.
  static constexpr int kMaxCards = 1 + kFoodTruckFoods;

  platform::Handle<platform::GameObject> EatItemsContainer;
  platform::TemplateRef eatItemPrefab;
  platform::Handle<EATItem> eatItem;  // the card made last

  // Builds the cards afresh from the hub's food catalogue and inventory.
  void Set();

  // The card list's canvas with its container; `sortingOrder` over the main canvas.
  static platform::TemplateRef MakeTemplate(int sortingOrder);

 private:
  EATItem* AddCard();
};

}  // namespace torvaline
