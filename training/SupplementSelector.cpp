#include "training/SupplementSelector.h"

#include "hub/Hub.h"
#include "hub/Purchase.h"
#include "hub/Sounds.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TransformTweens.h"
#include "platform/ui/Text.h"
#include "progress/Inventory.h"
#include "progress/LoadSave.h"

namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Handle;
using platform::Text;

namespace torvaline {

namespace {
GameObject* ShopCamera() {
  Hub* hub = Hub::Live();
  return hub ? hub->ShotVcamNutritionShop.get() : nullptr;
}

NutritionInventoryObject* Inventory() {
  Hub* hub = Hub::Live();
  return hub ? hub->inventorySupplement.get() : nullptr;
}

void SetText(const Handle<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->text = value;
}

void SetOn(const Handle<GameObject>& object, bool on) {
  if (GameObject* g = object.get()) g->SetActive(on);
}

// The record's old-layout counter of a nutrition index 0 to 3.
int* OldCounter(SaveData& d, int nutrition) {
  // An index outside 0 to 3 gives null, which CanBuy takes as the reason to refuse the sale.
  switch (nutrition) {
    case 0: return &d.NutritionProtein;
    case 1: return &d.NutritionCreatine;
    case 2: return &d.NutritionFatBurner;
    case 3: return &d.NutritionEnergy;
    default: return nullptr;
  }
}
}  // namespace

// Guards the indexing of Supplements by activeSupplement, which is public and signed and may hold
// a number without a row.
bool SupplementSelector::RowInRange() const {
  return activeSupplement >= 0 && activeSupplement < static_cast<int>(Supplements.size());
}

std::shared_ptr<const SupplementObject> SupplementSelector::ActiveItem() const {
  Hub* hub = Hub::Live();
  return hub && hub->databaseSupplement ? hub->databaseSupplement->GetItem(activeSupplement) : nullptr;
}

void SupplementSelector::NextSupplement() {
  Sounds::Play(SoundType::Swish);
  const int rows = static_cast<int>(Supplements.size());
  if (rows == 0) return;
  // Wraps at the end: with four rows, 3 goes to 0. An index without a row also restarts at 0.
  activeSupplement = RowInRange() && activeSupplement < rows - 1 ? activeSupplement + 1 : 0;
  ShowNutrition();
}

void SupplementSelector::PrevSupplement() {
  Sounds::Play(SoundType::Swish);
  const int rows = static_cast<int>(Supplements.size());
  if (rows == 0) return;
  // Wraps at the start: with four rows, 0 goes to 3. An index without a row lands on the last one.
  activeSupplement = RowInRange() && activeSupplement > 0 ? activeSupplement - 1 : rows - 1;
  ShowNutrition();
}

void SupplementSelector::Buy() {
  if (!RowInRange()) {
    Debug::LogError("SupplementSelector: no row " + std::to_string(activeSupplement) + " to buy");
    return;
  }
  const Supplement& row = Supplements[static_cast<size_t>(activeSupplement)];
  // Nothing is bought here; the callback runs CanBuy with the payment, and that is where the
  // charge is made.
  Purchase::Offer(this, {Purchase::Currency::Coins, row.Price}, "BUY NUTRITION", "Are you sure to buy " + row.Name + "?",
                  [this](Purchase::Payment& p) { CanBuy(p); });
}

void SupplementSelector::CanBuy(Purchase::Payment& payment) {
  LoadSave* save = LoadSave::instance.get();
  int* counter = save ? OldCounter(save->saveData, activeSupplement) : nullptr;
  auto item = ActiveItem();
  NutritionInventoryObject* inventory = Inventory();
  // Everything needed is checked before the first change, so a refusal leaves counter, inventory
  // and payment untouched.
  if (!counter || !item || !inventory) {
    // Only the four supplements of the nutrition index are sold; nothing is charged.
    Debug::LogError("SupplementSelector: row " + std::to_string(activeSupplement) +
                    " is no supplement of the nutrition index 0 to 3 (or no record); nothing bought");
    return;
  }
  *counter += kPackPieces;
  inventory->AddItem(item, true, kPackPieces);
  // The record is saved last, after both the counter's gain and the charge.
  inventory->Save();
  payment.Charge();
  save->SaveGame();
  ShowSupplemetDescription();
}

void SupplementSelector::Unlock() {
  auto item = ActiveItem();
  // Both are needed: the row gives the name in the question, the catalogue item the diamond price.
  if (!RowInRange() || !item) {
    Debug::LogError("SupplementSelector: no supplement " + std::to_string(activeSupplement) + " to unlock");
    return;
  }
  Purchase::Offer(this, {Purchase::Currency::Diamonds, item->diamondPrice}, "UNLOCK NUTRITION",
                  "Are you sure to unlock " + Supplements[static_cast<size_t>(activeSupplement)].Name + "?",
                  [this](Purchase::Payment& p) { CanUnlock(p); });
}

void SupplementSelector::CanUnlock(Purchase::Payment& payment) {
  auto item = ActiveItem();
  NutritionInventoryObject* inventory = Inventory();
  LoadSave* save = LoadSave::instance.get();
  if (!item || !inventory || !save) {
    Debug::LogError("SupplementSelector: no supplement, inventory or record; nothing unlocked");
    return;
  }
  // Zero pieces: the supplement becomes owned, but packs still have to be bought. ShowNutrition
  // below then redraws the row from the changed slot.
  inventory->AddItem(item, true, 0);
  inventory->Save();
  payment.Charge();
  save->SaveGame();
  ShowNutrition();
}

void SupplementSelector::ShowTexts() {
  if (!RowInRange()) {
    Debug::LogError("SupplementSelector: no row " + std::to_string(activeSupplement));
    return;
  }
  const Supplement& row = Supplements[static_cast<size_t>(activeSupplement)];
  SetText(TextSupplementName, row.Name);
  SetText(TextSupplementPrice, std::to_string(row.Price));
}

void SupplementSelector::ShowDefaultNutrition() {
  ShowTexts();
  ShowSupplemetDescription();
  GameObject* camera = ShopCamera();
  if (!camera || !RowInRange()) return;
  // A tween still running from ShowNutrition would go on pulling the camera away after the cut, so
  // both are ended first.
  cameraMove_.Kill();
  cameraTurn_.Kill();
  if (GameObject* marker = Supplements[static_cast<size_t>(activeSupplement)].CameraPos.get()) {
    camera->SetPosition(marker->Position());
    camera->SetRotation(marker->Rotation());
  }
  camera->SetActive(true);
}

void SupplementSelector::ShowNutrition() {
  ShowTexts();
  ShowSupplemetDescription();
  GameObject* camera = ShopCamera();
  if (!camera || !RowInRange()) return;
  if (GameObject* marker = Supplements[static_cast<size_t>(activeSupplement)].CameraPos.get()) {
    // A later move starts from where the camera is and, made last, wins.
    cameraMove_ = platform::DOMove(*camera, marker->Position(), kCameraMoveSeconds);
    cameraTurn_ = platform::DORotate(*camera, marker->Rotation().EulerAngles(), kCameraMoveSeconds);
  }
}

// Clears all panels first, so that only the active row's is left on. A supplement counts as locked
// when it has no inventory slot as well as when its slot is not owned.
void SupplementSelector::ShowSupplemetDescription() {
  HideEverything();
  auto item = ActiveItem();
  NutritionInventoryObject* inventory = Inventory();
  const auto* slot = inventory && item ? inventory->SlotOf(item) : nullptr;
  SetSupplement(activeSupplement, !(slot && slot->owned), item);
}

void SupplementSelector::SetSupplement(int _i, bool _locked, const std::shared_ptr<const SupplementObject>& _supplementObject) {
  if (_i >= 0 && _i < static_cast<int>(Supplements.size())) SetOn(Supplements[static_cast<size_t>(_i)].DescriptionObject, true);
  // The lock panel and the buy footer exclude each other.
  SetOn(Locked, _locked);
  SetOn(FooterBuy, !_locked);
  // Without a catalogue item the level and diamond texts keep what they showed before.
  if (_locked && _supplementObject) {
    SetText(TextLockedLevel, "LEVEL " + std::to_string(_supplementObject->levelToActivate));
    SetText(TextDiamond, std::to_string(_supplementObject->diamondPrice));
  }
  NutritionInventoryObject* inventory = Inventory();
  const auto* slot = inventory && _supplementObject ? inventory->SlotOf(_supplementObject) : nullptr;
  // For supplements the slot's activeLevel holds the number of pieces, not a level; no slot reads
  // as 0.
  SetText(TextOwned, "YOU HAVE " + std::to_string(slot ? slot->activeLevel : 0));
}

void SupplementSelector::HideEverything() {
  for (const Supplement& row : Supplements) SetOn(row.DescriptionObject, false);
}

void SupplementSelector::Show() {
  // The pose has to be read before ShowDefaultNutrition cuts the camera to a marker, or the
  // marker's pose would be the one given back.
  if (GameObject* camera = ShopCamera()) DefaultCamPos = CameraPose{camera->Position(), camera->Rotation()};
  ShowDefaultNutrition();
}

// Reached from Close and again from OnDestroy. Clearing DefaultCamPos at the end keeps the second
// call from moving the camera once more. The tweens are ended first so they cannot override the
// restored pose.
void SupplementSelector::RestoreCamera() {
  cameraMove_.Kill();
  cameraTurn_.Kill();
  GameObject* camera = ShopCamera();
  if (!camera || !DefaultCamPos) return;  // nothing kept: the camera stays where it is
  camera->SetPosition(DefaultCamPos->position);
  camera->SetRotation(DefaultCamPos->rotation);
  DefaultCamPos.reset();
}

void SupplementSelector::Close() {
  RestoreCamera();
  platform::Destroy(&gameObject());
}

void SupplementSelector::OnDestroy() { RestoreCamera(); }

}  // namespace torvaline
