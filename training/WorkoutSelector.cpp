#include "training/WorkoutSelector.h"

#include <algorithm>

#include "appearance/AVMountObject.h"
#include "hub/Character.h"
#include "hub/HUDScript.h"
#include "hub/Hub.h"
#include "hub/Places.h"
#include "hub/Purchase.h"
#include "hub/Sounds.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/Timeline.h"
#include "platform/media/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/LoadSave.h"
#include "training/HandleController.h"
#include "training/MiniGame.h"
#include "training/NutritionSelector.h"
#include "training/WorkoutPlaces.h"

using platform::CanvasGroup;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::GameObject;
using platform::Image;
using platform::Quaternion;
using platform::Text;
using platform::VirtualCamera;

namespace torvaline {

namespace {
struct Difficulty {
  const char* name;
  Color badge;
};
// Badge colours are the engine's named colours; the name is always written in white.
constexpr Difficulty kDifficulties[7] = {{"EASY", {1, 1, 1, 1}},           {"MEDIUM", {1, 0.92f, 0.016f, 1}},
                                         {"NORMAL", {0, 1, 0, 1}},          {"HARD", {0, 0, 1, 1}},
                                         {"VERY HARD", {1, 0, 0, 1}},       {"BRUTAL", {0, 0, 0, 1}},
                                         {"MR OLYMPIA", {0.5f, 0.5f, 0.5f, 1}}};
constexpr ItemType kInsideGymType = ItemType::InsideGymWorkout;

SaveData* Record() {
  LoadSave* save = LoadSave::instance.get();
  return save ? &save->saveData : nullptr;
}
HUDScript* Hud() {
  LoadSave* save = LoadSave::instance.get();
  if (save && save->hudScript) return save->hudScript.get();
  Hub* hub = Hub::Live();
  return hub ? hub->HudScriptObject.get() : nullptr;
}
void SetText(const platform::Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}
void SetOn(const platform::Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}
void SetPlayerHidden(bool hidden) {
  LoadSave* save = LoadSave::instance.get();
  if (platform::Avatar* avatar = save ? save->avatar.get() : nullptr) avatar->hide = hidden;
}
void PulleysInactive(Hub& hub) {
  if (GameObject* cables = hub.handleController.get())
    if (HandleController* c = cables->GetComponent<HandleController>()) c->SetAllInactive();
}
AVMountObject* MountsOf(GameObject* g) { return g ? g->GetComponentInChildren<AVMountObject>(true) : nullptr; }
}  // namespace

// ---------------------------------------------------------------- lookups

std::shared_ptr<const WorkoutObject> WorkoutSelector::Workout() const {
  return database ? database->GetItem(workoutNumber) : nullptr;
}

// Null when there is no item, no inventory or no slot; callers treat that as nothing unlocked.
WorkoutInventorySlot* WorkoutSelector::Slot() const {
  auto item = Workout();
  return item && inventory ? inventory->SlotOf(item) : nullptr;
}

int WorkoutSelector::DifficultyCount() const {
  auto w = Workout();
  return w ? static_cast<int>(w->NehezsegActivate.size()) : 0;
}

// Difficulties open from the easiest up: an activeLevel of 2 covers 0, 1 and 2. The last test
// rejects a weight the workout does not have, so a workout without difficulties is never unlocked.
bool WorkoutSelector::Unlocked() const {
  const WorkoutInventorySlot* slot = Slot();
  return slot && slot->owned && slot->activeLevel >= weight && weight < DifficultyCount();
}

GameObject* WorkoutSelector::WorkoutCamera() const {
  Hub* hub = Hub::Live();
  if (!hub) return nullptr;
  auto w = Workout();
  return (w && w->type == kInsideGymType ? hub->ShotVcamEdzesSelectorInside : hub->ShotVcamEdzesSelector).get();
}

GameObject* WorkoutSelector::TrainerObject() const {
  Character* trainer = Trainer.get();
  return trainer ? trainer->DCA.get() : nullptr;
}

// ---------------------------------------------------------------- opening

void WorkoutSelector::Show() {
  Hub* hub = Hub::Live();
  if (!hub) return;
  if (where == kInsideGym)
    if (GameObject* inside = hub->InsideGymObject.get(); inside && !inside->ActiveSelf()) inside->SetActive(true);
  if (where == kOutsideGym && static_cast<int>(hub->Trainers.size()) > kOutsideGym)
    if (Character* trainer = hub->Trainers[kOutsideGym].get(); trainer && !trainer->gameObject().ActiveSelf())
      trainer->gameObject().SetActive(true);
  SetOn(WorkoutSelectorObject, false);
  SetOn(ButtonStart, false);
  SetOn(ButtonUnlock, false);
  if (where < 0 || where >= static_cast<int>(hub->inventoryWorkout.size()) ||
      where >= static_cast<int>(hub->databaseWorkout.size())) {
    Debug::LogError("WorkoutSelector: no workouts at place " + std::to_string(where) + "; back to the main screen");
    hub->Open(Screen::Main);
    return;
  }
  inventory = hub->inventoryWorkout[static_cast<size_t>(where)];
  database = hub->databaseWorkout[static_cast<size_t>(where)];
  UnlockReachedLevels();
  ShowTrainer();
  SetPlayerHidden(true);
}

void WorkoutSelector::UnlockReachedLevels() {
  if (!inventory || !database) return;
  LoadSave* save = LoadSave::instance.get();
  const int level = save ? save->characterLevel : 0;
  for (int i = 0; i < database->Count(); ++i) {
    auto item = database->GetItem(i);
    WorkoutInventorySlot* slot = item ? inventory->SlotOf(item) : nullptr;
    if (!slot) continue;  // a workout without an inventory slot is skipped
    const auto& difficulties = item->NehezsegActivate;
    for (int n = 0; n < static_cast<int>(difficulties.size()); ++n) {
      // Adds only what is reached and not yet open. At character level 10, difficulties needing 1,
      // 5 and 12 on a slot at -1 add 0 and then 1, and leave 2 locked.
      if (difficulties[static_cast<size_t>(n)].Level > level || slot->activeLevel >= n) continue;
      inventory->AddItem(item, true, n);
      // The first workout the level has newly opened gets its own introduction.
      if (n == 0 && talkingNum == 0) talkingNum = i + 1;
    }
  }
  inventory->Save();
}

void WorkoutSelector::ShowTrainer() {
  Hub* hub = Hub::Live();
  Character* trainer = where >= 0 && where < static_cast<int>(hub->Trainers.size())
                           ? hub->Trainers[static_cast<size_t>(where)].get()
                           : nullptr;
  if (auto w = Workout(); w && hub->EdzesCameraKozepObject)
    if (GameObject* marker = FindWorkoutPlace(engine(), w->workoutPositionPrefab))
      hub->EdzesCameraKozepObject->SetPosition(marker->Position());
  if (!trainer) {
    // Without a trainer the view opens at once.
    Debug::LogError("WorkoutSelector: no trainer at place " + std::to_string(where) + "; the view opens at once");
    if (Image* overlay = hub->ImageMenuDarkBackground.get()) Destroy(&overlay->gameObject());
    ShowWorkoutSelector();
    return;
  }
  Trainer = trainer;
  if (talkingNum >= static_cast<int>(trainer->Talkings.size())) talkingNum = 0;
  trainer->TalkingNum = talkingNum;
  trainer->gameObject().SetActive(true);
  if (GameObject* dca = trainer->DCA.get()) {
    dca->localPosition = {};
    dca->localRotation = Quaternion::Identity();
  }
  trainer->ShowDCA();  // removes the overlay; the talk's last step opens the view
}

void WorkoutSelector::ShowWorkoutSelector() {
  Hub* hub = Hub::Live();
  if (!hub || Started()) return;
  if (GameObject* main = hub->ShotVcamMainCam.get()) main->SetActive(false);
  if (GameObject* cam = WorkoutCamera()) {
    cam->localPosition = kCameraOffset;
    cam->localRotation = Quaternion::Identity();
    if (auto* a = cam->GetComponent<platform::Animator>()) a->SetEnabled(true);
    if (auto* t = cam->GetComponent<platform::Timeline>()) t->SetEnabled(true);
    cam->SetActive(true);
  }
  SetOn(WorkoutSelectorObject, true);
  SetCameraToTraining();
}

void WorkoutSelector::SetCameraToTraining() {
  auto w = Workout();
  Hub* hub = Hub::Live();
  if (!w || !hub) return;
  GameObject* pivot = hub->EdzesCameraKozepObject.get();
  if (pivot) pivot->localRotation = Quaternion::Euler(0, w->Camerarotation, 0);
  Sounds::Play(SoundType::Swish);
  CameraSetted = false;
  SetOn(WorkoutSelectorObject, true);
  if (HUDScript* hud = Hud()) hud->ShowHUD(w->workoutName, true);
  SetText(WorkoutName, w->workoutName);
  SetText(WorkoutDescription, w->descrpition);
  const bool several = DifficultyCount() > 1;
  SetOn(ButtonPrevWeight, several);
  SetOn(ButtonNextWeight, several);
  const WorkoutInventorySlot* slot = Slot();
  weight = slot ? slot->activeLevel : 0;
  SetNehezseg();
  if (GameObject* outside = hub->ShotVcamEdzesSelector.get())
    if (VirtualCamera* v = outside->GetComponent<VirtualCamera>()) v->lookAt = nullptr;

  GameObject* marker = FindWorkoutPlace(engine(), w->workoutPositionPrefab);
  if (pivot && marker) platform::DOMove(*pivot, marker->Position(), kCameraMoveSeconds);
  balanceTween_.Kill();
  balanceTween_ = engine()
                      .tweens()
                      .To([this] { return balance; }, [this](float v) { balance = v; }, 1.0f, kBalanceSeconds)
                      .SetLink(this)
                      .OnUpdate([this] {
                        if (balance > kPlaceTrainerAt && !EdzoPosSetted) {
                          EdzoPosSetted = true;
                          PlaceTrainer();
                        }
                      })
                      .OnComplete([this] {
                        CameraSetted = true;
                        EdzoPosSetted = false;
                      });
}

void WorkoutSelector::PlaceTrainer() {
  auto w = Workout();
  Hub* hub = Hub::Live();
  if (!w || !hub) return;
  GameObject* dca = TrainerObject();
  if (dca) {
    if (GameObject* marker = FindWorkoutPlace(engine(), w->workoutPositionPrefab)) {
      dca->SetPosition(marker->Position());
      dca->SetRotation(marker->Rotation());
    }
    if (Character* trainer = Trainer.get()) trainer->SetAnimNum(w->animNum);
  }
  PulleysInactive(*hub);
  if (AVMountObject* mounts = MountsOf(dca)) mounts->UnMountAll();
  SetNehezseg();
  if (!w->sulyzoNumber.empty()) SetWeight();
  if (dca) SetLookAt(GetTarget(dca));
}

// ---------------------------------------------------------------- browsing

void WorkoutSelector::Next() { StepWorkout(1); }
void WorkoutSelector::Prev() { StepWorkout(-1); }

void WorkoutSelector::StepWorkout(int direction) {
  // Also ignores steps while the camera is still travelling.
  if (!CameraSetted || Started() || !database || database->Count() == 0) return;
  const int count = database->Count();
  // The next workout that has an inventory slot, wrapping at either end.
  for (int step = 1; step <= count; ++step) {
    // Adding count before the second remainder keeps the index from going negative: from 0
    // backwards among 5, (-1 + 5) % 5 gives 4. The last step comes back to the present workout, so
    // a search without another match changes nothing.
    int n = ((workoutNumber + direction * step) % count + count) % count;
    if (inventory && inventory->SlotOf(database->GetItem(n))) {
      workoutNumber = n;
      break;
    }
  }
  SetCameraToTraining();
}

void WorkoutSelector::NextWeight() {
  if (Started()) return;
  Sounds::Play(SoundType::Select);
  const int count = DifficultyCount();
  // Wraps past the hardest: with 3 difficulties, 2 goes to 0. Locked ones are not skipped, so
  // their level and price can be seen.
  if (count > 0) weight = (std::max(weight, 0) + 1) % count;
  SetWeight();
}

void WorkoutSelector::PrevWeight() {
  if (Started()) return;
  Sounds::Play(SoundType::Select);
  const int count = DifficultyCount();
  // Adding count avoids a negative remainder: with 3 difficulties, 0 goes to 2.
  if (count > 0) weight = (std::max(weight, 0) - 1 + count) % count;
  SetWeight();
}

void WorkoutSelector::SetWeight() {
  // Comes first because it brings weight into range before the mounts use it.
  SetNehezseg();
  auto w = Workout();
  AVMountObject* mounts = MountsOf(TrainerObject());
  if (!w || !mounts) return;
  for (int entry : w->sulyzoNumber) mounts->MountObjectWeight(entry, weight, false, w->HandleNumber);
}

// Redraws lock state, costs, badge and reward for the present weight. Clamping comes before
// Unlocked, which compares the same weight.
void WorkoutSelector::SetNehezseg() {
  auto w = Workout();
  if (!w) return;
  if (weight < 0) weight = 0;  // nothing unlocked yet
  const int count = DifficultyCount();
  if (count > 0 && weight >= count) weight = count - 1;
  const bool unlocked = Unlocked();
  SetOn(ImageLocked, !unlocked);
  SetOn(ButtonUnlock, !unlocked);
  SetOn(ButtonStart, unlocked);
  // With no difficulties weight stays at 0, and this test keeps the empty list from being read.
  if (!unlocked && weight < count) {
    const auto& d = w->NehezsegActivate[static_cast<size_t>(weight)];
    SetText(TextLevel, "LEVEL " + std::to_string(d.Level));
    SetText(TextDiamond, std::to_string(d.Diamond));
  }
  const int muscles = static_cast<int>(w->workedMuscles.size());
  if (where >= 0 && where < static_cast<int>(kEnergyPerMuscle.size()))
    energyMinus = kEnergyPerMuscle[static_cast<size_t>(where)] * muscles;
  SetText(TextEnergyMinus, "-" + std::to_string(energyMinus));
  int xp[3];
  // Without XP values for this difficulty the badge, name and reward keep their last content.
  if (!MiniGame::XpPerMove(weight, xp)) return;
  if (Image* badge = ImageNehezseg.get()) badge->color = kDifficulties[weight].badge;
  if (Text* name = TextNehezseg.get()) {
    name->text = kDifficulties[weight].name;
    name->color = Color::White();
  }
  // The reward shown uses the first of the three XP values: a szorzo of 2, 3 muscles and 5 XP read
  // "+30".
  SetText(TextXPplus, "+" + std::to_string(w->szorzo * muscles * xp[0]));
}

// ---------------------------------------------------------------- unlock

void WorkoutSelector::Unlock() {
  auto w = Workout();
  if (Started() || !w || weight < 0 || weight >= DifficultyCount() || Unlocked()) return;
  const int price = w->NehezsegActivate[static_cast<size_t>(weight)].Diamond;
  // Copied into the callback, so a later change of weight does not alter which difficulty was
  // offered.
  const int difficulty = weight;
  Purchase::Offer(this, {Purchase::Currency::Diamonds, price}, "UNLOCK", "Want to upgrade " + w->workoutName + " ?",
                  [this, w, difficulty](Purchase::Payment& pay) {
                    // Checked again because the answer comes later, when a start may already have
                    // been paid.
                    if (Started() || !inventory) return;
                    const WorkoutInventorySlot* slot = Slot();
                    // Every easier difficulty comes with it; one already higher stays.
                    inventory->AddItem(w, true, slot ? std::max(slot->activeLevel, difficulty) : difficulty);
                    inventory->Save();
                    pay.Charge();
                    if (LoadSave* save = LoadSave::instance.get()) save->SaveGame();
                    // Swaps the unlock button for the start button if the shown difficulty is now
                    // open.
                    SetNehezseg();
                  });
}

// ---------------------------------------------------------------- supplement slots

void WorkoutSelector::AddNutrtition(int _addNutritionPlace) {
  Hub* hub = Hub::Live();
  if (Started() || !hub || _addNutritionPlace < 0 || _addNutritionPlace >= kSlots) return;
  if (hub->menuNutritionSelector) return;  // one picker at a time
  addNutritionPlace = _addNutritionPlace;
  NutritionWorkoutSeletor& slot = NutritionsInWorkoutSeletor[static_cast<size_t>(_addNutritionPlace)];
  if (!slot.isNutrtionAdded) {
    hub->ShowNutritionSelectorMenu(_addNutritionPlace);
    return;
  }
  if (!slot.isFree) SupplementStock::ReturnPiece(slot.nutritionNumber);
  slot.SetToDefault();
}

// Marks the slot free, so emptying it later returns no piece to the stock.
void WorkoutSelector::NutritionSelected(int nutritionNumber) { FillSlot(addNutritionPlace, nutritionNumber, true); }

void WorkoutSelector::FillSlot(int place, int nutritionNumber, bool free) {
  // Slots are fixed once a start has been paid.
  if (Started() || place < 0 || place >= kSlots) return;
  NutritionWorkoutSeletor& slot = NutritionsInWorkoutSeletor[static_cast<size_t>(place)];
  slot.SetToNutrition(nutritionNumber);
  slot.isFree = free;
}

void WorkoutSelector::GiveSlotsBack() {
  for (NutritionWorkoutSeletor& slot : NutritionsInWorkoutSeletor) {
    if (!slot.isNutrtionAdded) continue;
    // The stock is stored only when a piece really went back. Resetting the slot afterwards means
    // a second pass returns nothing twice.
    if (!slot.isFree && SupplementStock::ReturnPiece(slot.nutritionNumber)) SupplementStock::Store();
    slot.SetToDefault();
  }
}

// ---------------------------------------------------------------- start

void WorkoutSelector::StartMiniGame() {
  if (Started()) return;  // the first paying start takes the selector
  Sounds::Play(SoundType::Swish);
  Hub* hub = Hub::Live();
  SaveData* record = Record();
  if (!hub || !record || !Unlocked()) return;
  if (record->Energy < energyMinus) {
    hub->ShowPopUpOk("NOT ENOUGH ENERGY", "Eat something to get energy for the training!");
    return;
  }
  // Stored when the results are accepted.
  LoadSave::instance->Add(LoadSave::Purse::Energy, -energyMinus, "the workout's start", LoadSave::Then::kCallerSaves);
  paidEnergy_ = energyMinus;
  started_ = true;
  if (GameObject* picker = hub->menuNutritionSelector.get()) Destroy(picker);
  if (GameObject* view = WorkoutSelectorObject.get())
    if (CanvasGroup* group = view->GetComponent<CanvasGroup>()) group->interactable = false;
  if (HUDScript* hud = Hud()) hud->SetEnergy();
  hub->StartMiniGame();
}

void WorkoutSelector::CloseWorkoutSelector() {
  if (Hub* hub = Hub::Live()) hub->CloseWorkoutSelector();
}

// Looks for the bone chosen by TargetBone, which needs an avatar with a skeleton and a humanoid
// race; otherwise the camera aims at the object itself. Without dstTarget the field `target`
// stands in, and the result may be null.
GameObject* WorkoutSelector::GetTarget(GameObject* dstTarget) {
  GameObject* fallback = dstTarget ? dstTarget : target.get();
  platform::Avatar* avatar = fallback ? fallback->GetComponentInChildren<platform::Avatar>(true) : nullptr;
  if (avatar && avatar->HasSkeleton()) {
    auto race = avatar->Race();
    if (race && race->humanoid)
      if (GameObject* bone = avatar->FindHumanBone(targetStrings[static_cast<size_t>(TargetBone)])) return bone;
  }
  return fallback;
}

void WorkoutSelector::SetLookAt(GameObject* look) {
  if (GameObject* cam = WorkoutCamera())
    if (VirtualCamera* v = cam->GetComponent<VirtualCamera>()) v->lookAt = look;
}

void WorkoutSelector::OnDestroy() {
  SetPlayerHidden(false);
  Hub* hub = Hub::Live();
  if (!isMiniGameStarted) {
    // Closed without a workout: what START took and what the slots hold go back.
    if (paidEnergy_ > 0)
      if (LoadSave* save = LoadSave::instance.get()) {
        save->Add(LoadSave::Purse::Energy, paidEnergy_, "closed before the workout", LoadSave::Then::kCallerSaves);
        Debug::Log("WorkoutSelector: closed before the workout; " + std::to_string(paidEnergy_) + " energy back");
        paidEnergy_ = 0;
      }
    GiveSlotsBack();
    if (hub) PulleysInactive(*hub);
  }
  if (Character* trainer = Trainer.get()) {
    if (AVMountObject* mounts = MountsOf(TrainerObject())) mounts->UnMountAll();
    trainer->Hide();
  }
}

}  // namespace torvaline
