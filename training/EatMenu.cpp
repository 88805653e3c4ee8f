#include "training/EatMenu.h"

#include "hub/Hub.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "training/EATItem.h"

namespace Debug = platform::Debug;
using platform::GameObject;
using platform::RectTransform;
using platform::TemplateRef;

namespace torvaline {

namespace {
// Six columns 310 apart run from -775 to 775, centred on x 0; the rows sit at 190, then -230.
constexpr float kFirstColumn = -775;
constexpr float kColumnStep = 310;
constexpr float kFirstRow = 190;
constexpr float kRowStep = 420;
}  // namespace

// Index 7 lands in column 1 of row 1, at (-465, -230). The result is null when the container or
// prefab is missing or the grid is full, so callers must check it.
EATItem* EatMenu::AddCard() {
  GameObject* container = EatItemsContainer.get();
  if (!container || !eatItemPrefab) return nullptr;
  const int index = static_cast<int>(container->ChildCount());
  if (index >= kMaxCards) {
    Debug::LogError("EatMenu: no room for card " + std::to_string(index + 1) + "; the food is not shown");
    return nullptr;
  }
  GameObject* g = engine().Instantiate(*eatItemPrefab, container);
  RectTransform::Of(*g).anchoredPosition = {kFirstColumn + kColumnStep * static_cast<float>(index % kColumns),
                                            kFirstRow - kRowStep * static_cast<float>(index / kColumns)};
  eatItem = g->GetComponent<EATItem>();
  return eatItem.get();
}

void EatMenu::Set() {
  if (GameObject* container = EatItemsContainer.get())
    while (GameObject* child = container->Child(0)) platform::Destroy(child);
  if (EATItem* refill = AddCard()) refill->SetRefill();
  Hub* hub = Hub::Live();
  if (!hub || !hub->databaseFood || !hub->inventoryFood) {
    Debug::LogError("EatMenu: the hub holds no food catalogue or inventory; only the refill is offered");
    return;
  }
  for (const auto& food : hub->databaseFood->Items) {
    if (!food) continue;
    const bool available = hub->inventoryFood->SlotOf(food.get()) != nullptr;
    if (EATItem* card = AddCard()) card->Set(food, !available);
  }
}

TemplateRef EatMenu::MakeTemplate(int sortingOrder) {
  return platform::MakeTemplate("EatMenuCanvas", [sortingOrder](GameObject& root) {
    root.AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
    RectTransform::Of(root).SetStretch();
    EatMenu* menu = root.AddComponent<EatMenu>();
    GameObject* container = root.CreateChild("EatItemsContainer");
    RectTransform::Of(*container).SetStretch();
    menu->EatItemsContainer = container;
    menu->eatItemPrefab = EATItem::MakeTemplate();
  });
}

}  // namespace torvaline
