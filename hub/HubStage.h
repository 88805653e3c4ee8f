#pragma once
// What the hub's scene builder places and the hub's screens work with: the player and the
// trainers, the canvases and the HUD, the places' anchors and scenery, the virtual cameras (each
// live while its object is on), the screen templates, and the open instance of each screen kind
// (dead once that screen is destroyed). Plain data: the scene builder fills it, nothing here acts.
#include <vector>

#include "platform/scene/Fwd.h"

namespace platform {
class Image;
}

namespace torvaline {

class Character;
class FreeGift;
class HUDScript;
class SetAnimator;
class SetCamPos;

struct HubStage {
  // Player and characters.
  platform::Handle<platform::GameObject> PlayerDCA;
  std::vector<platform::Handle<Character>> Trainers;  // indexed by place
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
};

}  // namespace torvaline
