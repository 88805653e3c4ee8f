#include "scenes/SzigetScene.h"

#include "appearance/LoadedCharacter.h"
#include "appearance/MenuBarber.h"
#include "appearance/MenuClothes.h"
#include "appearance/MenuTattoo.h"
#include "hub/BlackOverlay.h"
#include "hub/Bubble.h"
#include "hub/CanvasFaceToCamera.h"
#include "hub/Character.h"
#include "hub/Communications.h"
#include "hub/FreeGift.h"
#include "hub/HUDScript.h"
#include "hub/Home.h"
#include "hub/LevelUp.h"
#include "hub/MenuController.h"
#include "hub/MenuMain.h"
#include "hub/Music.h"
#include "hub/Places.h"
#include "hub/PopUp.h"
#include "hub/SettingsPanel.h"
#include "hub/Sounds.h"
#include "hub/TalkEvents.h"
#include "platform/ui/Widgets.h"
#include "platform/core/AssetLoad.h"
#include "platform/core/Log.h"
#include "platform/media/Audio.h"
#include "platform/avatar/Avatar.h"
#include "platform/media/Camera.h"
#include "platform/media/CameraBrain.h"
#include "platform/media/PlanarMirror.h"
#include "platform/media/VirtualCamera.h"
#include "progress/startup/Loading.h"
#include "scenes/PlayerRig.h"
#include "scenes/SceneParts.h"
#include "progress/startup/SzigetStarted.h"
#include "progress/TalkData.h"
#include "training/MenuFood.h"
#include "training/MenuSupplement.h"
#include "training/SetAnimator.h"
#include "training/WorkoutSelector.h"

using platform::Assets;
using platform::AudioSource;
using platform::Avatar;
using platform::Camera;
using platform::CameraBrain;
using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::PlanarMirror;
using platform::Quaternion;
using platform::TemplateRef;
using platform::Vector3;
using platform::VirtualCamera;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace SzigetScene {

using SceneParts::Marker;
using SceneParts::VirtualCam;

void AddWorld(Engine& engine, MenuController& hub) {
  GameObject* cam = engine.CreateObject("Main Camera");
  cam->localPosition = {0, 1.6f, -4};
  // AddTalkingCharacter searches the engine for a Camera to turn the talk signs towards, so this
  // one has to exist before the first trainer is made.
  cam->AddComponent<Camera>();
  cam->AddComponent<CameraBrain>();
  cam->AddComponent<AudioSource>()->SetEnabled(false);  // the loading screen enables it
  cam->AddComponent<music>();
  cam->AddComponent<PlanarMirror>()->SetEnabled(false);

  GameObject* world = engine.CreateObject("World");
  // AddWorkoutPlaces takes the parent of this anchor as the world and builds the marker folders
  // there, so the anchor has to stay directly under "World".
  hub.PlayerTransformStreetWorkout = Marker(*world, "PlayerTransformStreetWorkout", {0, 0, 0}, 180);
  hub.PlayerTransformOutsideGym = Marker(*world, "PlayerTransformOutsideGym", {30, 0, 0}, 180);
  hub.PlayerTransformInsideGym = Marker(*world, "PlayerTransformInsideGym", {60, 0, 0}, 180);
  hub.PlayerTransformFood = Marker(*world, "PlayerTransformFood", {-20, 0, 5}, 90);
  hub.PlayerPosBarber = Marker(*world, "PlayerPosBarber", {-40, 0, 0}, 180);
  hub.PlayerPosTattoo = Marker(*world, "PlayerPosTattoo", {-50, 0, 0}, 180);
  hub.PlayerPosCloth = Marker(*world, "PlayerPosCloth", {-60, 0, 0}, 180);

  auto scenery = [&](const char* name, bool on) {
    GameObject* g = world->CreateChild(name);
    g->SetActive(on);
    return g;
  };
  // The names "OutsideGym" and "InsideGym" are also the folder names the workout markers are filed
  // under, so those markers land inside these objects. A rename here alone would make the workout
  // code create a second, separate folder.
  hub.OutsideGymObject = scenery("OutsideGym", false);
  hub.InsideGymObject = scenery("InsideGym", false);
  hub.InsideGymMirror = hub.InsideGymObject->CreateChild("Mirror");
  hub.BarberShopInterior = scenery("BarberShopInterior", false);
  hub.TattooShop = scenery("TattooShop", false);
  hub.ClothesShop = scenery("ClothesShop", false);
  // AddShops moves the truck to its place later and uses the truck's parent as the world, so it
  // too must stay a direct child.
  hub.FastFoodTruckObject = scenery("FastFoodTruck", true);
  hub.handleController = scenery("HandleController", true);
  hub.CharactersTransform = scenery("Characters", true);

  GameObject* cams = engine.CreateObject("VirtualCameras");
  // The look point of the shots around the street anchor: 1.2 above the origin, where that anchor
  // stands.
  Vector3 beach{0, 1.2f, 0};
  // Holding a pointer to the hub's field in each row lets one loop both create the camera and
  // store it. The positions are written out by hand from the anchors above: the barber anchor is
  // at x -40, so its shot stands at (-40, 1.6, -3) and looks at (-40, 1.2, 0). Whoever moves an
  // anchor has to move its cameras as well.
  struct Cam {
    Handle<GameObject> MenuController::*field;
    const char* name;
    Vector3 at;
    Vector3 look;
    bool on;
  } list[] = {
      {&MenuController::ShotVcamIntro, "ShotVcamIntro", {0, 8, -20}, beach, true},
      {&MenuController::ShotVcamMainCam, "ShotVcamMainCam", {0, 1.5f, -4}, beach, false},
      {&MenuController::ShotVcamEat, "ShotVcamEat", {-20, 1.6f, 1}, {-20, 1.2f, 5}, false},
      {&MenuController::ShotVcamNutritionShop, "ShotVcamNutritionShop", {-25, 1.6f, 1}, {-25, 1.2f, 5}, false},
      {&MenuController::ShotVcamBarber, "ShotVcamBarber", {-40, 1.6f, -3}, {-40, 1.2f, 0}, false},
      {&MenuController::ShotVcamBarberFace, "ShotVcamBarberFace", {-40, 1.7f, -1}, {-40, 1.7f, 0}, false},
      {&MenuController::ShotVcamEdzesSelector, "ShotVcamEdzesSelector", {2, 1.5f, -5}, beach, false},
      {&MenuController::ShotVcamEdzesSelectorInside, "ShotVcamEdzesSelectorInside", {62, 1.5f, -5},
       {60, 1.2f, 0}, false},
      {&MenuController::ShotVcamTattoo_Main, "ShotVcamTattoo_Main", {-50, 1.5f, -3}, {-50, 1.2f, 0}, false},
      {&MenuController::ShotVcamTattoo_ChestBack, "ShotVcamTattoo_ChestBack", {-50, 1.4f, -2}, {-50, 1.4f, 0}, false},
      {&MenuController::ShotVcamTattoo_Legs, "ShotVcamTattoo_Legs", {-50, 0.6f, -2}, {-50, 0.6f, 0}, false},
      {&MenuController::ShotVcamTattoo_LArm, "ShotVcamTattoo_LArm", {-51, 1.4f, -2}, {-50, 1.4f, 0}, false},
      {&MenuController::ShotVcamTattoo_RArm, "ShotVcamTattoo_RArm", {-49, 1.4f, -2}, {-50, 1.4f, 0}, false},
      {&MenuController::ShotVcamCloth_Main, "ShotVcamCloth_Main", {-60, 1.5f, -3}, {-60, 1.2f, 0}, false},
      {&MenuController::PoseCamera, "PoseCamera", {0, 1.4f, -3}, beach, false},
      {&MenuController::EdzesCameraKozepObject, "EdzesCameraKozepObject", {1, 1.4f, -4}, beach, false},
      {&MenuController::ShotVcamTalking, "ShotVcamTalking", {1, 1.6f, -2}, beach, false},
      {&MenuController::FreeLookCamera, "FreeLookCamera", {0, 2, -6}, beach, false},
  };
  // The intro shot is the one camera that starts on. Some rows are reworked later: AddShops makes
  // PoseCamera follow the player, and AddWorkoutCameraPivot turns EdzesCameraKozepObject into a
  // pivot and hangs the two selector shots under it, which replaces the positions given here.
  for (const Cam& c : list) hub.*c.field = VirtualCam(*cams, c.name, c.at, c.look, c.on);
}

void AddInterface(Engine& engine, MenuController& hub) {
  // The last argument is the canvas order, and the scene's canvases depend on each other's: main
  // 0, loading 5, HUD 10 and the workout's transition 20. A new canvas needs a number that fits
  // between them.
  GameObject* mainCanvas = Widgets::AddCanvas(engine, "MainCanvas", 0);
  GameObject* hudCanvas = Widgets::AddCanvas(engine, "HUDCanvas", 10);
  hub.MainCanvas = mainCanvas;
  hub.HUDCanvas = hudCanvas;

  GameObject* hudRoot = engine.Instantiate(*HUDScript::MakeTemplate(), hudCanvas);
  hub.HUD = hudRoot;
  hub.HudScriptObject = hudRoot->GetComponent<HUDScript>();
  hudRoot->SetActive(false);  // shown by the first screen

  // Unlike the HUD, these screens are stored as templates and nothing is instantiated from them
  // here.
  hub.ImageMenuDarkBackgroundPrefab = BlackOverlay::MakeTemplate();
  hub.PopUpPrefab = PopUp::MakeTemplate();
  hub.levelUpPrefab = LevelUp::MakeTemplate();
  hub.HomePrefab = Home::MakeTemplate();
  hub.SettingsPrefab = torvaline::Settings::MakeTemplate();
  hub.MenuMainPrefab = MenuMain::MakeTemplate();
  hub.communicationsPrefab = Communications::MakeTemplate();
  hub.MenuBarberPrefab = MenuBarber::MakeTemplate();
  hub.menuClothesPrefab = MenuClothes::MakeTemplate();
  hub.menuTattooPrefab = MenuTattoo::MakeTemplate();

  GameObject* sounds = engine.CreateObject("Sounds");
  sounds->AddComponent<AudioSource>();
  sounds->AddComponent<Sounds>()->LoadDefaultClips();
  hub.SetAnimatorObject = engine.CreateObject("SetAnimator")->AddComponent<SetAnimator>();
}

// Has to run before AddWorkout, which places markers from the workout catalogues, and before
// AddShops, which builds the supplement rows from the supplement catalogue.
void AddCatalogues(MenuController& hub) {
  hub.databaseFood = Assets::Load<FoodDatabaseObject>(FoodDatabaseObject::kResourcePath);
  hub.databaseSupplement = Assets::Load<NutritionDatabaseObject>(NutritionDatabaseObject::kResourcePath);
  hub.databseHair = Assets::Load<HairDatabaseObject>(HairDatabaseObject::kResourcePath);
  hub.databaseTattoo = Assets::Load<TattooDatabaseObject>(TattooDatabaseObject::kResourcePath);
  hub.databaseCloth = Assets::Load<ClothDatabaseObject>(ClothDatabaseObject::kResourcePath);
  hub.databasePose = Assets::Load<PoseDatabaseObject>(PoseDatabaseObject::kResourcePath);
  hub.inventoryFood = Assets::Load<FoodInventoryObject>(FoodInventoryObject::kAssetPath);
  hub.inventorySupplement = Assets::Load<NutritionInventoryObject>(NutritionInventoryObject::kAssetPath);
  hub.inventoryHair = Assets::Load<HairInventoryObject>(HairInventoryObject::kAssetPath);
  hub.inventoryTattoo = Assets::Load<TattooInventoryObject>(TattooInventoryObject::kAssetPath);
  hub.inventoryCloth = Assets::Load<ClothInventoryObject>(ClothInventoryObject::kAssetPath);
  hub.inventoryPose = Assets::Load<PoseInventoryObject>(PoseInventoryObject::kAssetPath);
  // Both vectors grow in the same pass, so an index picks an inventory and its own catalogue. That
  // index is also the place index in AddWorkoutPlaces (0 street, 1 outside gym, 2 inside gym), so
  // the order of kAssetPaths matters.
  for (const char* path : WorkoutInventoryObject::kAssetPaths) {
    auto inv = Assets::Load<WorkoutInventoryObject>(path);
    hub.inventoryWorkout.push_back(inv);
    hub.databaseWorkout.push_back(Assets::Load<WorkoutDatabaseObject>(inv->DatabasePath()));
  }
}

namespace {
// Runs `view` on the open screen of a kind; with none open, the talk leads back to the main screen
// (a talk ends with the HUD hidden, so it must never end on nothing).
template <class Screen>
void ShowOpenScreen(platform::Handle<GameObject> MenuController::*field, void (Screen::*view)()) {
  // Looked up at the time of the call, because the talk may end long after the event was bound.
  MenuController* hub = MenuController::Live();
  GameObject* g = hub ? (hub->*field).get() : nullptr;
  // No hub, an empty handle and an object without the expected component all end up in the same
  // fallback below.
  if (Screen* screen = g ? g->GetComponent<Screen>() : nullptr) {
    (screen->*view)();
    return;
  }
  platform::Debug::LogError("Talking: the screen this talk opens is not open; back to the main screen");
  if (hub) hub->SetMenu("Main");
}
}  // namespace

TalkEvents SceneTalkEvents() {
  // Starts from the hub's own operations and adds the views to them. The lambdas capture nothing,
  // so the result can be kept by a character without tying it to one controller.
  TalkEvents events = TalkEvents::Hub();
  // A screen whose talk ends in its view binds it here; the others lead back to the main screen.
  events.BindView("ShowEatMenu", [] { ShowOpenScreen<MenuFood>(&MenuController::menuFood, &MenuFood::ShowFoodMenu); });
  // The bound name and the method differ here: the event "ShowSupplementSelector" runs
  // ShowSupplementMenu.
  events.BindView("ShowSupplementSelector", [] {
    ShowOpenScreen<MenuSupplement>(&MenuController::menuSupplement, &MenuSupplement::ShowSupplementMenu);
  });
  events.BindView("ShowStreetWorkoutSelector", [] {
    ShowOpenScreen<WorkoutSelector>(&MenuController::menuWorkoutSelector, &WorkoutSelector::ShowWorkoutSelector);
  });
  return events;
}

namespace {

// Sets a trainer beside the player's anchor, not on it: an anchor at x 30 gives a trainer at x
// 31.5.
constexpr float kTrainerOffsetX = 1.5f;
constexpr float kFacingCamera = 180;  // yaw: the places' cameras look along +z
const Vector3 kHeadHeight{0, 1.6f, 0};
// Local to the character, so it turns with it. For a trainer at (1.5, 0, 0) with yaw 180 the
// marker ends up at (1.1, 1.65, -1.8), on the side the character faces.
const Vector3 kTalkCameraOffset{0.4f, 1.65f, 1.8f};  // in front of the face, a little aside
const Vector3 kIndicatorOffset{0, 2.3f, 0};

// The dim image behind every talk: on the main canvas under every screen, shared by all speakers.
Image* TalkDarkBackground(MenuController& hub) {
  GameObject* canvas = hub.MainCanvas.get();
  if (!canvas) return nullptr;
  // The first speaker creates the image and later ones find it by name. The name here and in the
  // creating line must stay equal, or each speaker would add an image of its own.
  if (GameObject* existing = canvas->Find("TalkDarkBackground")) return existing->GetComponent<Image>();
  Image* dark = Widgets::FullScreenImage(*canvas, "TalkDarkBackground", Color{0, 0, 0, 0});
  // First place among the siblings is what keeps the image beneath the screens on this canvas.
  dark->gameObject().SetAsFirstSibling();
  dark->gameObject().SetActive(false);
  return dark;
}

}  // namespace

// The number goes both to the avatar and to CharacterNumber. The trainers use their place index, 0
// to 2, and the shops' keepers continue with 3 and 4, so a new character needs a free one.
Character* AddTalkingCharacter(GameObject& root, MenuController& hub, const std::string& name, int number,
                               std::string_view talks, const TalkEvents& events) {
  Character* c = root.AddComponent<Character>();
  c->Name = name;
  c->CharacterNumber = number;
  // The avatar sits on this child and not on the root. The loading screen and the workout code
  // reach it through the DCA field.
  GameObject* dca = root.CreateChild("DCA");
  PlayerRig::AddTrainerAvatar(*dca, number);
  c->DCA = dca;
  GameObject* cam = root.CreateChild("CommunicationCamPos");
  cam->localPosition = kTalkCameraOffset;
  // Aimed from where the root stands now. The marker is a child, so it stays on the head when a
  // keeper made from the template is moved or turned afterwards.
  cam->LookAt(root.Position() + kHeadHeight);
  c->CommunicationCamPos = cam;
  GameObject* indicator = root.CreateChild("Bubble");
  indicator->localPosition = kIndicatorOffset;
  indicator->AddComponent<Bubble>();
  GameObject* sign = indicator->CreateChild("Sign");
  // The sign is a separate child so that turning it to the camera leaves the indicator itself
  // unturned. With no camera in the scene it simply gets no facing component.
  if (Camera* main = root.engine().FindComponent<Camera>()) sign->AddComponent<CanvasFaceToCamera>()->camera = main;
  c->Bubble = indicator;
  c->DarkBackgroundImage = TalkDarkBackground(hub);
  c->LoadTalks(talks, events);
  return c;
}

TemplateRef TalkingCharacterTemplate(MenuController& hub, const std::string& name, int number, const std::string& talks) {
  // The template can be instantiated much later, so it keeps a handle instead of the reference. If
  // the hub is gone by then, the new object stays undressed.
  Handle<MenuController> owner(&hub);
  // The strings are captured by value. AddTalkingCharacter takes the talks as a string_view, and
  // this copy keeps the text alive for it.
  return platform::MakeTemplate(name, [owner, name, number, talks](GameObject& root) {
    if (MenuController* live = owner.get()) AddTalkingCharacter(root, *live, name, number, talks, SceneTalkEvents());
  });
}

void AddTrainers(Engine& engine, MenuController& hub) {
  GameObject* root = engine.CreateObject("Trainers");
  // One index ties together the name, the anchor, the character number and the entry of
  // kTrainerTalks, so these lists must keep the same place order.
  const char* names[kPlaceCount] = {"StreetWorkoutTrainer", "OutsideGymTrainer", "InsideGymTrainer"};
  GameObject* anchors[kPlaceCount] = {hub.PlayerTransformStreetWorkout.get(), hub.PlayerTransformOutsideGym.get(),
                                      hub.PlayerTransformInsideGym.get()};
  const TalkEvents events = SceneTalkEvents();
  for (int i = 0; i < kPlaceCount; ++i) {
    GameObject* t = root->CreateChild(names[i]);
    // A world position is written into a local one, which works as long as the "Trainers" root
    // stays at the origin.
    if (anchors[i]) t->localPosition = anchors[i]->Position() + Vector3{kTrainerOffsetX, 0, 0};
    t->localRotation = Quaternion::Euler(0, kFacingCamera, 0);
    // Pushed in place order, so an index into Trainers is the place index.
    hub.Trainers.push_back(AddTalkingCharacter(*t, hub, names[i], i, kTrainerTalks[static_cast<size_t>(i)], events));
    t->SetActive(false);
  }
}

void AddFreeGift(Engine& engine, MenuController& hub) {
  hub.freeGift = engine.CreateObject("FreeGift")->AddComponent<FreeGift>();
}

void AddLoadingScreen(Engine& engine, MenuController& hub) {
  // Over the screens, under the HUD canvas: while it loads nothing else is on show, and its cover
  // takes no taps, so a screen opened over it stays usable.
  GameObject* canvas = Widgets::AddCanvas(engine, "LoadingCanvas", 5);
  Loading* loading = engine.CreateObject("Loading")->AddComponent<Loading>();
  loading->SzigetStartedPrefab = SzigetStarted::MakeTemplate();
  if (GameObject* screen = engine.Instantiate(Loading::MakeTemplate(), canvas)) loading->SetUp(*screen);
  LoadedCharacter* relay = loading->gameObject().AddComponent<LoadedCharacter>();
  // The relay and the loading screen share one object, so the listeners end with both.
  relay->PlayerBuilt.AddListener(loading, [loading] { loading->PlayerCreated(); });
  relay->TrainerBuilt.AddListener(loading, [loading] { loading->OneCharacterLoaded(); });
  if (GameObject* player = hub.PlayerDCA.get())
    if (Avatar* avatar = player->GetComponent<Avatar>()) relay->ListenToPlayer(*avatar);
  for (const auto& trainer : hub.Trainers)
    if (Character* c = trainer.get())
      if (GameObject* dca = c->DCA.get())
        if (Avatar* avatar = dca->GetComponent<Avatar>()) relay->ListenToTrainer(*avatar);
}

void Build(Engine& engine) {
  GameObject* controller = engine.CreateObject("MenuController");
  MenuController* hub = controller->AddComponent<MenuController>();
  AddCatalogues(*hub);
  AddWorld(engine, *hub);
  AddInterface(engine, *hub);
  AddTrainers(engine, *hub);
  AddFreeGift(engine, *hub);
  // Must come before the next three steps. The workout puts the mount table on this rig and copies
  // its rotation for the mirror, the shops make the pose camera follow it, and the loading screen
  // listens to its avatar.
  hub->PlayerDCA = PlayerRig::Create(engine, *hub);
  AddWorkout(engine, *hub);
  AddShops(engine, *hub);
  AddLoadingScreen(engine, *hub);
  SceneParts::AddAdServices(engine);
}

}  // namespace SzigetScene

}  // namespace torvaline
