/*
 * Runs the hub's main screen on top of the live MenuController, which performs the actual screen
 * changes. MakeTemplate builds the layout and wires each button to a method; Show later brings
 * cameras, statistics, icons and HUD in line with the current place. A location tap goes through
 * the checks of SetPositionMenu, which on success changes the hub's place and asks for "Main"
 * again, so a newly opened screen reads the new place. Without a live controller the methods
 * change nothing in the hub.
 */
#include "hub/MenuMain.h"

#include "hub/FreeGift.h"
#include "hub/FreeGiftScreen.h"
#include "hub/HUDScript.h"
#include "hub/HeadIcons.h"
#include "hub/MenuController.h"
#include "hub/MenuMainPlayerDatas.h"
#include "hub/Places.h"
#include "hub/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "progress/LoadSave.h"
#include "training/SetAnimator.h"

using platform::Button;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
// The selector is 900 wide and pivots on its right edge, so it starts spanning 600 to 1500 and
// comes to rest spanning 60 to 960.
constexpr float kSelectorStartX = 1500;
constexpr float kSelectorX = 960;
constexpr float kSelectorSeconds = 0.2f;
}  // namespace

void MenuMain::Show() {
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  if (SetAnimator* anim = hub->SetAnimatorObject.get()) anim->SetNumber(0);
  if (Image* overlay = hub->ImageMenuDarkBackground.get()) Destroy(&overlay->gameObject());
  // A virtual camera is live while its object is on, so a workout camera left over from training
  // has to go off for the main camera to take the view.
  for (auto* cam : {&hub->ShotVcamEdzesSelector, &hub->ShotVcamEdzesSelectorInside})
    if (GameObject* g = cam->get(); g && g->ActiveSelf()) g->SetActive(false);
  if (GameObject* main = hub->ShotVcamMainCam.get(); main && !main->ActiveSelf()) main->SetActive(true);
  Debug::Log("MenuMain: show");
  if (MenuMainPlayerDatas* datas = menuMainPlayerDatas.get()) datas->ShowPlayerDatas();
  if (HeadIcons* icons = headIcons.get()) icons->SetHeadIcons();
  ShowSelector();
  LoadSave* save = LoadSave::instance.get();
  // Filled only when empty, so that code going through the progress owner, such as the workout
  // start, finds the HUD too.
  if (save && !save->hudScript) save->hudScript = hub->HudScriptObject;
  HUDScript* hud = save ? save->hudScript.get() : hub->HudScriptObject.get();
  if (hud) {
    hud->ShowHUD(PlaceAt(hub->where).title, false);
    hud->SetHUDFull();
  }
  // Any difference counts, not just a rise, and the banner is requested on each Show for as long
  // as the two levels differ.
  if (save && save->characterLevel != save->lastCharacterLevel) hub->ShowLevelUp();
}

void MenuMain::ShowSelector() {
  GameObject* selector = selectorTransform.get();
  if (!selector) return;
  selector->localPosition.x = kSelectorStartX;
  // The lambdas hold a raw pointer to the selector, so the tween is linked to this screen, whose
  // template contains that selector.
  engine()
      .tweens()
      .To([selector] { return selector->localPosition.x; }, [selector](float x) { selector->localPosition.x = x; },
          kSelectorX, kSelectorSeconds)
      .SetLink(this);
}

// The checks run from cheapest answer to strictest: unknown place, already there, level too low,
// beach workouts missing. Each refusal returns before hub->where changes, so a refused tap leaves
// the player where they are.
void MenuMain::SetPositionMenu(int _where) {
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  if (!IsPlace(_where)) return;
  const PlaceInfo& place = PlaceAt(_where);
  if (_where == hub->where) {
    hub->ShowPopUpOk(place.header, place.here);
    return;
  }
  LoadSave* save = LoadSave::instance.get();
  // Without a progress owner the level counts as 0, so the place opens only if level 0 is enough
  // for it.
  if (!LevelOpens(_where, save ? save->characterLevel : 0)) {
    hub->ShowPopUpOk(std::string(place.header) + " LOCKED",
                     "You can go above level " + std::to_string(place.unlockLevel) + "!");
    return;
  }
  // The inside gym has this second condition on top of its level; the other places need the level
  // alone.
  if (_where == kInsideGym && !hub->EveryBeachWorkoutOwned()) {
    hub->ShowPopUpOk(place.header, "Need to unlock all Street Workout trainings easy level!");
    return;
  }
  Sounds::Play(SoundType::MenuClick);
  // The place must be set before the switch, because the reopened main screen takes its HUD title
  // from hub->where.
  hub->where = _where;
  hub->SetMenu("Main");
}

void MenuMain::StreetWorkout() {
  Sounds::Play(SoundType::MenuClick);
  if (MenuController* hub = MenuController::Live()) hub->SetMenu("WorkoutSelector");
}

// Wired to the button labelled POSES.
void MenuMain::Share() {
  Sounds::Play(SoundType::Swish);
  if (MenuController* hub = MenuController::Live()) hub->SetMenu("Share");
}

void MenuMain::ShowCompetition() {
  if (MenuController* hub = MenuController::Live()) hub->SetSceneToMap();
}

void MenuMain::CreateFreeGiftScreen() {
  MenuController* hub = MenuController::Live();
  if (!hub || !freeGiftScreenPrefab || !hub->HUDCanvas) return;
  FreeGift* gift = hub->freeGift.get();
  // The gift's data lives on the hub, not on this screen; without it there is no amount to offer,
  // so no screen opens.
  if (!gift) return;
  // One gift screen at a time, so a second tap can never pay twice.
  if (freeGiftScreen || FreeGiftScreen::AnyOpen()) return;
  GameObject* g = engine().Instantiate(*freeGiftScreenPrefab, hub->HUDCanvas.get(), freeGiftScreenPrefab->startsActive);
  freeGiftScreen = g;
  if (auto* screen = g->GetComponent<FreeGiftScreen>()) {
    // A nonzero coinOrDiamond offers the diamond amount, zero the coin amount.
    screen->SetScreen(gift->coinOrDiamond != 0 ? gift->freeGiftDiamond : gift->freeGiftCoins);
    // Only a live main screen has icons to refresh; a rebuilt one refreshes itself when it opens.
    screen->Collected.AddListener(this, [this] {
      if (HeadIcons* icons = headIcons.get()) icons->SetHeadIcons();
    });
  }
}

TemplateRef MenuMain::MakeTemplate() {
  return platform::MakeTemplate("MenuMain", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    MenuMain* m = root.AddComponent<MenuMain>();
    // The location selector slides in from the right: its pivot is its right edge, which meets
    // the screen's right edge at local x 960.
    GameObject* selector = Widgets::Panel(root, "LocationSelector", {0, -380}, {900, 120});
    RectTransform::Of(*selector).pivot = {1, 0.5f};
    selector->localPosition.x = kSelectorX;
    m->selectorTransform = selector;
    // Button centres lie 300 apart, at -750, -450 and -150 for the first three; at 280 wide that
    // leaves gaps of 20. The index is captured by value, so each button keeps its own place.
    for (int i = 0; i < kPlaceCount; ++i) {
      Button* b = Widgets::AddButton(*selector, std::string("Place") + std::to_string(i), PlaceAt(i).button,
                                     {-750.0f + 300.0f * i, 0}, {280, 100});
      b->onClick.AddListener(m, [m, i] { m->SetPositionMenu(i); });
    }
    Button* workout = Widgets::AddButton(root, "ButtonWorkout", "WORKOUT", {700, -150}, {320, 110});
    workout->onClick.AddListener(m, [m] { m->StreetWorkout(); });
    Button* pose = Widgets::AddButton(root, "ButtonPose", "POSES", {700, -280}, {320, 110});
    pose->onClick.AddListener(m, [m] { m->Share(); });
    Button* competition = Widgets::AddButton(root, "ButtonCompetition", "COMPETITION", {700, -20}, {320, 110});
    competition->onClick.AddListener(m, [m] { m->ShowCompetition(); });
    // Comes after selectorTransform is set, because AddContent hands the selector to the
    // statistics panel, which hides it while its details are open.
    MenuMain::AddContent(root, *m);
  });
}

}  // namespace torvaline
