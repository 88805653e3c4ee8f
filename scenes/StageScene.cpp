#include "scenes/StageScene.h"

#include <string>

#include "appearance/LoadStageCharacter.h"
#include "appearance/PoseShowDown.h"
#include "appearance/StageAnimator.h"
#include "appearance/StageAnimatorSetter.h"
#include "appearance/StageAtmenet.h"
#include "appearance/StageCharacterShine.h"
#include "appearance/StageLoader.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/AssetLoad.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/media/Timeline.h"
#include "platform/store/Settings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Widgets.h"
#include "progress/SettingKeys.h"
#include "training/MiniGame.h"
#include "training/TutorialSwipesClass.h"

using platform::AnimatorController;
using platform::Assets;
using platform::AudioSource;
using platform::Avatar;
using platform::CanvasGroup;
using platform::Color;
using platform::ColorTable;
using platform::Engine;
using platform::GameObject;
using platform::GestureManager;
using platform::Image;
using platform::PostPlayback;
using platform::RectTransform;
using platform::Text;
using platform::Timeline;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace StageScene {

namespace {

constexpr const char* kStageAnimator = "Animation/StageController";
constexpr const char* kPanelAnimator = "Animation/StagePanelController";
constexpr const char* kStageMusic = "SFX/Music/Track03_PumpItUp";


// Returns its argument, so it can wrap a widget call without an extra variable.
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
  // Runs last so that the callback finds the other components in place; DressRival relies on this
  // when it fetches StageCharacterShine.
  look(*g, *avatar);
  return g;
}

// A rival in the contest trunks, fully pumped, with his own skin and hair.
void DressRival(GameObject& g, Avatar& avatar, int skin, int hairStyle) {
  // Rivals connect the shine to their avatar directly. The player's callback in Build does not; it
  // adds a LoadStageCharacter that listens instead.
  g.GetComponent<StageCharacterShine>()->ListenTo(avatar);
  avatar.SetSlot(LoadStageCharacter::kContestTrunks);
  // Only 0 selects the first hair; any other number gives the afro.
  avatar.SetSlot(hairStyle == 0 ? "G8M_Hair_Texture" : "G8M_Hair_Afro_Recipe");
  // If the table has no colour at this index, the avatar's skin colour is left as it was.
  if (auto c = ColorTable::Load("Skin")->At(skin)) avatar.SetColor("Skin", *c);
  for (const char* value : LoadStageCharacter::kContestValues) avatar.SetShapeValue(value, 1);
}

StageLoader* AddLoader(Engine& engine) {
  GameObject* canvas = Widgets::AddCanvas(engine, "LoadingCanvas", 10);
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
  music->mute = Read(engine.settings(), SettingKeys::kMusic) == 0;
  music->SetEnabled(false);  // switched on when the cover is gone
  g->AddComponent<Timeline>();
  return loader;
}

// The show-down's row: the mini-game in show-down mode on the stage's canvas, with the scene's
// gesture component switched on and the hint set the row looks for under that canvas. The
// show-down counts no time, so its game clock and countdown bar stay off the stage.
MiniGame* AddShowDownRow(Engine& engine, GameObject& canvas) {
  canvas.AddComponent<GestureManager>();
  MiniGame* game = MiniGame::Create(canvas, canvas, true, MiniGame::kShowDownMoves);
  // Either reference may be empty, in which case there is nothing to hide.
  if (Text* clock = game->GameTimeText.get()) clock->gameObject().SetActive(false);
  if (Image* countdown = game->TimerImage.get()) countdown->gameObject().SetActive(false);
  engine.Instantiate(TutorialSwipesClass::MakeTemplate(), &canvas);
  return game;
}

GameObject* AddTransitionPanels(Engine& engine) {
  GameObject* canvas = Widgets::AddCanvas(engine, "TransitionCanvas", 5);
  GameObject* g = Widgets::Panel(*canvas, "StageAtmenet", {}, {});
  RectTransform::Of(*g).SetStretch();
  StageAtmenet* panels = g->AddComponent<StageAtmenet>();
  GameObject* panel = Widgets::Panel(*g, "PanelShowDown", {0, 0}, {1920, 300});
  panel->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
  panel->GetComponent<Image>()->raycastTarget = false;
  panel->AddComponent<platform::Animator>()->SetController(Assets::Load<AnimatorController>(kPanelAnimator));
  Widgets::AddText(*panel, "TextShowDown", "FIRST POSE SHOW-DOWN", {0, 50}, {1600, 110}, 80)->SetGradientPreset("Gold");
  Widgets::AddText(*panel, "TextShowDownHint", "Repeat the moves on the two halves of the screen", {0, -70}, {1600, 70}, 40);
  // There are two switches here: the timeline activates the outer object returned below, while
  // this inner panel stays off until it is turned on through the component's `panels` list.
  panel->SetActive(false);
  panels->panels.push_back(panel);
  g->SetActive(false);
  return g;
}

PoseShowDown* AddClosing(Engine& engine, GameObject& playerDca) {
  GameObject* canvas = Widgets::AddCanvas(engine, "ClosingCanvas", 20);
  // Black and logo both start with alpha 0, so they are present but invisible. The logo's tint is
  // white, which leaves its own colours unchanged when it is faded in.
  Image* black = Described(Widgets::FullScreenImage(*canvas, "ImageBlack", Color{0, 0, 0, 0}, false));
  Image* logo = Described(Widgets::AddImage(*canvas, "ImageLogo", Color{1, 1, 1, 0}, {0, 0}, {900, 300}));
  GameObject* g = engine.CreateObject("PoseShowDown");
  PoseShowDown* showDown = g->AddComponent<PoseShowDown>();
  showDown->DCA1 = &playerDca;
  showDown->ImageBlack = black;
  showDown->ImageLogo = logo;
  // Kept off until its timeline track begins.
  g->SetActive(false);
  return showDown;
}

}  // namespace

void Build(Engine& engine) {
  // Comes first because each avatar's shine is given a pointer to the loader.
  StageLoader* loader = AddLoader(engine);

  GameObject* stageCanvas = Widgets::AddCanvas(engine, "StageCanvas", 0);
  Text* name = Widgets::AddText(*stageCanvas, "TextPlayerName", "", {0, -400}, {900, 100}, 72);
  name->SetGradientPreset("Gold");

  GameObject* avatars = engine.CreateObject("StageAvatars");
  // The callback captures the label's pointer by value and passes it to the component that loads
  // the player.
  GameObject* player = AddStageAvatar(*avatars, "PlayerDCA", 0, *loader, [name](GameObject& g, Avatar& avatar) {
    LoadStageCharacter* load = g.AddComponent<LoadStageCharacter>();
    load->TextPlayerName = name;
    load->ListenTo(avatar);
  });
  // The last two numbers are skin index and hair style: this rival gets skin 6 and style 0,
  // "G8M_Hair_Texture"; the right one gets skin 2 and style 1, the afro.
  GameObject* left = AddStageAvatar(*avatars, "RivalLeft", -1.6f, *loader,
                                    [](GameObject& g, Avatar& avatar) { DressRival(g, avatar, 6, 0); });
  GameObject* right = AddStageAvatar(*avatars, "RivalRight", 1.6f, *loader,
                                     [](GameObject& g, Avatar& avatar) { DressRival(g, avatar, 2, 1); });

  GameObject* setterObject = engine.CreateObject("StageAnimatorSetter");
  StageAnimatorSetter* setter = setterObject->AddComponent<StageAnimatorSetter>();
  setter->DCA1 = player;
  setter->DCA2 = left;
  setter->DCA3 = right;
  // Its three avatars are assigned before it is switched off, so they are ready when the timeline
  // turns it on.
  setterObject->SetActive(false);

  GameObject* transition = AddTransitionPanels(engine);
  MiniGame* row = AddShowDownRow(engine, *stageCanvas);
  PoseShowDown* showDown = AddClosing(engine, *player);
  showDown->MiniGameObject = row;
  // Closes the loop between the two: showDown knows the row, and the row's end event calls back
  // into showDown, which is also named as the listener's owner.
  row->ShowDownEnded.AddListener(showDown, [showDown] { showDown->StartPoseDown(); });

  Timeline* timeline = loader->GetComponent<Timeline>();
  // Starts at 0 and stays active after the timeline ends, so the setter is on for the rest of the
  // scene.
  timeline->AddActivationTrack(setterObject, PostPlayback::Active).AddClip(0, kTimelineEnd);
  // This clip ends at kShowDownAt, where the next one begins, so the panel goes as PoseShowDown
  // comes on. Inactive keeps the panel hidden afterwards, while Active keeps PoseShowDown running
  // past the end.
  timeline->AddActivationTrack(transition, PostPlayback::Inactive).AddClip(kPanelFrom, kShowDownAt);
  timeline->AddActivationTrack(&showDown->gameObject(), PostPlayback::Active).AddClip(kShowDownAt, kTimelineEnd);
}

}  // namespace StageScene

}  // namespace torvaline
