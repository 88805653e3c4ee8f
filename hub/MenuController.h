#pragma once
// The hub scene's controller: opens every screen behind the black overlay, keeps the one open
// instance of each screen kind, places the player at the current location's anchor and hands over
// to the world map. It is the hub (hub/Hub.h): its stage (the scene references and templates the
// scene builder fills) and its holdings (catalogues and inventories) are the hub's. Only hub/ and
// the scene builders include this; the feature folders reach it through hub/Hub.h.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/BlackOverlay.h"
#include "hub/Hub.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
}

namespace torvaline {

class Character;
class SetAnimator;
class HUDScript;
class FreeGift;
class MenuMain;
class PopUp;
class SetCamPos;

class MenuController : public platform::Component, public Hub {
 public:
  // Set when the controller is created and never cleared: between two hub visits it reads as
  // none (the destroyed controller counts as no controller).
  static inline platform::Handle<MenuController> instance;

  // State.
  std::string menuName;  // the screen an opener last recorded; "" until the first
  int where = 0;         // kBeach, kOutsideGym or kInsideGym (hub/Places.h)

  // Lifecycle: the inventories are read from their stored settings when the controller is
  // created, and emptied in memory when it is destroyed and when the application quits.
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Opens the screen of that name behind the black overlay ("Main", "Food", "Supplement",
  // "Barber", "Tattoo", "Clothes", "WorkoutSelector", "Share"); the names of the Screen values.
  void SetMenu(const std::string& _newMenuName);
  void Open(Screen screen, Switch how = Switch::kFade) override;
  int Where() const override { return where; }
  void DestroyAllMenu();
  void ShowMenuMain();
  void ShowFoodMenu();
  void ShowSupplementMenu();
  void ShowHairMenu();
  void ShowTattooMenu();
  void ShowClothesMenu();
  void ShowWorkoutSelectorMenu();
  void ShowShare();
  void ShowPoseSelector();
  void SetSceneToMap();
  void ShowHome();
  void ShowSettings();
  void MoveCameraToCharacter();
  void HideHUD();
  void CloseMenu();
  void SetHairMenuToFace() override;

  // Workout transitions (MenuControllerWorkout.cpp). Each plays the workout's transition panel,
  // switches at 1 s and hides the panel at 3 s: StartMiniGame (the selector's start, after the
  // payment) switches into the mini-game with the selector's choice; EdzesEndStart (the mini-game's
  // end) switches to its results.
  void StartMiniGame() override;
  void AtmenetFeltavStartMiniGame();
  void EdzesEndStart() override;
  void AtmenetFeltavEdzesEnd();
  // Gestures off, the hint set destroyed, the mini-game and the selector's camera off.
  void CloseMiniGame() override;
  void CloseWorkoutSelector() override;
  // The supplement-slot picker over the workout selector, for one of its slots (no fade).
  void ShowNutritionSelectorMenu(int _addNutrtitionPlace) override;

  // Dialogs, the level-up banner and the rate prompt. The dialog openers return the dialog placed
  // (none without a template or canvas); it closes itself.
  PopUp* ShowPopUp(const std::string& _headerText, const std::string& _descriptionText,
                   std::function<void()> method) override;
  PopUp* ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText) override;
  void ShowLevelUp();
  void ShowRateIt();
  void RateIt();

  // The trainer of a place, or none (no such place, or no trainer there).
  Character* TrainerAt(int place) const override;
  // Whether the player owns every workout of the beach; false without a beach inventory.
  bool EveryBeachWorkoutOwned() const;

  // Whether a screen switch (or the hand-over to the map) is fading right now.
  bool IsSwitching() const override { return fade_.Busy(); }

  // A live controller, or none (outside the hub, or between two hub visits).
  static MenuController* Live() { return instance.get(); }

 private:
  // Places a screen template as the open instance of its kind and shows it.
  platform::GameObject* PlaceScreen(const platform::TemplateRef& prefab, platform::GameObject* parent,
                                    platform::Handle<platform::GameObject>& field, bool switchOn = true);
  // The screen's opener, at once (SetMenu and Open with kFade run it behind the overlay).
  void Show(Screen screen);
  // The shops' openers: blend 0 s, record the name, place the template, show it.
  void OpenShop(const char* name, const platform::TemplateRef& prefab, platform::GameObject* parent,
                platform::Handle<platform::GameObject>& field);
  // Plays the workout panel: `atSwitch` at 1 s, the panel off at 3 s.
  void PlayWorkoutTransition(std::function<void()> atSwitch);
  BlackOverlay::FadeGuard fade_;  // one screen switch or hand-over to the map at a time
};

}  // namespace torvaline
