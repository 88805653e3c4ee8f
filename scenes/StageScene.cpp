#include "scenes/StageScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "appearance/LoadStageCharacter.h"
#include "appearance/PoseShowDown.h"
#include "appearance/StageAnimator.h"
#include "appearance/StageAnimatorSetter.h"
#include "appearance/StageAtmenet.h"
#include "appearance/StageCharacterShine.h"
#include "appearance/StageLoader.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/media/Timeline.h"
#include "platform/store/Settings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/Widgets.h"

using platform::AnimatorController;
using platform::Assets;
using platform::AudioSource;
using platform::Avatar;
using platform::Canvas;
using platform::CanvasGroup;
using platform::Color;
using platform::ColorTable;
using platform::Engine;
using platform::GameObject;
using platform::GestureManager;
using platform::GestureState;
using platform::Handle;
using platform::Image;
using platform::PostPlayback;
using platform::RectTransform;
using platform::ScreenSide;
using platform::SwipeDirection;
using platform::Text;
using platform::Timeline;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace StageScene {

namespace {

constexpr const char* kStageAnimator = "Animation/StageController";
constexpr const char* kPanelAnimator = "Animation/StagePanelController";
constexpr const char* kStageMusic = "SFX/Music/Track03_PumpItUp";

// ---------------------------------------------------------------- the show-down row
//
// A stand-in for the workout mini-game's show-down mode, which plays this row once the stage is
// wired to it: one row of six random moves on the two screen halves, shown after 1 s and a 0.5 s
// fade, taken move by move with the hint of the expected one, then hidden in 0.5 s while it grows
// to twice its size. No timers, no rating, nothing earned. RowDone is its call to StartPoseDown.

constexpr int kRowMoves = 6;
constexpr std::array<const char*, 8> kMoveNames{"MoveLeftTap",  "MoveLeftUp",  "MoveLeftDown",  "MoveLeftRight",
                                                "MoveRightTap", "MoveRightUp", "MoveRightDown", "MoveRightLeft"};
constexpr std::array<const char*, 8> kMoveHints{"LEFT HALF: TAP",   "LEFT HALF: SWIPE UP",  "LEFT HALF: SWIPE DOWN",
                                                "LEFT HALF: SWIPE RIGHT", "RIGHT HALF: TAP", "RIGHT HALF: SWIPE UP",
                                                "RIGHT HALF: SWIPE DOWN", "RIGHT HALF: SWIPE LEFT"};
constexpr const char* kMoveSprites = "Minigame/GFX/Moves/";

class ShowDownRowStandIn : public platform::Component {
 public:
  platform::Event<> RowDone;
  Handle<CanvasGroup> movesPanel;
  std::vector<Handle<Image>> tiles;
  std::vector<Handle<GameObject>> hints;  // by move index

  void Play() {
    row_.clear();
    for (int k = 0; k < kRowMoves; ++k) row_.push_back(platform::Random::Range(0, static_cast<int>(kMoveNames.size())));
    active_ = 0;
    for (size_t k = 0; k < tiles.size(); ++k)
      if (Image* tile = tiles[k].get()) {
        tile->SetSprite(std::string(kMoveSprites) + kMoveNames[static_cast<size_t>(row_[k])]);
        tile->color.a = k == 0 ? 1 : 0.5f;
      }
    AddGestures();
    CanvasGroup* panel = movesPanel.get();
    if (!panel) return;
    panel->alpha = 0;
    panel->gameObject().SetActive(true);
    engine().After(this, 1.0, [this] {
      if (CanvasGroup* p = movesPanel.get())
        platform::DOFade(*p, 1, 0.5f).OnComplete([this] {
          accepting_ = true;
          ShowHint();
        });
    });
  }

  void CheckMove(const std::string& moveName) {
    HideHints();
    if (!accepting_) return;
    if (moveName != kMoveNames[static_cast<size_t>(row_[static_cast<size_t>(active_)])]) return;
    if (Image* tile = tiles[static_cast<size_t>(active_)].get()) tile->SetSprite(std::string(kMoveSprites) + "MoveItemGlow");
    if (++active_ < kRowMoves) {
      if (Image* next = tiles[static_cast<size_t>(active_)].get()) next->color.a = 1;
      ShowHint();
      return;
    }
    accepting_ = false;
    RemoveGestures();
    if (CanvasGroup* p = movesPanel.get()) {
      GameObject* g = &p->gameObject();
      platform::DOFade(*p, 0, 0.5f)
          .OnUpdate([p, g] {
            const float s = 2 - p->alpha;
            g->localScale = {s, s, s};
          })
          .OnComplete([this] { RowDone.Invoke(); });
    }
  }

 private:
  void AddGestures() {
    GestureManager* manager = GestureManager::Instance();
    if (!manager) {
      platform::Debug::LogError("ShowDownRow: no gesture component in the scene");
      return;
    }
    for (ScreenSide side : {ScreenSide::Left, ScreenSide::Right}) {
      const std::string half = side == ScreenSide::Left ? "Left" : "Right";
      Listen(std::make_unique<platform::TapGesture>(), side, "Move" + half + "Tap");
      for (SwipeDirection d : {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left, SwipeDirection::Right})
        Listen(std::make_unique<platform::SwipeGesture>(d), side, "Move" + half + platform::ToString(d));
    }
    for (auto& g : gestures_) manager->AddGesture(g.get());
  }
  // The recognisers stay alive until this component dies: the last one is still reporting.
  void RemoveGestures() {
    if (GestureManager* manager = GestureManager::Instance())
      for (auto& g : gestures_) manager->RemoveGesture(g.get());
  }
  void Listen(std::unique_ptr<platform::Gesture> g, ScreenSide side, std::string moveName) {
    g->area = platform::ScreenSideArea(side);
    g->StateChanged.AddListener(this, [this, moveName](GestureState s) {
      if (s == GestureState::Ended) CheckMove(moveName);
    });
    gestures_.push_back(std::move(g));
  }
  void HideHints() {
    for (auto& h : hints)
      if (GameObject* g = h.get()) g->SetActive(false);
  }
  void ShowHint() {
    HideHints();
    if (GameObject* g = hints[static_cast<size_t>(row_[static_cast<size_t>(active_)])].get()) g->SetActive(true);
  }

  std::vector<int> row_;
  int active_ = 0;
  bool accepting_ = false;
  std::vector<std::unique_ptr<platform::Gesture>> gestures_;
};

// ---------------------------------------------------------------- the scene

GameObject* MakeCanvas(Engine& engine, const std::string& name, int order) {
  GameObject* g = engine.CreateObject(name);
  g->AddComponent<Canvas>()->sortingOrder = order;
  RectTransform::Of(*g).SetStretch();
  return g;
}

Image* Described(Image* image) {
  image->describe = true;
  return image;
}

// A stage avatar with its animator, its stance and its shine; `look` dresses it before its build.
template <class Dress>
GameObject* AddStageAvatar(GameObject& parent, const std::string& name, float x, StageLoader& loader, Dress look) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = {x, 0, 0};
  Avatar* avatar = g->AddComponent<Avatar>();
  g->AddComponent<platform::Animator>()->SetController(Assets::Load<AnimatorController>(kStageAnimator));
  g->AddComponent<StageAnimator>()->ListenTo(*avatar);
  g->AddComponent<StageCharacterShine>()->stageLoader = &loader;
  look(*g, *avatar);
  return g;
}

// A rival in the contest trunks, fully pumped, with his own skin and hair.
void DressRival(GameObject& g, Avatar& avatar, int skin, int hairStyle) {
  g.GetComponent<StageCharacterShine>()->ListenTo(avatar);
  avatar.SetSlot(LoadStageCharacter::kContestTrunks);
  avatar.SetSlot(hairStyle == 0 ? "G8M_Hair_Texture" : "G8M_Hair_Afro_Recipe");
  if (auto c = ColorTable::Load("Skin")->At(skin)) avatar.SetColor("Skin", *c);
  for (const char* value : LoadStageCharacter::kContestValues) avatar.SetShapeValue(value, 1);
}

StageLoader* AddLoader(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine, "LoadingCanvas", 10);
  GameObject* cover = Widgets::Panel(*canvas, "StageCover", {}, {});
  RectTransform::Of(*cover).SetStretch();
  CanvasGroup* group = cover->AddComponent<CanvasGroup>();
  Described(Widgets::FullScreenImage(*cover, "Cover", Color::Black(), false));
  Widgets::AddText(*cover, "TextLoading", "GET READY FOR THE STAGE", {0, 80}, {1400, 100}, 64)->SetGradientPreset("Gold");
  platform::Slider* bar = Widgets::AddSlider(*cover, "LoadingSlider", {0, -120}, {1000, 40});
  bar->interactable = false;  // it only shows progress
  if (Image* back = bar->GetComponent<Image>()) back->raycastTarget = false;
  bar->SetValueWithoutNotify(0);

  GameObject* g = engine.CreateObject("StageLoader");
  StageLoader* loader = g->AddComponent<StageLoader>();
  loader->ImageBlack = group;
  loader->LoadingSlider = bar;
  AudioSource* music = g->AddComponent<AudioSource>();
  music->clip = platform::LoadClip(kStageMusic);
  music->playOnAwake = true;
  music->mute = engine.settings().GetInt("Music", 1) == 0;
  music->SetEnabled(false);  // switched on when the cover is gone
  g->AddComponent<Timeline>();
  return loader;
}

ShowDownRowStandIn* AddShowDownRow(Engine& engine, GameObject& canvas) {
  constexpr float kTileStep = 200;
  GameObject* panel = Widgets::Panel(canvas, "MovesPanel", {0, 300}, {kRowMoves * kTileStep + 100, 148.3f});
  CanvasGroup* group = panel->AddComponent<CanvasGroup>();
  panel->SetActive(false);
  ShowDownRowStandIn* row = engine.CreateObject("ShowDownRow")->AddComponent<ShowDownRowStandIn>();
  row->movesPanel = group;
  for (int k = 0; k < kRowMoves; ++k) {
    const float x = (static_cast<float>(k) - (kRowMoves - 1) / 2.0f) * kTileStep;
    row->tiles.push_back(Described(Widgets::AddImage(*panel, "Move" + std::to_string(k + 1), Color::White(), {x, 0}, {180, 130})));
  }
  GameObject* hintSet = Widgets::Panel(canvas, "TutorialSwipes", {0, 130}, {1200, 100});
  for (const char* hint : kMoveHints) {
    GameObject* h = &Widgets::AddText(*hintSet, hint, hint, {}, {1200, 100}, 56)->gameObject();
    h->SetActive(false);
    row->hints.push_back(h);
  }
  return row;
}

GameObject* AddTransitionPanels(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine, "TransitionCanvas", 5);
  GameObject* g = Widgets::Panel(*canvas, "StageAtmenet", {}, {});
  RectTransform::Of(*g).SetStretch();
  StageAtmenet* panels = g->AddComponent<StageAtmenet>();
  GameObject* panel = Widgets::Panel(*g, "PanelShowDown", {0, 0}, {1920, 300});
  panel->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
  panel->GetComponent<Image>()->raycastTarget = false;
  panel->AddComponent<platform::Animator>()->SetController(Assets::Load<AnimatorController>(kPanelAnimator));
  Widgets::AddText(*panel, "TextShowDown", "FIRST POSE SHOW-DOWN", {0, 50}, {1600, 110}, 80)->SetGradientPreset("Gold");
  Widgets::AddText(*panel, "TextShowDownHint", "Repeat the moves on the two halves of the screen", {0, -70}, {1600, 70}, 40);
  panel->SetActive(false);
  panels->panels.push_back(panel);
  g->SetActive(false);
  return g;
}

PoseShowDown* AddClosing(Engine& engine, GameObject& playerDca) {
  GameObject* canvas = MakeCanvas(engine, "ClosingCanvas", 20);
  Image* black = Described(Widgets::FullScreenImage(*canvas, "ImageBlack", Color{0, 0, 0, 0}, false));
  Image* logo = Described(Widgets::AddImage(*canvas, "ImageLogo", Color{1, 1, 1, 0}, {0, 0}, {900, 300}));
  GameObject* g = engine.CreateObject("PoseShowDown");
  PoseShowDown* showDown = g->AddComponent<PoseShowDown>();
  showDown->DCA1 = &playerDca;
  showDown->ImageBlack = black;
  showDown->ImageLogo = logo;
  g->SetActive(false);
  return showDown;
}

}  // namespace

void Build(Engine& engine) {
  engine.CreateObject("Gestures")->AddComponent<GestureManager>();
  StageLoader* loader = AddLoader(engine);

  GameObject* stageCanvas = MakeCanvas(engine, "StageCanvas", 0);
  Text* name = Widgets::AddText(*stageCanvas, "TextPlayerName", "", {0, -400}, {900, 100}, 72);
  name->SetGradientPreset("Gold");

  GameObject* avatars = engine.CreateObject("StageAvatars");
  GameObject* player = AddStageAvatar(*avatars, "PlayerDCA", 0, *loader, [name](GameObject& g, Avatar& avatar) {
    LoadStageCharacter* load = g.AddComponent<LoadStageCharacter>();
    load->TextPlayerName = name;
    load->ListenTo(avatar);
  });
  GameObject* left = AddStageAvatar(*avatars, "RivalLeft", -1.6f, *loader,
                                    [](GameObject& g, Avatar& avatar) { DressRival(g, avatar, 6, 0); });
  GameObject* right = AddStageAvatar(*avatars, "RivalRight", 1.6f, *loader,
                                     [](GameObject& g, Avatar& avatar) { DressRival(g, avatar, 2, 1); });

  GameObject* setterObject = engine.CreateObject("StageAnimatorSetter");
  StageAnimatorSetter* setter = setterObject->AddComponent<StageAnimatorSetter>();
  setter->DCA1 = player;
  setter->DCA2 = left;
  setter->DCA3 = right;
  setterObject->SetActive(false);

  GameObject* transition = AddTransitionPanels(engine);
  ShowDownRowStandIn* row = AddShowDownRow(engine, *stageCanvas);
  PoseShowDown* showDown = AddClosing(engine, *player);
  showDown->StartShowDownRow.AddListener(row, [row] { row->Play(); });
  row->RowDone.AddListener(showDown, [showDown] { showDown->StartPoseDown(); });

  Timeline* timeline = loader->GetComponent<Timeline>();
  timeline->AddActivationTrack(setterObject, PostPlayback::Active).AddClip(0, kTimelineEnd);
  timeline->AddActivationTrack(transition, PostPlayback::Inactive).AddClip(kPanelFrom, kShowDownAt);
  timeline->AddActivationTrack(&showDown->gameObject(), PostPlayback::Active).AddClip(kShowDownAt, kTimelineEnd);
}

}  // namespace StageScene

}  // namespace torvaline
