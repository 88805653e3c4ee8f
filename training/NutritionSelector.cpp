#include "training/NutritionSelector.h"

#include <string>

#include "hub/Hub.h"
#include "hub/Sounds.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "training/WorkoutSelector.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace SupplementStock {

namespace {
struct Stock {
  NutritionInventoryObject* inventory = nullptr;
  std::shared_ptr<const SupplementObject> item;
};
Stock Find(int n) {
  Hub* hub = Hub::Live();
  if (!hub || !hub->inventorySupplement || !hub->databaseSupplement) return {};
  return {hub->inventorySupplement.get(), hub->databaseSupplement->GetItem(n)};
}
}  // namespace

int PiecesHeld(int n) {
  Stock s = Find(n);
  // The slot's activeLevel serves as the number of pieces held.
  const NutritionInventorySlot* slot = s.inventory && s.item ? s.inventory->SlotOf(s.item) : nullptr;
  return slot ? slot->activeLevel : 0;
}

bool TakePiece(int n) {
  Stock s = Find(n);
  NutritionInventorySlot* slot = s.inventory && s.item ? s.inventory->SlotOf(s.item) : nullptr;
  if (!slot || slot->activeLevel <= 0) return false;
  // The slot stays in the inventory even at 0 pieces, and ReturnPiece counts it up again.
  slot->activeLevel -= 1;
  return true;
}

bool ReturnPiece(int n) {
  Stock s = Find(n);
  if (!s.inventory || !s.item) {
    Debug::LogError("SupplementStock: no supplement " + std::to_string(n) + " to give a piece back to");
    return false;
  }
  // An existing slot, even an empty one, is counted up; a new one is added only when the item has
  // none.
  if (NutritionInventorySlot* slot = s.inventory->SlotOf(s.item)) slot->activeLevel += 1;
  else s.inventory->AddItem(s.item, true, 1);
  return true;
}

void Store() {
  Hub* hub = Hub::Live();
  if (hub && hub->inventorySupplement) hub->inventorySupplement->Save();
}

}  // namespace SupplementStock

namespace {
WorkoutSelector* OpenSelector() {
  Hub* hub = Hub::Live();
  GameObject* g = hub ? hub->menuWorkoutSelector.get() : nullptr;
  return g ? g->GetComponent<WorkoutSelector>() : nullptr;
}
}  // namespace

void NutritionSelector::Show(int addNutritionPlace) {
  nutrtionPlace = addNutritionPlace;
  for (int n = 0; n < kNutritionKinds; ++n) {
    Nutrition& row = Nutritions[static_cast<size_t>(n)];
    // The counts are a snapshot from the moment of opening. Nothing refreshes them later, which is
    // enough because a choice closes the picker.
    row.NutritionPieces = SupplementStock::PiecesHeld(n);
    if (platform::Text* t = row.TextNutrtitionPieces.get()) t->text = std::to_string(row.NutritionPieces);
  }
  gameObject().SetActive(true);
}

void NutritionSelector::SelectNutrition(int _nutritionNumber) {
  if (_nutritionNumber < 0 || _nutritionNumber >= kNutritionKinds) return;
  Sounds::Play(SoundType::Select);
  nutritionNumber = _nutritionNumber;
  WorkoutSelector* selector = OpenSelector();
  // Checked before a piece is taken: without a selector, or once the workout has started, no slot
  // is filled and so no piece may be used up.
  if (selector && !selector->Started()) {
    // With no piece left the slot still fills, with a free piece that gives nothing back.
    const bool taken = SupplementStock::TakePiece(_nutritionNumber);
    // The third argument marks the piece as free. With 1 piece held, taking succeeds and the slot
    // is not free; with 0 it fails and the slot is.
    selector->FillSlot(nutrtionPlace, _nutritionNumber, !taken);
  }
  Close();
}

void NutritionSelector::Close() {
  Sounds::Play(SoundType::Back);
  platform::Destroy(&gameObject());
}

TemplateRef NutritionSelector::MakeTemplate() {
  return platform::MakeTemplate("NutritionSelector", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    NutritionSelector* picker = root.AddComponent<NutritionSelector>();
    // Over the selector: nothing under the picker takes a tap while it is open.
    Widgets::FullScreenImage(root, "NutritionSelectorBackground", Color{0, 0, 0, 0.5f});
    GameObject* panel = Widgets::Panel(root, "NutritionSelectorPanel", {0, 0}, {1100, 560});
    Widgets::AddImage(*panel, "Backdrop", Color{0.1f, 0.1f, 0.1f, 0.9f}, {0, 0}, {1100, 560});
    Widgets::AddText(*panel, "Title", "CHOOSE A SUPPLEMENT", {0, 220}, {900, 80}, 48);
    constexpr Vector2 kRowSize{240, 240};
    for (int n = 0; n < kNutritionKinds; ++n) {
      // Four columns 260 apart, at x = -390, -130, 130 and 390, centred on the panel with gaps of
      // 20 between the 240-wide buttons.
      const Vector2 at{-390 + 260 * static_cast<float>(n), 10};
      Button* b = Widgets::AddButton(*panel, std::string("Nutrition") + kRowNames[static_cast<size_t>(n)],
                                     kRowNames[static_cast<size_t>(n)], at, kRowSize);
      // `n` is captured by value, so each button keeps its own supplement index after the loop has
      // moved on.
      b->onClick.AddListener(picker, [picker, n] { picker->SelectNutrition(n); });
      platform::Text* label = b->gameObject().GetComponentInChildren<platform::Text>(true);
      // The button's own label moves to the top edge to make room for the icon and the count below
      // it.
      RectTransform::Of(label->gameObject()).SetAnchored({0.5f, 1}, {0, -30}, {kRowSize.x, 50});
      label->fontSize = 28;
      platform::Image* icon = Widgets::AddImage(b->gameObject(), "Icon", Color::White(), {0, 10}, {110, 110});
      icon->SetSprite(kNutritionSprites[static_cast<size_t>(n)]);
      platform::Text* pieces = Widgets::AddText(b->gameObject(), "TextNutrtitionPieces", "0", {0, -85}, {200, 50}, 32);
      // The count lies over the button and must not catch the taps meant for it.
      pieces->raycastTarget = false;
      picker->Nutritions[static_cast<size_t>(n)].TextNutrtitionPieces = pieces;
    }
    Button* close = Widgets::AddButton(*panel, "ButtonClose", "CLOSE", {0, -215}, {260, 90});
    close->onClick.AddListener(picker, [picker] { picker->Close(); });
  });
}

}  // namespace torvaline
