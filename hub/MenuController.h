#pragma once
// The hub scene's controller: opens every screen behind the black overlay, keeps the one open
// instance of each screen kind, places the player at the current location's anchor, hands over to
// the world map, and holds the scene references, templates, catalogues and inventories that the
// hub's screens and the workout need. Scene data fills the configuration fields.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/BlackOverlay.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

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

class MenuController : public platform::Component {
 public:
  // Set when the controller is created and never cleared: between two hub visits it reads as
  // none (the destroyed controller counts as no controller).
  static inline platform::Handle<MenuController> instance;

  // State.
  std::string menuName;  // the screen an opener last recorded; "" until the first
  int where = 0;         // kBeach, kOutsideGym or kInsideGym (hub/Places.h)

  // Player and characters.
  platform::Handle<platform::GameObject> PlayerDCA;
  std::vector<platform::Handle<Character>> Trainers;  // indexed by where
  platform::Handle<platform::GameObject> CharactersTransform;
  platform::Handle<SetAnimator> SetAnimatorObject;
  platform::Handle<SetCamPos> setCamPos;  // the player rig's camera markers

  // Canvases, HUD and overlay.
  platform::TemplateRef ImageMenuDarkBackgroundPrefab;
  platform::Handle<platform::Image> ImageMenuDarkBackground;
  platform::Handle<platform::GameObject> MainCanvas;
  platform::Handle<platform::GameObject> HUDCanvas;
  platform::TemplateRef communicationsPrefab;
  platform::Handle<HUDScript> HudScriptObject;
  platform::Handle<platform::GameObject> HUD;
  platform::TemplateRef PopUpPrefab;
  platform::TemplateRef levelUpPrefab;
  platform::Handle<platform::GameObject> levelUp;

  // Locations, anchors and scenery.
  platform::Handle<platform::GameObject> PlayerTransformStreetWorkout, PlayerTransformOutsideGym,
      PlayerTransformInsideGym;
  platform::Handle<platform::GameObject> InsideGymObject, OutsideGymObject, InsideGymMirror;
  platform::Handle<platform::GameObject> BarberShopInterior, PlayerPosBarber;
  platform::Handle<platform::GameObject> TattooShop, PlayerPosTattoo, ClothesShop, PlayerPosCloth;
  platform::Handle<platform::GameObject> PlayerTransformFood, FastFoodTruckObject;
  platform::Handle<platform::GameObject> handleController;

  // Virtual cameras: each is live while its object is on.
  platform::Handle<platform::GameObject> ShotVcamMainCam, ShotVcamEat, ShotVcamNutritionShop, ShotVcamBarber,
      ShotVcamBarberFace, ShotVcamEdzesSelector, ShotVcamEdzesSelectorInside, ShotVcamTattoo_Main,
      ShotVcamTattoo_ChestBack, ShotVcamTattoo_Legs, ShotVcamTattoo_LArm, ShotVcamTattoo_RArm,
      ShotVcamCloth_Main, PoseCamera, EdzesCameraKozepObject, ShotVcamIntro, ShotVcamTalking, FreeLookCamera;

  // Screen templates and the open instance of each (dead once that screen is destroyed).
  platform::TemplateRef HomePrefab, SettingsPrefab, MenuMainPrefab, MenuFoodPrefab, eatMenuCanvasPrefab,
      MenuSupplementPrefab, MenuBarberPrefab, menuWorkoutSelectorPrefab, NutritionSelectorPrefab, menuTattooPrefab,
      menuClothesPrefab, SharePrefab, TutorialSwipesPrefab;
  platform::Handle<platform::GameObject> home, settings, menuMain, menuFood, eatMenu, menuSupplement, menuBarber,
      menuWorkoutSelector, menuNutritionSelector, menuTattoo, menuClothes, share, TutorialSwipes;
  platform::Handle<FreeGift> freeGift;
  platform::Handle<platform::GameObject> MiniGameObject, AtmenetManager;
  float AtmeneTweenTime = 1;

  // Catalogues and inventories (shared data assets).
  std::shared_ptr<FoodDatabaseObject> databaseFood;
  std::shared_ptr<FoodInventoryObject> inventoryFood;
  std::shared_ptr<NutritionDatabaseObject> databaseSupplement;
  std::shared_ptr<NutritionInventoryObject> inventorySupplement;
  std::shared_ptr<HairInventoryObject> inventoryHair;
  std::shared_ptr<HairDatabaseObject> databseHair;
  std::vector<std::shared_ptr<WorkoutInventoryObject>> inventoryWorkout;  // indexed by where
  std::vector<std::shared_ptr<WorkoutDatabaseObject>> databaseWorkout;    // indexed by where
  std::shared_ptr<TattooInventoryObject> inventoryTattoo;
  std::shared_ptr<TattooDatabaseObject> databaseTattoo;
  std::shared_ptr<ClothInventoryObject> inventoryCloth;
  std::shared_ptr<ClothDatabaseObject> databaseCloth;
  std::shared_ptr<PoseInventoryObject> inventoryPose;
  std::shared_ptr<PoseDatabaseObject> databasePose;

  // Lifecycle: the inventories are read from their stored settings when the controller is
  // created, and emptied in memory when it is destroyed and when the application quits.
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Opens the screen of that name behind the black overlay ("Main", "Food", "Supplement",
  // "Barber", "Tattoo", "Clothes", "WorkoutSelector", "Share").
  void SetMenu(const std::string& _newMenuName);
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
  void SetHairMenuToFace();

  // Workout transitions (MenuControllerWorkout.cpp). Each plays the workout's transition panel,
  // switches at 1 s and hides the panel at 3 s: StartMiniGame (the selector's start, after the
  // payment) switches into the mini-game with the selector's choice; EdzesEndStart (the mini-game's
  // end) switches to its results.
  void StartMiniGame();
  void AtmenetFeltavStartMiniGame();
  void EdzesEndStart();
  void AtmenetFeltavEdzesEnd();
  // Gestures off, the hint set destroyed, the mini-game and the selector's camera off.
  void CloseMiniGame();
  void CloseWorkoutSelector();
  // The supplement-slot picker over the workout selector, for one of its slots (no fade).
  void ShowNutritionSelectorMenu(int _addNutrtitionPlace);

  // Dialogs, the level-up banner and the rate prompt. The dialog openers return the dialog placed
  // (none without a template or canvas); it closes itself.
  PopUp* ShowPopUp(const std::string& _headerText, const std::string& _descriptionText, std::function<void()> method);
  PopUp* ShowPopUpOk(const std::string& _headerText, const std::string& _descriptionText);
  void ShowLevelUp();
  void ShowRateIt();
  void RateIt();

  // The trainer of a place, or none (no such place, or no trainer there).
  Character* TrainerAt(int place) const;
  // Whether the player owns every workout of the beach; false without a beach inventory.
  bool EveryBeachWorkoutOwned() const;

  // Whether a screen switch (or the hand-over to the map) is fading right now.
  bool IsSwitching() const { return fade_.Busy(); }

  // A live controller, or none (outside the hub, or between two hub visits).
  static MenuController* Live() { return instance.get(); }
  // The camera brain's default blend time, read when the live camera next changes.
  static void SetBlendTime(float seconds);

 private:
  // Places a screen template as the open instance of its kind and shows it.
  platform::GameObject* PlaceScreen(const platform::TemplateRef& prefab, platform::GameObject* parent,
                                    platform::Handle<platform::GameObject>& field, bool switchOn = true);
  // Runs fn on every inventory the hub holds, in the fixed order of loading and clearing.
  template <class F>
  void ForEachInventory(F&& fn);
  // The shops' openers: blend 0 s, record the name, place the template, show it.
  void OpenShop(const char* name, const platform::TemplateRef& prefab, platform::GameObject* parent,
                platform::Handle<platform::GameObject>& field);
  // Plays the workout panel: `atSwitch` at 1 s, the panel off at 3 s.
  void PlayWorkoutTransition(std::function<void()> atSwitch);
  BlackOverlay::FadeGuard fade_;  // one screen switch or hand-over to the map at a time
};

}  // namespace torvaline
