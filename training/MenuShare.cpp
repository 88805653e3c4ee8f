#include "training/MenuShare.h"

#include <cmath>

#include "hub/HUDScript.h"
#include "hub/Hub.h"
#include "hub/Purchase.h"
#include "hub/Sounds.h"
#include "platform/avatar/FigureScene.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Share.h"
#include "platform/media/Animator.h"
#include "platform/media/ScreenCapture.h"
#include "platform/media/Timeline.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnimation.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/Widgets.h"
#include "progress/ContentCheck.h"
#include "progress/LoadSave.h"
#include "training/Move.h"
#include "training/MoveElement.h"
#include "training/SetAnimator.h"

using platform::Animator;
using platform::CanvasGroup;
namespace Debug = platform::Debug;
using platform::Ease;
using platform::GameObject;
using platform::GestureManager;
using platform::Handle;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::TextAnimation;
using platform::Timeline;
namespace Application = platform::Application;

namespace torvaline {

namespace {
// One cheer shake lasts kCheerShakeSeconds and is set to kCheerShakes loops, so the cheer shows
// for about 3 x 1 = 3 seconds.
constexpr float kCheerStrength = 10;
constexpr int kCheerVibrato = 10;
constexpr float kCheerRandomness = 180;

Hub* LiveHub() { return Hub::Live(); }

SetAnimator* Animation() {
  Hub* hub = LiveHub();
  return hub ? hub->SetAnimatorObject.get() : nullptr;
}

HUDScript* Hud() {
  if (LoadSave* save = LoadSave::instance.get())
    if (HUDScript* hud = save->hudScript.get()) return hud;
  Hub* hub = LiveHub();
  return hub ? hub->HudScriptObject.get() : nullptr;
}

void SetOn(const Handle<GameObject>& object, bool on) {
  if (GameObject* g = object.get()) g->SetActive(on);
}

int PlayerLevel() {
  LoadSave* save = LoadSave::instance.get();
  return save ? save->characterLevel : 0;
}
}  // namespace

// ---------------------------------------------------------------- opening and closing

void menuShare::Show() {
  Hub::SetBlendTime(kOpenBlendSeconds);
  Hub* hub = LiveHub();
  if (hub) {
    _database = hub->databasePose;
    _inventory = hub->inventoryPose;
  } else {
    Debug::LogError("menuShare: no hub; no poses to show");
  }
  Row.Clear();
  if (hub)
    if (Image* overlay = hub->ImageMenuDarkBackground.get()) platform::Destroy(&overlay->gameObject());
  SetPose();
  if (hub)
    if (GameObject* camera = hub->PoseCamera.get(); camera && !camera->ActiveSelf()) camera->SetActive(true);
}

void menuShare::OnDestroy() {
  // Leaving stops the practice where it stands; the gesture component stays on.
  canSwipe = false;
  TweenPoseTimer.Kill();
  if (Image* overlay = leaveOverlay_.get()) platform::Destroy(&overlay->gameObject());
  if (SetAnimator* animator = Animation()) {
    animator->SetNumber(0);
    animator->SetInMenu(false);
  }
  if (Hub* hub = LiveHub()) {
    Hub::SetBlendTime(0);
    if (GameObject* camera = hub->PoseCamera.get(); camera && camera->ActiveSelf()) camera->SetActive(false);
  }
}

// ---------------------------------------------------------------- the carousel

PoseInventorySlot* menuShare::CurrentSlot() const {
  if (!_inventory) return nullptr;
  auto slots = _inventory->LinkedSlots();
  // The range test comes before the cast to size_t, where a negative PoseNum would turn into a
  // huge index.
  if (PoseNum < 0 || PoseNum >= static_cast<int>(slots.size())) return nullptr;
  return slots[static_cast<size_t>(PoseNum)];
}

const PoseObject* menuShare::CurrentPose() const {
  PoseInventorySlot* slot = CurrentSlot();
  return slot ? slot->item.get() : nullptr;
}

std::string menuShare::PoseFault(const PoseObject& pose) {
  if (pose.Huzasok.empty()) return "it has no moves";
  if (static_cast<int>(pose.Huzasok.size()) > kMoveTiles)
    return std::to_string(pose.Huzasok.size()) + " moves do not fit the " + std::to_string(kMoveTiles) + " tiles";
  for (int m : pose.Huzasok)
    if (m < 0 || m >= MoveVocabulary::kPlayableMoves) return "move " + std::to_string(m) + " is not one of 0 to 7";
  // Written as !(speed > 0) so that NaN, for which the comparison is false, is refused too;
  // isfinite then catches infinity.
  if (!(pose.animSpeed > 0) || !std::isfinite(pose.animSpeed))
    return "its speed " + std::to_string(pose.animSpeed) + " is not above 0";
  return "";
}

// Besides redrawing, this sets moveRound back to the full number of moves, so a call in the middle
// of practice would begin the rounds anew.
void menuShare::SetPose() {
  const PoseInventorySlot* slot = CurrentSlot();
  const PoseObject* pose = CurrentPose();
  if (!pose) {
    Debug::LogError("menuShare: no pose at place " + std::to_string(PoseNum) + " of the pose inventory");
    for (auto* control : {&ButtonStartPose, &ButtonUnlockPose, &ImageUnlockPose}) SetOn(*control, false);
    ShowHud(true);
    return;
  }
  if (Text* name = PoseNameText.get()) name->text = pose->PoseNameText.empty() ? pose->PoseName : pose->PoseNameText;
  moveCount = moveRound = static_cast<int>(pose->Huzasok.size());
  if (SetAnimator* animator = Animation()) {
    animator->SetInMenu(true);
    animator->SetNumber(pose->animNum);
  }
  const bool owned = slot->owned;
  SetOn(ImageUnlockPose, !owned);
  SetOn(ButtonUnlockPose, !owned);
  SetOn(ButtonStartPose, owned);
  if (!owned)
    if (Text* caption = UnlockButtonText.get()) caption->text = "UNLOCK FOR " + std::to_string(pose->diamondPrice);
  ShowHud(true);
}

void menuShare::NextPose() {
  Sounds::Play(SoundType::Swish);
  const int count = _inventory ? static_cast<int>(_inventory->LinkedSlots().size()) : 0;
  // With 5 slots, 3 goes to 4 and 4 wraps to 0. An empty inventory or a PoseNum out of range also
  // gives 0.
  PoseNum = count > 0 && PoseNum >= 0 && PoseNum < count - 1 ? PoseNum + 1 : 0;
  SetPose();
}

void menuShare::PrevPose() {
  Sounds::Play(SoundType::Swish);
  const int count = _inventory ? static_cast<int>(_inventory->LinkedSlots().size()) : 0;
  // With 5 slots, 0 wraps to 4, and so does a PoseNum past the end. With no slots count - 1 is -1,
  // which the next line raises to 0.
  PoseNum = PoseNum > 0 && PoseNum < count ? PoseNum - 1 : count - 1;
  if (PoseNum < 0) PoseNum = 0;
  SetPose();
}

void menuShare::ShowHud(bool _show) {
  HUDScript* hud = Hud();
  if (!hud) return;
  if (_show)
    hud->ShowHUD(kTitle, true);
  else
    hud->gameObject().SetActive(false);
}

void menuShare::Unlock() {
  const PoseObject* pose = CurrentPose();
  if (!pose) return;
  Purchase::Offer(this, {Purchase::Currency::Diamonds, pose->diamondPrice}, "UNLOCK", "Want to unlock this pose?",
                  [this](Purchase::Payment& p) { CanUnlockPose(p); });
}

// Everything needed is checked before the first change, so a missing slot, inventory or record
// means no grant and no charge. The record is saved after the charge, and SetPose then swaps the
// unlock controls for the start button.
void menuShare::CanUnlockPose(Purchase::Payment& payment) {
  PoseInventorySlot* slot = CurrentSlot();
  LoadSave* save = LoadSave::instance.get();
  if (!slot || !_inventory || !save) {
    Debug::LogError("menuShare: no pose, pose inventory or record; nothing unlocked");
    return;
  }
  _inventory->AddItem(slot->item, true, 1);
  _inventory->Save();
  payment.Charge();
  save->SaveGame();
  SetPose();
}

void menuShare::BackToMainMenu() {
  if (Hub* hub = LiveHub()) hub->Open(Screen::Main);
}

// ---------------------------------------------------------------- practice

void menuShare::PoseTraining() {
  const PoseInventorySlot* slot = CurrentSlot();
  const PoseObject* pose = CurrentPose();
  // practising_ stays true until DarkBackgroudOut, so pressing the start button again does
  // nothing.
  if (!pose || !slot->owned || practising_) return;
  if (std::string fault = PoseFault(*pose); !fault.empty()) {
    Debug::LogError("menuShare: the pose \"" + pose->PoseName + "\" cannot be practised: " + fault);
    return;
  }
  Sounds::Play(SoundType::Swish);
  practising_ = true;
  SetOn(PoseSelectorObject, false);
  InitializeMoves();
  SetMoves();
  SetOn(Panels, true);
  if (GameObject* strip = MovesPanel.get()) RectTransform::Of(*strip).sizeDelta = MoveElement::StripSize(moveCount);
  if (SetAnimator* animator = Animation()) {
    animator->SetInMenu(false);
    animator->SetNumber(0);
  }
  ShowMoves();
}

void menuShare::InitializeMoves() { Row.InitMoves(true); }

// Tiles from index moveRound on are added as hidden. With 3 moves the first round has moveRound 3
// and hides none, the next has 2 and hides index 2, and the last has 0 and hides all three.
void menuShare::SetMoves() {
  Row.Clear();
  const PoseObject* pose = CurrentPose();
  if (pose)
    for (int i = 0; i < moveCount && i < static_cast<int>(pose->Huzasok.size()); ++i)
      Row.AddPoseMove(pose->Huzasok[static_cast<size_t>(i)], i >= moveRound);
  Row.HideTilesFrom(Row.Count());
}

void menuShare::FadeStrip(float to, float seconds, bool linear) {
  // A new fade replaces the running one: the strip never ends up where an older fade meant it.
  stripFade_.Kill();
  GameObject* strip = MovesPanel.get();
  CanvasGroup* group = strip ? strip->GetComponent<CanvasGroup>() : nullptr;
  if (!group) return;
  // The fade starts from the opposite end whatever the alpha was: for to = 1 it starts at 0, for
  // to = 0 at 1.
  group->alpha = 1 - to;
  stripFade_ = platform::DOFade(*group, to, seconds);
  if (linear) stripFade_.SetEase(Ease::Linear);
}

void menuShare::GesturesOn() {
  Hub* hub = LiveHub();
  GameObject* canvas = hub ? hub->MainCanvas.get() : nullptr;
  GestureManager* gestures = canvas ? canvas->GetComponent<GestureManager>() : nullptr;
  if (!gestures) {
    Debug::LogError("menuShare: the main canvas has no gesture component");
    return;
  }
  if (!gestures->IsActiveAndEnabled()) {
    canvas->SetActive(true);
    gestures->SetEnabled(true);
  }
}

void menuShare::ShowMoves() {
  ShowHud(false);
  SetOn(MovesObject, true);
  SetOn(MovesPanel, true);
  GesturesOn();
  // Gestures count from the start of the fade-in, so the player can begin while the strip is still
  // appearing.
  canSwipe = true;
  FadeStrip(1, kShowMovesSeconds, true);
}

// A wrong gesture leaves the row as it was, so progress is kept. The gesture that completes the
// row starts the pose, and ShowPose clears canSwipe through HideMoves, so further gestures are
// dropped until the next round.
void menuShare::CheckMove(const std::string& _moveName) {
  if (!canSwipe || !Row.IsExpected(_moveName)) return;
  Row.MarkDone();
  if (Row.Done()) ShowPose();
}

void menuShare::HideMoves() {
  canSwipe = false;
  FadeStrip(0, kHideMovesSeconds, false);
}

void menuShare::ShowPose() {
  const PoseObject* pose = CurrentPose();
  if (!pose) return;
  if (Hub* hub = LiveHub())
    if (GameObject* camera = hub->PoseCamera.get()) {
      if (Animator* a = camera->GetComponent<Animator>()) a->SetEnabled(true);
      if (Timeline* t = camera->GetComponent<Timeline>()) {
        t->SetEnabled(true);
        t->Play();
      }
    }
  if (SetAnimator* animator = Animation()) {
    animator->SetNumber(pose->animNum);
    animator->SetPoseSpeed(pose->animSpeed);
  }
  --moveRound;
  HideMoves();
  float poseTime = 0;
  if (SetAnimator* animator = Animation()) poseTime = animator->GetAnimationTime(pose->animName, pose->animSpeed);
  if (!std::isfinite(poseTime) || poseTime < 0) poseTime = 0;
  Debug::Log("POSETIME: " + std::to_string(poseTime));
  CountDownToFinishPose(poseTime);

  SetCoolText();
  if (Text* cheer = CoolText.get()) {
    GameObject& g = cheer->gameObject();
    cheerShake_.Kill();
    g.localPosition = {};
    g.SetActive(true);
    Handle<GameObject> shown(&g);
    cheerShake_ = platform::DOShakePosition(g, kCheerShakeSeconds, kCheerStrength, kCheerVibrato, kCheerRandomness, false, true)
                      .SetLoops(kCheerShakes)
                      .OnComplete([shown] {
                        if (GameObject* o = shown.get()) o->SetActive(false);
                      });
    if (TextAnimation* animation = g.GetComponent<TextAnimation>()) animation->PlayAnimation(0);
  }
}

// The tween from _time to 0 serves as a delay of _time seconds. At its end a moveRound below 0
// leaves practice; otherwise the row is laid out before ShowMoves reveals it.
void menuShare::CountDownToFinishPose(float _time) {
  TweenPoseTimer.Kill();
  auto& tweens = engine().tweens();
  TweenPoseTimer = tweens.Sequence()
                       .Append(tweens.To(_time, 0.0f, _time, nullptr).SetEase(Ease::Linear))
                       .SetLink(this)
                       .OnComplete([this] {
                         if (moveRound < 0) {
                           BackFromPoseTraining();
                           return;
                         }
                         SetMoves();
                         ShowMoves();
                         if (SetAnimator* animator = Animation()) animator->SetNumber(0);
                       });
}

// Takes moveRound as ShowPose has just lowered it, so a pose of 3 moves uses Duma3, Duma2, Duma1
// and Duma0 in turn. The default serves 3 and anything above 5.
const std::vector<std::string>& menuShare::CheersFor(int roundsLeft) const {
  switch (roundsLeft) {
    case -1: return Duma0;
    case 0: return Duma1;
    case 1: return Duma2;
    case 2: return Duma3;
    case 4: return Duma5;
    case 5: return Duma6;
    default: return Duma4;
  }
}

void menuShare::SetCoolText() {
  const std::vector<std::string>& cheers = CheersFor(moveRound);
  Text* cheer = CoolText.get();
  if (!cheer || cheers.empty()) return;
  cheer->text = cheers[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cheers.size())))];
}

// ---------------------------------------------------------------- back to the carousel

void menuShare::BackFromPoseTraining() {
  if (leaving_) return;  // one fade at a time: a second one would leave its black image behind
  leaving_ = true;
  canSwipe = false;
  // Back can be pressed while the avatar poses; a countdown left running would lay out a new round
  // during the fade.
  TweenPoseTimer.Kill();
  DarkBackgroudIn();
}

void menuShare::DarkBackgroudIn() {
  Hub* hub = LiveHub();
  GameObject* canvas = hub ? hub->HUDCanvas.get() : nullptr;
  GameObject* g = canvas && hub->ImageMenuDarkBackgroundPrefab
                      ? engine().Instantiate(*hub->ImageMenuDarkBackgroundPrefab, canvas)
                      : nullptr;
  Image* overlay = g ? g->GetComponent<Image>() : nullptr;
  if (!overlay) {
    Debug::LogError("menuShare: no black overlay to fade through; back to the carousel at once");
    SetOn(MovesObject, false);
    DarkBackgroudOut();
    return;
  }
  hub->ImageMenuDarkBackground = overlay;
  leaveOverlay_ = overlay;
  platform::Color clear = colorMenuDarkBackGroundColor;
  clear.a = 0;
  overlay->color = clear;
  g->SetActive(true);
  platform::DOFade(*overlay, 1, kDarkSeconds)
      .SetLink(this)
      .OnUpdate([this, own = leaveOverlay_] {
        Image* image = own.get();
        if (!image || image->color.a <= kDarkActAbove) return;
        Debug::Log("BackFromPoseTraining");
        SetOn(MovesObject, false);
        SetOn(MovesPanel, false);
        if (SetAnimator* animator = Animation()) animator->SetNumber(0);
      })
      .OnComplete([this] { DarkBackgroudOut(); });
}

void menuShare::DarkBackgroudOut() {
  practising_ = false;
  SetPose();
  SetOn(PoseSelectorObject, true);
  SetOn(Panels, false);
  Debug::Log("DARKOUT");
  Image* overlay = leaveOverlay_.get();
  if (!overlay) {
    leaving_ = false;
    return;
  }
  overlay->color.a = 1;
  // leaving_ is cleared when the image goes, so BackFromPoseTraining stays blocked through both
  // fades, 0.3 + 0.3 seconds.
  platform::DOFade(*overlay, 0, kDarkSeconds).SetLink(this).OnComplete([this, own = leaveOverlay_] {
    if (Image* image = own.get()) platform::Destroy(&image->gameObject());
    leaving_ = false;
  });
}

// ---------------------------------------------------------------- the screenshot

void menuShare::ShareScreenshot() { TakeSSAndShare(); }

void menuShare::TakeSSAndShare() {
  HUDScript* hud = Hud();
  const bool hudWasOn = hud && hud->gameObject().ActiveSelf();
  if (hud) hud->gameObject().SetActive(false);
  SetOn(ShareButton, false);
  // The picture is taken once this frame is over, without the HUD and the button, with the game's
  // title and the level over it.
  engine().EndOfFrame(this, [this, hudWasOn] {
    GameObject* caption = AddShareCaption();
    platform::Texture2D shot = platform::ScreenCapture::CaptureScreenshot(engine());
    platform::PaintShownFigures(engine(), shot);  // the athlete in his pose
    if (caption) {
      caption->SetActive(false);
      platform::Destroy(caption);
    }
    const std::filesystem::path file = Application::TemporaryCachePath() / kShareFile;
    if (shot.width() <= 0 || shot.height() <= 0) {
      Debug::LogError("menuShare: the screen could not be captured; nothing shared");
    } else if (!shot.WritePNG(file)) {
      Debug::LogError("menuShare: " + file.string() + " could not be written; nothing shared");
    } else {
      platform::Share().AddFile(file).SetSubject(kShareSubject).SetText("LEVEL " + std::to_string(PlayerLevel())).Open();
    }
    ShareFinished(hudWasOn);
  });
}

GameObject* menuShare::AddShareCaption() {
  Hub* hub = LiveHub();
  GameObject* canvas = hub ? hub->MainCanvas.get() : nullptr;
  if (!canvas) return nullptr;
  GameObject* caption = platform::Widgets::Panel(*canvas, "ShareCaption", {0, 0}, {1920, 1080});
  platform::Widgets::AddText(*caption, "ShareTitle", kShareTitle, kShareTitleAt, {1400, 140}, kShareTitleSize);
  platform::Widgets::AddText(*caption, "ShareLevel", "LEVEL " + std::to_string(PlayerLevel()), kShareLevelAt,
                             {800, 100}, kShareLevelSize);
  return caption;
}

void menuShare::ShareFinished(bool hudWasOn) {
  if (HUDScript* hud = Hud(); hud && hudWasOn) hud->gameObject().SetActive(true);
  SetOn(ShareButton, true);
}

}  // namespace torvaline
