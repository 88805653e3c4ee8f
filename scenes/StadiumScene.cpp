#include "scenes/StadiumScene.h"

#include "career/CompetitionDontDestroy.h"
#include "career/NameGenerator.h"
#include "career/Opponent.h"
#include "career/SetAnimatorOpponent.h"
#include "career/Stadium.h"
#include "career/StadiumCompetitionInventory.h"
#include "career/StadiumIndicator.h"
#include "career/StadiumLoading.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarRandomizer.h"
#include "platform/core/AssetLoad.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/media/Camera.h"
#include "platform/media/CameraBrain.h"
#include "platform/media/LightBeam.h"
#include "platform/media/Material.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Widgets.h"
#include "progress/CharacterDatas.h"
#include "progress/CompetitionCategories.h"
#include "progress/CompetitionMedia.h"
#include "scenes/CompetitionScenery.h"
#include "scenes/SceneParts.h"
#include "scenes/StadiumContestScene.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Assets;
using platform::AudioSource;
using platform::Avatar;
using platform::AvatarRandomizer;
using platform::Camera;
using platform::CameraBrain;
using platform::CanvasGroup;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::LightBeam;
using platform::Material;
using platform::MeshRenderer;
using platform::Quaternion;
using platform::RectTransform;
using platform::Shader;
using platform::Slider;
using platform::Text;
using platform::TextAlignment;
using platform::Vector3;
using platform::VirtualCamera;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace StadiumScene {

using SceneParts::Marker;
using SceneParts::VirtualCam;

namespace {

constexpr float kFacingTheHall = 180;  // the stage faces the hall and its cameras at -z
constexpr const char* kAnimatorController = "Animation/PlayerController";
constexpr float kIndicatorHeight = 2.2f;
constexpr int kDirectStartWeightClass = 1;
// Shared aim of the stage lights, the main camera and the pose cameras. It lies 1.2 above the
// floor so that they point at the bodies and not at the feet.
const Vector3 kStageCentre{0, 1.2f, 0};

MeshRenderer* Surface(GameObject& parent, const std::string& name, Vector3 at) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = at;
  MeshRenderer* r = g->AddComponent<MeshRenderer>();
  // Each surface gets a material of its own, named after it, so that dressing one does not change
  // the others.
  r->SetSharedMaterial(std::make_shared<Material>(name, Shader::Find("Standard")));
  return r;
}

GameObject* StageLight(GameObject& parent, const std::string& name, Vector3 at) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = at;
  // Must follow the position: the direction to the stage centre is worked out from where the light
  // stands.
  g->LookAt(kStageCentre);
  g->AddComponent<LightBeam>();
  g->SetActive(false);
  return g;
}

AudioSource* Loop(Engine& engine, const std::string& name, const std::string& clip) {
  GameObject* g = engine.CreateObject(name);
  AudioSource* a = g->AddComponent<AudioSource>();
  // An empty clip name is accepted and gives a source without a clip, so the caller still gets a
  // valid object to switch on.
  if (!clip.empty()) a->clip = platform::LoadClip(clip);
  a->loop = true;
  // Together with the inactive object this ties playback to activation: the loop starts when the
  // object is switched on, not while the scene is being built.
  a->playOnAwake = true;
  g->SetActive(false);
  return a;
}

// Makes a complete rival and leaves him inactive: avatar, animator, name source, outfit choices
// and the listener are in place before anything can switch him on.
Opponent* AddOpponent(GameObject& stage, const std::string& name, Vector3 at) {
  GameObject* g = Marker(stage, name, at, kFacingTheHall);
  Avatar* avatar = g->AddComponent<Avatar>();
  g->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>(kAnimatorController));
  Opponent* o = g->AddComponent<Opponent>();
  NameGenerator* names = g->AddComponent<NameGenerator>();
  names->LoadTables();
  o->nameGenerator = names;
  // One recipe per category, in the order of kCategoryTrunks, so a category's position in that
  // table also picks its trunks here.
  for (const CategoryTrunks& c : kCategoryTrunks) o->PantsRecipes.emplace_back(c.trunks);
  o->Randomizers.push_back(AvatarRandomizer::Load());
  o->ListenTo(*avatar);
  g->AddComponent<SetAnimatorOpponent>();
  // A child of the rival, so it moves with him. Opponent1 stands at (-2.2, 0, 0.5), which puts his
  // target 2.2 above that spot. Build finds it again by this name.
  Marker(*g, "IndicatorTarget", {0, kIndicatorHeight, 0});
  g->SetActive(false);
  return o;
}

// Returns only the value text, because the label is fixed once made. The label box spans -300 to
// 80 and the value box 140 to 300, so they stay 60 apart inside a card that reaches from -340 to
// 340.
Text* CardLine(GameObject& card, const char* label, float y) {
  Text* l = Widgets::AddText(card, std::string("Label") + label, label, {-110, y}, {380, 56}, 30);
  l->alignment = TextAlignment::Left;
  return Widgets::AddText(card, std::string("Value") + label, "", {220, y}, {160, 56}, 40);
}

void AddStatCard(GameObject& canvas, Stadium& stadium) {
  GameObject* card = Widgets::Panel(canvas, "CharacterDatas", {560, -170}, {680, 440});
  card->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
  CharacterDatas* datas = card->AddComponent<CharacterDatas>();
  datas->NameText = Widgets::AddText(*card, "NameText", "", {0, 160}, {640, 70}, 48);
  // The four lines are 60 apart and 56 high, which leaves 4 between them. An added line would have
  // to push LevelText, at -170, further down.
  datas->WeightText = CardLine(*card, "WEIGHT (KG)", 80);
  datas->FatPercentText = CardLine(*card, "BODY FAT (%)", 20);
  datas->UpperBodySymmetryText = CardLine(*card, "UPPER BODY SYMMETRY", -40);
  datas->FullBodySymmetryText = CardLine(*card, "FULL BODY SYMMETRY", -100);
  datas->LevelText = Widgets::AddText(*card, "LevelText", "", {0, -170}, {640, 56}, 30);
  stadium.CharacterDatasObject = datas;
}

// The target may be null: the player's marker is made without one and flagged isPlayer by the
// caller instead. The camera is the scene's real one, not one of the virtual cameras.
StadiumIndicator* AddIndicator(GameObject& group, const std::string& name, GameObject* target, Camera* cam) {
  GameObject* g = group.CreateChild(name);
  RectTransform::Of(*g).SetAnchored({0, 0}, {0, 0}, {60, 60});
  Image* image = g->AddComponent<Image>();
  // The marker lies over the picture, so it must not catch taps meant for what is under it.
  image->raycastTarget = false;
  image->describe = true;
  image->SetSprite("GFX/Stadium/Indicator");
  StadiumIndicator* indicator = g->AddComponent<StadiumIndicator>();
  indicator->Indicator = g;
  indicator->target = target;
  indicator->cam = cam;
  return indicator;
}

// Hands the component back through `out`, assigned at the very end, so the caller sees it only
// when its widgets and picture lists are set. Links to the stadium, the rivals and the sounds are
// left to Build.
void AddLoadingScreen(Engine& engine, StadiumLoading*& out) {
  GameObject* canvas = Widgets::AddCanvas(engine, "LoadingCanvas", 20);
  GameObject* screen = canvas->CreateChild("StadiumLoading");
  RectTransform::Of(*screen).SetStretch();
  StadiumLoading* loading = screen->AddComponent<StadiumLoading>();
  Image* picture = Widgets::FullScreenImage(*screen, "LoadingImage", Color::White());
  picture->describe = true;
  loading->LoadingImage = picture;
  Text* name = Widgets::AddText(*screen, "CompetitionNameText", "", {0, 380}, {1400, 120}, 72);
  name->SetGradientPreset("Gold");
  loading->CompetitionNameText = name;
  Image* icon = Widgets::AddImage(*screen, "CompetitionIcon", Color::White(), {0, 100}, {280, 280});
  icon->describe = true;
  loading->CompetitionIconImage = icon;
  Widgets::AddText(*screen, "LoadingText", "LOADING", {0, -260}, {600, 80}, 48);
  // The bar only shows progress: it takes no taps.
  Slider* bar = Widgets::AddSlider(*screen, "LoadingSlider", {0, -350}, {1000, 40});
  bar->interactable = false;
  // Making the slider non-interactable does not stop its background image from catching taps, so
  // that is switched off too, if the slider has one.
  if (Image* back = bar->GetComponent<Image>()) back->raycastTarget = false;
  loading->LoadingSlider = bar;
  // Both lists come from the same helper and differ only in which member of CompetitionPictures
  // they pick.
  loading->CompetitionIcons = CompetitionScenery::Sprites(&CompetitionPictures::icon);
  loading->CompetitionBackgrounds = CompetitionScenery::Sprites(&CompetitionPictures::background);
  out = loading;
}

}  // namespace

void Build(Engine& engine) {
  const CompetitionMedia& media = CompetitionScenery::Media();
  // The inventories first: every other stadium component reads them.
  StadiumCompetitionInventory* owner =
      engine.CreateObject("StadiumCompetitionInventory")->AddComponent<StadiumCompetitionInventory>();
  owner->databaseCompetition = Assets::Load<CompetitionDatabaseObject>(CompetitionDatabaseObject::kResourcePath);
  owner->inventoryCompetition = Assets::Load<CompetitionInventoryObject>(CompetitionInventoryObject::kAssetPath);
  owner->inventoryPoses = Assets::Load<PoseInventoryObject>(PoseInventoryObject::kAssetPath);
  CompetitionScenery::EnsurePlayerRig(engine);
  if (!CompetitionDontDestroy::instance) {
    // Started directly: the first competition's first category, in the lightest class.
    Debug::Log("Stadium: no competition came along from the map; holding the first one");
    engine.CreateObject("CompetitionDontDestroy")->AddComponent<CompetitionDontDestroy>()->weightCategoryNumber =
        kDirectStartWeightClass;
  }

  GameObject* cameraObject = engine.CreateObject("Main Camera");
  cameraObject->localPosition = {0, 2.5f, -9};
  Camera* camera = cameraObject->AddComponent<Camera>();
  cameraObject->AddComponent<CameraBrain>();

  GameObject* contestObject = engine.CreateObject("Contest");
  Stadium* stadium = contestObject->AddComponent<Stadium>();
  stadium->StadiumCompetitionInventoryObject = owner;

  GameObject* stage = engine.CreateObject("Stage");
  stadium->PlayerPosition = Marker(*stage, "PlayerPosition", {0, 0, 0}, kFacingTheHall);
  stadium->Szinpad = Surface(*stage, "Szinpad", {0, -0.05f, 0});
  stadium->Szinpad_Front = Surface(*stage, "Szinpad_Front", {0, -0.5f, -3});
  stadium->Hatter = Surface(*stage, "Hatter", {0, 4, 4});
  stadium->Logo = Surface(*stage, "Logo", {0, 6.5f, 3.9f});
  stadium->Lights_color1 = {StageLight(*stage, "Light1Left", {-4, 7, -2}), StageLight(*stage, "Light1Right", {4, 7, -2})};
  stadium->Lights_color2 = {StageLight(*stage, "Light2Left", {-2, 7, -3}), StageLight(*stage, "Light2Right", {2, 7, -3})};
  stadium->Audiance1 = Marker(*stage, "Audiance1", {-6, 0, -7});
  stadium->Audiance2 = Marker(*stage, "Audiance2", {6, 0, -7});
  stadium->Enviroment = Marker(*stage, "Enviroment", {0, 0, 0});
  stadium->HatterTextures = CompetitionScenery::Textures(&CompetitionPictures::backdrop);
  stadium->LogoTextures = CompetitionScenery::Textures(&CompetitionPictures::logo);
  Opponent* first = AddOpponent(*stage, "Opponent1", {-2.2f, 0, 0.5f});
  Opponent* second = AddOpponent(*stage, "Opponent2", {2.2f, 0, 0.5f});
  stadium->Opponent1 = first;
  stadium->Opponent2 = second;

  GameObject* cams = engine.CreateObject("VirtualCameras");
  stadium->CameraMain = VirtualCam(*cams, "CameraMain", {0, 2.5f, -9}, kStageCentre, true);
  stadium->CameraOpponent1 = VirtualCam(*cams, "CameraOpponent1", {-2.2f, 1.6f, -2}, {-2.2f, 1.5f, 0.5f}, false);
  stadium->CameraOpponent2 = VirtualCam(*cams, "CameraOpponent2", {2.2f, 1.6f, -2}, {2.2f, 1.5f, 0.5f}, false);
  stadium->CameraPlayer = VirtualCam(*cams, "CameraPlayer", {0, 1.6f, -2.5f}, {0, 1.5f, 0}, false);
  stadium->CamerasPose = {VirtualCam(*cams, "CameraPose0", {-3, 1.8f, -6}, kStageCentre, false),
                          VirtualCam(*cams, "CameraPose1", {0, 1.2f, -5}, kStageCentre, false),
                          VirtualCam(*cams, "CameraPose2", {3, 1.8f, -6}, kStageCentre, false)};

  GameObject* stageCanvas = Widgets::AddCanvas(engine, "StageCanvas", 0);
  Text* backdropName = Widgets::AddText(*stageCanvas, "CompetitionNameBackgroundText", "", {0, 300}, {1400, 90}, 56);
  backdropName->SetGradientPreset("Gold");
  stadium->CompetitionNameBackgroundText = backdropName;

  GameObject* intro = Widgets::AddCanvas(engine, "IntroCanvas", 5);
  stadium->Line1Text = Widgets::AddText(*intro, "Line1Text", "", {0, 120}, {1400, 140}, 110);
  stadium->Line2Text = Widgets::AddText(*intro, "Line2Text", "", {0, -20}, {1400, 100}, 70);
  stadium->WeightCategoryText = Widgets::AddText(*intro, "WeightCategoryText", "", {0, 60}, {1600, 130}, 90);
  stadium->HideIntroTexts();
  AddStatCard(*intro, *stadium);
  GameObject* indicators = intro->CreateChild("Indicators");
  RectTransform::Of(*indicators).SetStretch();
  CanvasGroup* markers = indicators->AddComponent<CanvasGroup>();
  markers->alpha = 0;
  markers->blocksRaycasts = false;
  stadium->IndicatorCanvasGroup = markers;
  AddIndicator(*indicators, "IndicatorPlayer", nullptr, camera)->isPlayer = true;
  AddIndicator(*indicators, "IndicatorOpponent1", first->gameObject().Find("IndicatorTarget"), camera);
  AddIndicator(*indicators, "IndicatorOpponent2", second->gameObject().Find("IndicatorTarget"), camera);

  AddContest(engine, *stadium, *owner, *first, *second);
  SceneParts::AddAdServices(engine);

  StadiumLoading* loading = nullptr;
  AddLoadingScreen(engine, loading);
  loading->StadiumObject = stadium;
  loading->Opponent1 = &first->gameObject();
  loading->Opponent2 = &second->gameObject();
  loading->ListenTo(*first, *second);
  loading->Music = &Loop(engine, "StadiumMusic", media.stadiumMusic)->gameObject();
  loading->Sound = &Loop(engine, "StadiumSound", media.stadiumSound)->gameObject();
}

}  // namespace StadiumScene

}  // namespace torvaline
