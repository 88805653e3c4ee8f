#include "training/WorkoutSelector.h"

#include "hub/HUDScript.h"
#include "hub/MenuController.h"
#include "hub/Sounds.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/Timeline.h"
#include "platform/media/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "progress/LoadSave.h"
#include "training/HandleController.h"
#include "training/MiniGame.h"

using platform::Button;
using platform::CanvasGroup;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
using platform::VirtualCamera;
namespace Widgets = platform::Widgets;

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
  MenuController* hub = MenuController::Live();
  return hub ? hub->HudScriptObject.get() : nullptr;
}
void SetText(const platform::Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}
void SetOn(const platform::Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- lookups

std::shared_ptr<const WorkoutObject> WorkoutSelector::Workout() const {
  return database ? database->GetItem(workoutNumber) : nullptr;
}

WorkoutInventorySlot* WorkoutSelector::Slot() const {
  auto item = Workout();
  return item && inventory ? inventory->SlotOf(item) : nullptr;
}

int WorkoutSelector::DifficultyCount() const {
  auto w = Workout();
  return w ? static_cast<int>(w->NehezsegActivate.size()) : 0;
}

bool WorkoutSelector::Unlocked() const {
  const WorkoutInventorySlot* slot = Slot();
  return slot && slot->owned && slot->activeLevel >= weight && weight < DifficultyCount();
}

GameObject* WorkoutSelector::WorkoutCamera() const {
  MenuController* hub = MenuController::Live();
  if (!hub) return nullptr;
  auto w = Workout();
  return (w && w->type == kInsideGymType ? hub->ShotVcamEdzesSelectorInside : hub->ShotVcamEdzesSelector).get();
}

// ---------------------------------------------------------------- opening

void WorkoutSelector::Show() {
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  if (where == 2)
    if (GameObject* inside = hub->InsideGymObject.get(); inside && !inside->ActiveSelf()) inside->SetActive(true);
  SetOn(WorkoutSelectorObject, false);
  SetOn(ButtonStart, false);
  if (where < 0 || where >= static_cast<int>(hub->inventoryWorkout.size()) ||
      where >= static_cast<int>(hub->databaseWorkout.size())) {
    Debug::LogError("WorkoutSelector: no workouts at place " + std::to_string(where));
    return;
  }
  inventory = hub->inventoryWorkout[static_cast<size_t>(where)];
  database = hub->databaseWorkout[static_cast<size_t>(where)];
  UnlockReachedLevels();
  // The place's trainer comes here: his talk removes the overlay and ends with the view. Without
  // him the view opens at once.
  if (Image* overlay = hub->ImageMenuDarkBackground.get()) Destroy(&overlay->gameObject());
  ShowWorkoutSelector();
}

void WorkoutSelector::UnlockReachedLevels() {
  if (!inventory || !database) return;
  LoadSave* save = LoadSave::instance.get();
  const int level = save ? save->characterLevel : 0;
  for (const auto& item : database->Items) {
    WorkoutInventorySlot* slot = item ? inventory->SlotOf(item.get()) : nullptr;
    if (!slot) continue;  // a workout without an inventory slot is skipped
    const auto& difficulties = item->NehezsegActivate;
    for (int n = 0; n < static_cast<int>(difficulties.size()); ++n)
      if (difficulties[static_cast<size_t>(n)].Level <= level && slot->activeLevel < n) inventory->AddItem(item, true, n);
  }
  inventory->Save();
}

void WorkoutSelector::ShowWorkoutSelector() {
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  if (GameObject* main = hub->ShotVcamMainCam.get()) main->SetActive(false);
  if (GameObject* cam = WorkoutCamera()) {
    if (auto* a = cam->GetComponent<platform::Animator>()) a->SetEnabled(true);
    if (auto* t = cam->GetComponent<platform::Timeline>()) t->SetEnabled(true);
    cam->SetActive(true);
  }
  SetOn(WorkoutSelectorObject, true);
  SetCameraToTraining();
}

void WorkoutSelector::SetCameraToTraining() {
  auto w = Workout();
  if (!w) return;
  Sounds::Play(SoundType::Swish);
  // The camera's flight to the machine and the trainer's placing come with the demonstration.
  CameraSetted = true;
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
}

// ---------------------------------------------------------------- browsing

void WorkoutSelector::Next() { StepWorkout(1); }
void WorkoutSelector::Prev() { StepWorkout(-1); }

void WorkoutSelector::StepWorkout(int direction) {
  if (!CameraSetted || Started() || !database || database->Count() == 0) return;
  const int count = database->Count();
  // The next workout that has an inventory slot, wrapping at either end.
  for (int step = 1; step <= count; ++step) {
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
  if (count > 0) weight = (std::max(weight, 0) + 1) % count;
  SetWeight();
}

void WorkoutSelector::PrevWeight() {
  if (Started()) return;
  Sounds::Play(SoundType::Select);
  const int count = DifficultyCount();
  if (count > 0) weight = (std::max(weight, 0) - 1 + count) % count;
  SetWeight();
}

void WorkoutSelector::SetWeight() {
  SetNehezseg();
  // The trainer's demonstration mounts the workout's weights here (AVMountObject on the trainer).
}

void WorkoutSelector::SetNehezseg() {
  auto w = Workout();
  if (!w) return;
  if (weight < 0) weight = 0;  // nothing unlocked yet
  const int count = DifficultyCount();
  if (count > 0 && weight >= count) weight = count - 1;
  const bool unlocked = Unlocked();
  SetOn(ImageLocked, !unlocked);
  SetOn(ButtonStart, unlocked);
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
  if (!MiniGame::XpPerMove(weight, xp)) return;
  if (Image* badge = ImageNehezseg.get()) badge->color = kDifficulties[weight].badge;
  if (Text* name = TextNehezseg.get()) {
    name->text = kDifficulties[weight].name;
    name->color = Color::White();
  }
  SetText(TextXPplus, "+" + std::to_string(w->szorzo * muscles * xp[0]));
}

// ---------------------------------------------------------------- start

void WorkoutSelector::StartMiniGame() {
  if (Started()) return;  // the first paying start takes the selector
  Sounds::Play(SoundType::Swish);
  MenuController* hub = MenuController::Live();
  SaveData* record = Record();
  if (!hub || !record || !Unlocked()) return;
  if (record->Energy < energyMinus) {
    hub->ShowPopUpOk("NOT ENOUGH ENERGY", "Eat something to get energy for the training!");
    return;
  }
  record->Energy -= energyMinus;  // stored when the results are accepted
  paidEnergy_ = energyMinus;
  started_ = true;
  if (GameObject* view = WorkoutSelectorObject.get())
    if (CanvasGroup* group = view->GetComponent<CanvasGroup>()) group->interactable = false;
  if (HUDScript* hud = Hud()) hud->SetEnergy();
  hub->StartMiniGame();
}

void WorkoutSelector::CloseWorkoutSelector() {
  if (MenuController* hub = MenuController::Live()) hub->CloseWorkoutSelector();
}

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
  if (isMiniGameStarted) return;
  // Closed without a workout: what START took goes back. (Filled supplement slots give their
  // pieces back here too, once the slots exist.)
  if (paidEnergy_ > 0)
    if (SaveData* record = Record()) {
      record->Energy += paidEnergy_;
      Debug::Log("WorkoutSelector: closed before the workout; " + std::to_string(paidEnergy_) + " energy back");
      paidEnergy_ = 0;
    }
  if (MenuController* hub = MenuController::Live())
    if (GameObject* cables = hub->handleController.get())
      if (HandleController* c = cables->GetComponent<HandleController>()) c->SetAllInactive();
}

// ---------------------------------------------------------------- template

TemplateRef WorkoutSelector::MakeTemplate() {
  return platform::MakeTemplate("WorkoutSelector", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    WorkoutSelector* s = root.AddComponent<WorkoutSelector>();
    GameObject* view = Widgets::Panel(root, "WorkoutSelectorView", {520, -40}, {820, 860});
    view->AddComponent<CanvasGroup>();
    Widgets::AddImage(*view, "Backdrop", Color{0, 0, 0, 0.45f}, {0, 0}, {820, 860});
    s->WorkoutSelectorObject = view;
    s->WorkoutName = Widgets::AddText(*view, "WorkoutName", "", {0, 360}, {560, 90}, 52);
    s->WorkoutDescription = Widgets::AddText(*view, "WorkoutDescription", "", {0, 260}, {760, 110}, 30);
    auto button = [&](const char* name, const char* label, platform::Vector2 at, platform::Vector2 size, auto fn) {
      Button* b = Widgets::AddButton(*view, name, label, at, size);
      b->onClick.AddListener(s, [s, fn] { (s->*fn)(); });
      return &b->gameObject();
    };
    button("ButtonPrev", "PREV", {-340, 360}, {120, 80}, &WorkoutSelector::Prev);
    button("ButtonNext", "NEXT", {340, 360}, {120, 80}, &WorkoutSelector::Next);
    Image* badge = Widgets::AddImage(*view, "ImageNehezseg", Color::White(), {0, 120}, {380, 100});
    s->ImageNehezseg = badge;
    s->TextNehezseg = Widgets::AddText(badge->gameObject(), "TextNehezseg", "EASY", {0, 0}, {360, 90}, 44);
    s->ButtonPrevWeight = button("ButtonPrevWeight", "EASIER", {-300, 120}, {190, 90}, &WorkoutSelector::PrevWeight);
    s->ButtonNextWeight = button("ButtonNextWeight", "HARDER", {300, 120}, {190, 90}, &WorkoutSelector::NextWeight);
    Widgets::AddText(*view, "EnergyLabel", "ENERGY", {-200, 10}, {220, 70}, 34);
    s->TextEnergyMinus = Widgets::AddText(*view, "TextEnergyMinus", "-0", {-200, -60}, {220, 80}, 48);
    Widgets::AddText(*view, "XPLabel", "XP", {200, 10}, {220, 70}, 34);
    s->TextXPplus = Widgets::AddText(*view, "TextXPplus", "+0", {200, -60}, {220, 80}, 48);
    GameObject* lock = Widgets::Panel(*view, "ImageLocked", {0, -250}, {600, 160});
    s->TextLevel = Widgets::AddText(*lock, "TextLevel", "LEVEL 1", {-120, 0}, {320, 90}, 44);
    s->TextDiamond = Widgets::AddText(*lock, "TextDiamond", "0", {170, 0}, {160, 90}, 44);
    s->ImageLocked = lock;
    s->ButtonStart = button("ButtonStart", "START", {0, -250}, {320, 120}, &WorkoutSelector::StartMiniGame);
  });
}

}  // namespace torvaline
