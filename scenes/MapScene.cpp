#include "scenes/MapScene.h"

#include <cmath>

#include "career/CompetitionCategoryItem.h"
#include "career/CompetitionDontDestroy.h"
#include "career/CompetitionMapItem.h"
#include "career/Competitions.h"
#include "career/CompetitionsMapItems.h"
#include "career/FallowTarget.h"
#include "career/MapZoom.h"
#include "career/Merlegeles.h"
#include "hub/BlackOverlay.h"
#include "hub/PopUp.h"
#include "hub/Sounds.h"
#include "platform/core/AssetLoad.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/media/Camera.h"
#include "platform/media/CameraBrain.h"
#include "platform/media/Material.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Widgets.h"
#include "progress/CompetitionMedia.h"
#include "progress/PlayerDontDestroy.h"
#include "scenes/CompetitionScenery.h"
#include "scenes/SceneParts.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Assets;
using platform::AudioSource;
using platform::Button;
using platform::Camera;
using platform::CameraBrain;
using platform::CanvasGroup;
using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Material;
using platform::MeshRenderer;
using platform::Quaternion;
using platform::RectTransform;
using platform::Shader;
using platform::Text;
using platform::Vector2;
using platform::VirtualCamera;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace MapScene {

namespace {

constexpr Vector2 kPinSize{110, 46};  // map pixels: three times that on screen when zoomed in
constexpr float kPinFont = 15;
constexpr float kStripeWidth = 3;
const Color kSea{0.07f, 0.16f, 0.28f, 1};
const Color kScreen{0.06f, 0.07f, 0.1f, 1};
// Indexed by the same number that the button hands to GoToCompetition, so reordering the labels
// alone would send a player to another category than the one read.
const char* const kCategoryLabels[] = {"MEN'S PHYSIQUE", "CLASSIC PHYSIQUE", "BODYBUILDING"};

GameObject* Stretched(GameObject& parent, const std::string& name) {
  GameObject* g = parent.CreateChild(name);
  RectTransform::Of(*g).SetStretch();
  return g;
}

CanvasGroup* Group(GameObject& g) { return g.AddComponent<CanvasGroup>(); }

Image* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size) {
  Image* image = Widgets::AddImage(parent, name, Color::White(), at, size);
  image->SetSprite(sprite);
  image->describe = true;
  return image;
}

// A thin image from one pin to the next, under both.
Image* Stripe(GameObject& parent, int index, Vector2 from, Vector2 to) {
  // From (0, 0) to (30, 40) the difference is (30, 40): a stripe 50 long, centred on (15, 20) and
  // turned 53.13 degrees. Two pins on the same spot give length 0 and angle 0, hence a stripe of
  // no length rather than an error.
  const Vector2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  Image* stripe = Widgets::AddImage(parent, "Csik" + std::to_string(index), Color{1, 1, 1, 0.6f}, (from + to) * 0.5f,
                                    {length, kStripeWidth});
  stripe->gameObject().localRotation = Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * 57.29578f);
  return stripe;
}

CompetitionMapItem* Pin(GameObject& parent, int index, Vector2 at, Competitions& comps) {
  Button* b = Widgets::AddButton(parent, "Pin" + std::to_string(index), "", at, kPinSize);
  GameObject& g = b->gameObject();
  CompetitionMapItem* pin = g.AddComponent<CompetitionMapItem>();
  pin->CompetitionsObject = &comps;
  pin->CompetitionImage = g.GetComponent<Image>();
  // The city comes first: it is what the pin reads as.
  pin->CityText = Widgets::AddText(g, "CityText", "", {0, 9}, {kPinSize.x, 24}, kPinFont);
  Text* stars = Widgets::AddText(g, "StarsText", "", {0, -12}, {kPinSize.x, 20}, kPinFont * 0.8f);
  // The field below takes only the text, so this group has to sit on the same object for the pin
  // to reach it from there.
  stars->gameObject().AddComponent<CanvasGroup>();
  pin->StarsCanvasGroupAndText = stars;
  Image* laurel = Picture(g, "Laurel", "GFX/Map/Laurel", {kPinSize.x * 0.5f + 8, 0}, {20, 20});
  laurel->gameObject().SetActive(false);
  pin->BaberImage = laurel;
  b->onClick.AddListener(pin, [pin] { pin->ShowCompetition(); });
  return pin;
}

// The region's pins and the stripes between them, placed from the media list.
void AddPins(GameObject& pinsRoot, CompetitionsMapItems& set, Competitions& comps, const CompetitionMedia& media) {
  std::vector<Vector2> at;
  for (const MapPoint& p : media.pins) at.push_back({p.x, p.y});
  std::vector<Image*> stripes;
  // Comparing i + 1 with the size, not i with size - 1, keeps an empty list from wrapping round to
  // a huge unsigned bound. A separate first pass puts the stripes before the pins among pinsRoot's
  // children; a single loop making pin, then stripe, would lay each stripe over the pin it starts
  // from.
  for (size_t i = 0; i + 1 < at.size(); ++i) stripes.push_back(Stripe(pinsRoot, static_cast<int>(i), at[i], at[i + 1]));
  for (size_t i = 0; i < at.size(); ++i) {
    CompetitionMapItem* pin = Pin(pinsRoot, static_cast<int>(i), at[i], comps);
    // A stripe belongs to the pin it starts from. With four pins there are stripes 0 to 2, so pin
    // 3 gets none and its ImageCsikFull stays as constructed; code that uses the field has to
    // allow for that.
    if (i < stripes.size()) pin->Csik.ImageCsikFull = stripes[i];
    set.CompetitionMapItemObjects.emplace_back(pin);
  }
}

// The screen's root is the object the map's back button hides; the rules fade on a panel of their
// own, so that the category selector beside them stays visible when they fade out.
void AddCompetitionScreen(GameObject& menu, Competitions& comps, const CompetitionMedia& media) {
  comps.CompetitionItemObject = &menu;
  GameObject* screen = Stretched(menu, "CompetitionScreen");
  comps.CanvasGroupCompetition = Group(*screen);
  Image* background = Widgets::FullScreenImage(*screen, "AnimatedBackground", kScreen);
  Animator* animator = background->gameObject().AddComponent<Animator>();
  // With no controller named, the Animator is still added and passed on, so
  // comps.BackgroundAnimator is set either way.
  if (!media.backgroundAnimator.empty())
    animator->SetController(Assets::Load<AnimatorController>(media.backgroundAnimator));
  comps.BackgroundAnimator = animator;
  Text* name = Widgets::AddText(*screen, "CompetitionNameText", "", {0, 420}, {1300, 110}, 64);
  name->SetGradientPreset("Gold");
  comps.CompetitionNameText = name;
  comps.HeaderText = Widgets::AddText(*screen, "HeaderText", "COMPETITION RULES", {0, 310}, {900, 70}, 40);
  comps.RoundNameText = Widgets::AddText(*screen, "RoundNameText", "", {0, 250}, {900, 60}, 36);
  comps.CompetitionIconImage = Picture(*screen, "CompetitionIcon", "", {-760, 380}, {220, 220});
  comps.JudgingText = Widgets::AddText(*screen, "JudgingText", "", {0, 90}, {1400, 260}, 40);
  // This box reaches from -140 to 260 and the judging one from -40 to 220, so they overlap:
  // showing both filled at once would print one over the other.
  comps.PosesText = Widgets::AddText(*screen, "PosesText", "", {0, 60}, {1000, 400}, 36);
  GameObject* selector = Widgets::Panel(*screen, "RoundSelector", {0, -150}, {900, 110});
  comps.RoundSelector = selector;
  Button* prev = Widgets::AddButton(*selector, "ButtonPrevRound", "< ROUND", {-300, 0}, {260, 90});
  prev->onClick.AddListener(&comps, [c = &comps] { c->PrevRound(); });
  Button* next = Widgets::AddButton(*selector, "ButtonNextRound", "ROUND >", {300, 0}, {260, 90});
  next->onClick.AddListener(&comps, [c = &comps] { c->NextRound(); });
  Widgets::AddText(*screen, "AwardTitle", "WINNER'S PRIZE", {620, -290}, {420, 60}, 32);
  comps.AwardText = Widgets::AddText(*screen, "AwardText", "", {580, -360}, {240, 70}, 48);
  comps.AwardImage = Picture(*screen, "AwardImage", "", {740, -360}, {70, 70});
  Button* ok = Widgets::AddButton(*screen, "ButtonNext", "NEXT", {0, -400}, {320, 110});
  ok->onClick.AddListener(&comps, [c = &comps] { c->NextButton(); });
  comps.NextButtonObject = ok;
}

// Added to the menu beside the rules screen and after it, so its opaque background covers the
// rules while it is on. Each button and its star row share one index, 0 to 2, and
// CompetitionCategoryItems is filled in that order.
void AddCategorySelector(GameObject& menu, Competitions& comps) {
  GameObject* selector = Stretched(menu, "CategorySelector");
  comps.CategorySelector = selector;
  Widgets::FullScreenImage(*selector, "CategoryBackground", kScreen);
  Widgets::AddText(*selector, "CategoryTitle", "CHOOSE YOUR CATEGORY", {0, 330}, {1200, 100}, 60)
      ->SetGradientPreset("Gold");
  for (int i = 0; i < 3; ++i) {
    // The centres fall at -560, 0 and 560; at 500 wide, the buttons leave gaps of 60.
    Button* b = Widgets::AddButton(*selector, "ButtonCategory" + std::to_string(i), kCategoryLabels[i],
                                   {-560.0f + 560.0f * i, 0}, {500, 200});
    // i is copied during the loop step. Held by reference, it would be gone by the time of a
    // click.
    b->onClick.AddListener(&comps, [c = &comps, i] { c->GoToCompetition(i); });
    GameObject* row = Widgets::Panel(b->gameObject(), "Stars", {0, -70}, {240, 56});
    CompetitionCategoryItem* item = row->AddComponent<CompetitionCategoryItem>();
    item->CanvasGroupCategoryItem = Group(*row);
    for (int s = 0; s < 3; ++s)
      item->Stars.emplace_back(&Picture(*row, "Star" + std::to_string(s), "GFX/Map/Star", {-70.0f + 70.0f * s, 0}, {56, 56})
                                    ->gameObject());
    item->HideStars();
    comps.CompetitionCategoryItems.emplace_back(item);
  }
}

// The weigh-in has two halves: a view on the canvas, which hiding the map view leaves alone
// because the two are siblings, and a stage in the world with floor, wall and camera. weighIn
// receives the texts, the button and both materials; comps receives the view's root.
void AddWeighIn(Engine& engine, GameObject& canvas, Competitions& comps, Merlegeles& weighIn) {
  GameObject* view = Stretched(canvas, "WeighIn");
  comps.WeightInObject = view;
  Widgets::FullScreenImage(*view, "WeighInBackground", kScreen);
  Widgets::AddText(*view, "WeighInTitle", "WEIGH-IN", {0, 420}, {900, 110}, 72)->SetGradientPreset("Gold");
  weighIn.TextWeight = Widgets::AddText(*view, "TextWeight", "0.0", {0, 120}, {600, 180}, 140);
  Widgets::AddText(*view, "TextKg", "KG", {380, 100}, {160, 90}, 56);
  Text* weightClass = Widgets::AddText(*view, "WeighClassText", "", {0, -60}, {1000, 110}, 72);
  weightClass->gameObject().SetActive(false);
  weighIn.WeighClassText = weightClass;
  Button* start = Widgets::AddButton(*view, "ButtonStart", "", {0, -300}, {380, 130});
  weighIn.TextStart = Widgets::AddText(start->gameObject(), "TextStart", "START", {0, 0}, {380, 130}, 60);
  start->onClick.AddListener(&weighIn, [w = &weighIn] { w->GoToStadium(); });
  start->gameObject().SetActive(false);
  weighIn.ButtonStart = start;

  // The scale stands where the player is: its floor and wall take the competition's look.
  GameObject* stage = engine.CreateObject("WeighInStage");
  FallowTarget* follow = stage->AddComponent<FallowTarget>();
  // instance can be empty, and then target is left as it was. Build calls EnsurePlayerRig before
  // this function; moved ahead of that, the stage could miss the player.
  if (PlayerDontDestroy* rig = PlayerDontDestroy::instance.get()) follow->target = &rig->gameObject();
  auto surface = [&](const char* name) {
    // Each call makes a new material, gives it to a child's renderer and returns the same shared
    // object, so weighIn holds the very materials that the floor and wall were given. Handing back
    // a copy would cut that link.
    auto material = std::make_shared<Material>(name, Shader::Find("Standard"));
    stage->CreateChild(name)->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return material;
  };
  weighIn.MerlegelesFloor = surface("MerlegelesFloor");
  weighIn.MerlegelesWall = surface("MerlegelesWall");
  GameObject* cam = stage->CreateChild("WeighInCamera");
  // Local to the stage, so the camera moves along when the stage follows its target: 1.4 up and
  // 3.2 back on z.
  cam->localPosition = {0, 1.4f, -3.2f};
  cam->AddComponent<VirtualCamera>();
}

}  // namespace

void Build(Engine& engine) {
  const CompetitionMedia& media = CompetitionScenery::Media();
  CompetitionScenery::EnsurePlayerRig(engine);
  engine.CreateObject("CompetitionDontDestroy")->AddComponent<CompetitionDontDestroy>();
  SceneParts::AddAdServices(engine);

  GameObject* sounds = engine.CreateObject("Sounds");
  sounds->AddComponent<AudioSource>();
  sounds->AddComponent<Sounds>()->LoadDefaultClips();
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->AddComponent<Camera>();
  camera->AddComponent<CameraBrain>();

  GameObject* controllers = engine.CreateObject("Map");
  Competitions* comps = controllers->CreateChild("Competitions")->AddComponent<Competitions>();
  comps->databaseCompetition = Assets::Load<CompetitionDatabaseObject>(CompetitionDatabaseObject::kResourcePath);
  comps->inventoryCompetition = Assets::Load<CompetitionInventoryObject>(CompetitionInventoryObject::kAssetPath);
  comps->inventoryPoses = Assets::Load<PoseInventoryObject>(PoseInventoryObject::kAssetPath);
  comps->CompetitionIcons = CompetitionScenery::Sprites(&CompetitionPictures::icon);
  comps->CompetitionBackgrounds = CompetitionScenery::Textures(&CompetitionPictures::background);
  for (const std::string& s : media.awardSprites) comps->AwardSprites.push_back(platform::Sprite::Named(s));
  // Made once and shared: zoom and weighIn take this same template below.
  comps->ImageMenuDarkBackgroundPrefab = BlackOverlay::MakeTemplate();
  MapZoom* zoom = controllers->CreateChild("MapZoom")->AddComponent<MapZoom>();
  zoom->ImageMenuDarkBackgroundPrefab = comps->ImageMenuDarkBackgroundPrefab;
  zoom->PopUpPrefab = PopUp::MakeTemplate();
  comps->MapZoomObject = zoom;
  CompetitionsMapItems* pinSet = controllers->CreateChild("CompetitionsMapItems")->AddComponent<CompetitionsMapItems>();
  pinSet->CompetitionsObject = comps;
  pinSet->GradientBasic = Text::FindGradientPreset("Basic");
  pinSet->GradientGray = Text::FindGradientPreset("Gray");
  pinSet->GradientYellow = Text::FindGradientPreset("Yellow");
  zoom->CompetitionsMapItemsObject = pinSet;
  Merlegeles* weighIn = controllers->CreateChild("Merlegeles")->AddComponent<Merlegeles>();
  weighIn->CompetitionsObject = comps;
  weighIn->ImageMenuDarkBackgroundPrefab = comps->ImageMenuDarkBackgroundPrefab;
  comps->MerlegelesObject = weighIn;
  comps->Competition = controllers;

  GameObject* music = engine.CreateObject("MapMusic");
  AudioSource* track = music->AddComponent<AudioSource>();
  if (!media.mapMusic.empty()) track->clip = platform::LoadClip(media.mapMusic);
  track->loop = true;
  track->playOnAwake = true;
  // The object, not the track, goes to comps: the loop stays silent while the object is off, and
  // there is no Play call here.
  music->SetActive(false);
  comps->Music = music;

  GameObject* canvas = Widgets::AddCanvas(engine, "MapCanvas", 0);
  comps->CanvasTransform = zoom->CanvasTransform = weighIn->CanvasTransform = canvas;
  GameObject* view = Stretched(*canvas, "MapView");
  comps->MapInventoryObject = view;

  // The zoom works on this panel, so what has to grow with the map, the marker and the pins, is
  // made as its child; the region button and the competition menu hang on the view and keep their
  // size.
  GameObject* map = Widgets::Panel(*view, "MapImage", {0, 0}, {1920, 1080});
  Image* picture = map->AddComponent<Image>();
  picture->color = kSea;
  picture->raycastTarget = false;
  picture->SetSprite("GFX/Map/WorldMap");
  zoom->MapImageTransform = map;
  // The same media.region coordinates place this marker on the map and the region button on the
  // view. The two coincide only while the map is unmoved and unscaled; after that the marker goes
  // with the map.
  GameObject* target = Widgets::Panel(*map, "NorthAmericaMarker", {media.region.x, media.region.y}, {10, 10});
  zoom->ToImageTransform = target;
  GameObject* pins = Stretched(*map, "NorthAmerica");
  zoom->NorthAmericaTransform = pins;
  zoom->NorthAmericaCanvasGroup = Group(*pins);
  AddPins(*pins, *pinSet, *comps, media);

  GameObject* globe = Stretched(*view, "Globe");
  zoom->GlobeCanvasGroup = Group(*globe);
  Widgets::FullScreenImage(*globe, "GlobeFrame", Color{0, 0, 0, 0.35f}, false)->SetSprite("GFX/Map/Globe");

  GameObject* world = Stretched(*view, "WorldLocations");
  zoom->WorldLocationsCanvasGroup = Group(*world);
  Button* region = Widgets::AddButton(*world, "ButtonNorthAmerica", "NORTH AMERICA", {media.region.x, media.region.y},
                                      {460, 110});
  region->onClick.AddListener(zoom, [zoom] { zoom->World_NorthAmerica(); });

  GameObject* menu = Stretched(*view, "CompetitionMenu");
  // The same object that comps keeps as CompetitionItemObject, so zoom and comps hold one and the
  // same root.
  zoom->CompetitionMenu = menu;
  AddCompetitionScreen(*menu, *comps, media);
  AddCategorySelector(*menu, *comps);

  // Over everything of the map view, under the overlay and the dialogs, which go last.
  Button* back = Widgets::AddButton(*view, "ButtonBack", "BACK", {-800, 470}, {240, 90});
  back->onClick.AddListener(zoom, [zoom] { zoom->Back(); });

  // Last on the canvas, so the weigh-in view lies over the whole map view, back button included.
  AddWeighIn(engine, *canvas, *comps, *weighIn);
}

}  // namespace MapScene

}  // namespace torvaline
