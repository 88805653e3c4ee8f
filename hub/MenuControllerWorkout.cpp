// The hub's workout seams: the transition from the workout selector into the repetition mini-game
// and from the mini-game to its results, and the supplement-slot picker over the selector.
#include <algorithm>

#include "appearance/AVMountObject.h"
#include "hub/AtmenetPanel.h"
#include "hub/HUDScript.h"
#include "hub/HubScreen.h"
#include "hub/MenuController.h"
#include "hub/Sounds.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/TransitionPanel.h"
#include "progress/LoadSave.h"
#include "training/MiniGame.h"
#include "training/WorkoutSelector.h"

namespace Debug = platform::Debug;
using platform::Destroy;
using platform::GameObject;
using platform::GestureManager;
using platform::TransitionPanel;

namespace torvaline {

namespace {
// Null both when no selector was placed and when the stored one has since been destroyed, so
// callers need a single test for "no open selector".
WorkoutSelector* OpenSelector(MenuController& hub) {
  GameObject* g = hub.menuWorkoutSelector.get();
  return g ? g->GetComponent<WorkoutSelector>() : nullptr;
}
MiniGame* TheMiniGame(MenuController& hub) {
  GameObject* g = hub.MiniGameObject.get();
  return g ? g->GetComponent<MiniGame>() : nullptr;
}
// A missing canvas and a canvas without the gesture component end in the same logged error, and
// gestures then stay as they were.
void SetGestures(MenuController& hub, bool on) {
  GameObject* canvas = hub.MainCanvas.get();
  if (GestureManager* gestures = canvas ? canvas->GetComponent<GestureManager>() : nullptr) gestures->SetEnabled(on);
  else Debug::LogError("MenuController: the main canvas has no gesture component");
}
}  // namespace

// Both timers run over the same AtmeneTweenTime field, so its value is no clock to read; what
// counts is each tween's duration, after which its callback runs.
void MenuController::PlayWorkoutTransition(std::function<void()> atSwitch) {
  AtmeneTweenTime = 0;
  GameObject* managerObject = AtmenetManager.get();
  TransitionPanel* manager = managerObject ? managerObject->GetComponent<TransitionPanel>() : nullptr;
  // A missing panel is logged without returning, because the switch itself hangs on the timers
  // below and must still come.
  if (!manager || !manager->PlayPanel(AtmenetPanel::kWorkoutPanel))
    Debug::LogError("MenuController: no workout transition panel; the switch happens uncovered");
  // Linked to the controller because the getters, setters and callbacks all use its members.
  auto timer = [this](float seconds) {
    return engine()
        .tweens()
        .To([this] { return AtmeneTweenTime; }, [this](float v) { AtmeneTweenTime = v; }, 1.0f, seconds)
        .SetLink(this);
  };
  timer(AtmenetPanel::kSwitchSeconds).OnComplete(std::move(atSwitch));
  // Looks the panel up again instead of keeping the pointer from above, since the scene may have
  // changed by the time this timer ends.
  timer(AtmenetPanel::kHideSeconds).OnComplete([this] {
    GameObject* g = AtmenetManager.get();
    if (TransitionPanel* m = g ? g->GetComponent<TransitionPanel>() : nullptr)
      if (GameObject* panel = m->PanelObject(AtmenetPanel::kWorkoutPanel)) panel->SetActive(false);
  });
}

void MenuController::StartMiniGame() {
  WorkoutSelector* selector = OpenSelector(*this);
  // One filled slot is enough for a save: with slots false, false, true the whole supplement
  // inventory is stored once, and with every slot empty nothing is written.
  if (selector && inventorySupplement &&
      std::any_of(selector->NutritionsInWorkoutSeletor.begin(), selector->NutritionsInWorkoutSeletor.end(),
                  [](const NutritionWorkoutSeletor& s) { return s.isNutrtionAdded; }))
    inventorySupplement->Save();  // the pieces in the slots stay taken
  PlayWorkoutTransition([this] { AtmenetFeltavStartMiniGame(); });
}

// Selector, workout and mini-game are all checked before anything is changed, so an early return
// leaves gestures, hints, weights and HUD as they were.
void MenuController::AtmenetFeltavStartMiniGame() {
  WorkoutSelector* selector = OpenSelector(*this);
  if (!selector) {
    // Left before the switch (its destruction gave the energy back): no workout starts.
    Debug::LogError("MenuController: the workout selector closed before the switch; no workout starts");
    return;
  }
  auto workout = selector->Workout();
  MiniGame* game = TheMiniGame(*this);
  // When both are missing the message names the workout only.
  if (!workout || !game) {
    Debug::LogError(std::string("MenuController: no ") + (workout ? "mini-game" : "workout") + " to start");
    return;
  }
  SetGestures(*this, true);
  GameObject* player = PlayerDCA.get();
  if (!workout->sulyzoNumber.empty()) {
    AVMountObject* mounts = player ? player->GetComponentInChildren<AVMountObject>(true) : nullptr;
    // Every listed mount gets the same weight, the one chosen in the selector. The log line is
    // written even when there is no mount component to receive it.
    for (int entry : workout->sulyzoNumber) {
      Debug::Log("Mount " + std::to_string(entry) + " at weight " + std::to_string(selector->weight));
      if (mounts) mounts->MountObjectWeight(entry, selector->weight, true, workout->HandleNumber);
    }
    if (!mounts) Debug::LogError("MenuController: the player has no mount component; the weights stay off");
  }
  // The old hint set goes before the handle is overwritten; otherwise it would stay on the canvas
  // with nothing here pointing to it.
  if (GameObject* old = TutorialSwipes.get()) Destroy(old);
  if (TutorialSwipesPrefab && MainCanvas) TutorialSwipes = engine().Instantiate(TutorialSwipesPrefab, MainCanvas.get());
  LoadSave* save = LoadSave::instance.get();
  platform::Avatar* avatar = save ? save->avatar.get() : nullptr;
  // The progress owner's avatar is preferred as the look-at subject; PlayerDCA is the fallback and
  // may itself be null.
  selector->SetLookAt(selector->GetTarget(avatar ? &avatar->gameObject() : player));
  // Assigned before StartTraining, so the mini-game already holds the workout when training
  // begins.
  game->workoutObject = workout;
  game->StartTraining(workout->animNum, selector->workoutNumber, selector->weight, selector->NutritionsInWorkoutSeletor);
  // Takes the HUD known to the progress owner first, which MenuMain::Show fills in when empty, and
  // the hub's own one otherwise.
  HUDScript* hud = save && save->hudScript ? save->hudScript.get() : HudScriptObject.get();
  if (hud) hud->gameObject().SetActive(false);
  // Must be set before the selector is destroyed, so that its teardown can tell a started workout
  // from one that was left. The destruction comes last because the weight, the repetitions and the
  // slots above are read from the selector.
  selector->isMiniGameStarted = true;
  Destroy(&selector->gameObject());
}

void MenuController::EdzesEndStart() { PlayWorkoutTransition([this] { AtmenetFeltavEdzesEnd(); }); }

// Runs at the switch of the closing transition; if the mini-game is gone by then, nothing is shown
// and nothing is logged.
void MenuController::AtmenetFeltavEdzesEnd() {
  if (MiniGame* game = TheMiniGame(*this)) game->EdzesEndScreen();
}

// Undoes what the start switched on. The mini-game object is only deactivated, so TheMiniGame
// finds it again for the next workout.
void MenuController::CloseMiniGame() {
  SetGestures(*this, false);
  if (GameObject* hints = TutorialSwipes.get()) Destroy(hints);
  if (GameObject* game = MiniGameObject.get()) game->SetActive(false);
  // Both workout cameras: the muscle panels fly the outside one, the inside gym's stays behind.
  for (GameObject* cam : {ShotVcamEdzesSelector.get(), ShotVcamEdzesSelectorInside.get()})
    if (cam) cam->SetActive(false);
}

void MenuController::CloseWorkoutSelector() {
  if (GameObject* cam = ShotVcamEdzesSelector.get()) cam->SetActive(false);
}

void MenuController::ShowNutritionSelectorMenu(int _addNutrtitionPlace) {
  Sounds::Play(SoundType::HeadClick);
  if (!NutritionSelectorPrefab || !MainCanvas) {
    Debug::LogError("MenuController: no supplement picker in this build");
    return;
  }
  // Passing the template's own startsActive keeps the active state it was made with. The handle is
  // stored before ShowForSlot, so the picker is already on record when it starts.
  GameObject* g = engine().Instantiate(*NutritionSelectorPrefab, MainCanvas.get(), NutritionSelectorPrefab->startsActive);
  menuNutritionSelector = g;
  if (auto* picker = g->GetComponent<HubScreen>()) picker->ShowForSlot(_addNutrtitionPlace);
}

}  // namespace torvaline
