/*
 * Plays a talk as a small state machine: ShowTalking prepares it, SetCameraToSpeek switches the
 * view, and ShowConversation shows the step at ConversationState and moves the counter on. The
 * talk leaves by one of two ways: an ending step clears the overlay and bubble and fires its
 * event, or running past the last step leads to SetCameraToFreeFromDuma, which fades and moves
 * back. The hub is looked up again in the methods that use it, since the scene can change between
 * taps.
 */
#include "hub/Talking.h"

#include "hub/Character.h"
#include "hub/Communications.h"
#include "hub/HUDScript.h"
#include "hub/MenuController.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "progress/LoadSave.h"

using platform::Color;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::Ease;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::Vector3;

namespace torvaline {

namespace {
constexpr float kDarkAlpha = 160.0f / 255.0f;
constexpr float kDarkFadeSeconds = 0.01f;
constexpr float kCameraReturnSeconds = 0.5f;
constexpr float kBubbleStartScale = 0.8f;
constexpr float kBubbleBounceSeconds = 0.5f;

void SetActive(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}

// The HUD known to the save object comes first, the hub's own is the fallback, and null means
// there is none to hide.
HUDScript* Hud() {
  if (LoadSave* save = LoadSave::instance.get())
    if (HUDScript* hud = save->hudScript.get()) return hud;
  MenuController* hub = MenuController::Live();
  return hub ? hub->HudScriptObject.get() : nullptr;
}
}  // namespace

void Talking::ShowTalking(Character& c) {
  if (HUDScript* hud = Hud()) hud->gameObject().SetActive(false);
  character = &c;
  c.runningTalking = this;
  ConversationState = 0;
  SetActive(c.Bubble, false);
  // Without steps no tap could ever lead anywhere, so the character's screen opens directly.
  if (duma.empty()) {
    Debug::LogError("Talking: " + c.Name + " has a talk without steps; opening its screen");
    c.OpenScreen.Invoke(c);
    return;
  }
  Duma& first = duma.front();
  // Returns before any camera, overlay or bubble is touched, so nothing has to be undone.
  if (first.EndsTalk()) {
    first.FireFirst(c);
    return;
  }
  // A first step without a bubble and without an event shows a bubble like any other step.
  first.FireFirst(c);
  // The pose has to be taken before SetCameraToSpeek switches the cameras; the way back moves to
  // it.
  if (MenuController* hub = MenuController::Live())
    if (GameObject* free = hub->FreeLookCamera.get()) DefaultCamPos = CameraPose{free->Position(), free->Rotation()};
  SetCameraToSpeek();
}

void Talking::SetCameraToSpeek() {
  MenuController* hub = MenuController::Live();
  Character* c = character.get();
  if (!hub || !c) return;
  SetActive(hub->ShotVcamMainCam, false);
  if (Image* dark = c->DarkBackgroundImage.get()) {
    dark->color = Color{0, 0, 0, kDarkAlpha};
    dark->gameObject().SetActive(true);
  }
  SetActive(hub->FreeLookCamera, false);
  if (GameObject* cam = hub->ShotVcamTalking.get()) {
    // Without a marker the talk camera is still switched on, at the pose it last had.
    if (GameObject* marker = c->CommunicationCamPos.get()) {
      cam->SetPosition(marker->Position());
      cam->SetRotation(marker->Rotation());
    }
    cam->SetActive(true);
  }
  ShowConversation();
}

void Talking::ShowConversation() {
  Character* c = character.get();
  if (!c) return;
  // With three steps the states 0, 1 and 2 show a step, and the next call finds 3 and gives the
  // camera back.
  if (ConversationState < 0 || ConversationState >= static_cast<int>(duma.size())) {
    SetCameraToFreeFromDuma();
    return;
  }
  Duma& step = duma[static_cast<size_t>(ConversationState)];
  // Counted before the event fires: what it opens may start this talk again.
  ++ConversationState;
  if (step.EndsTalk()) {
    // Cleared before the event fires, so this tidying cannot disturb the screen that the event
    // opens.
    HideDarkBackgroundImage();
    HideBubble();
    step.FireFirst(*c);
    return;
  }
  ShowBubble(step.header, step.text);
  c->SetAnimNum(step.AnimNumber);
}

void Talking::ShowBubble(const std::string& header, const std::string& text) {
  MenuController* hub = MenuController::Live();
  Character* c = character.get();
  if (!hub || !c) return;
  // The panel is made for the first bubble and reused by later steps until HideBubble destroys it;
  // only its texts change.
  Communications* panel = Communication.get();
  if (!panel) {
    const auto& prefab = hub->communicationsPrefab;
    if (!prefab || !hub->MainCanvas) {
      Debug::LogError("Talking: no speech-bubble template or main canvas; " + c->Name + " cannot speak");
      return;
    }
    GameObject* g = engine().Instantiate(*prefab, hub->MainCanvas.get(), prefab->startsActive);
    g->localPosition = {};
    g->localScale = Vector3::One();
    g->SetActive(true);
    panel = g->GetComponent<Communications>();
    if (!panel) {
      Debug::LogError("Talking: the speech-bubble template has no bubble panel");
      // The new object is removed again, otherwise each further step would leave another useless
      // copy on the canvas.
      Destroy(g);
      return;
    }
    panel->CommunicationCharacter = c;
    panel->talkingNum = c->TalkingNum;
    panel->poseTalking = poseTalking;
    Communication = panel;
  }
  panel->SetTexts(header, text);
  if (GameObject* box = panel->Bubble.get()) {
    // Shrunk first so the bounce to 1 is seen on a reused panel as well.
    box->localScale = Vector3::One() * kBubbleStartScale;
    platform::DOScale(*box, 1.0f, kBubbleBounceSeconds).SetEase(Ease::OutBounce);
  }
}

void Talking::HideBubble() {
  if (Communications* panel = Communication.get()) Destroy(&panel->gameObject());
  // Emptied at once, so the next ShowBubble makes a new panel instead of writing to the destroyed
  // one.
  Communication = nullptr;
  if (MenuController* hub = MenuController::Live()) SetActive(hub->ShotVcamTalking, false);
}

void Talking::HideDarkBackgroundImage() {
  if (Character* c = character.get())
    if (Image* dark = c->DarkBackgroundImage.get()) dark->gameObject().SetActive(false);
}

// Runs in sequence: the overlay fades, then the camera moves home, then finish resets the talk.
// The later stages hang on completion callbacks, and the tweens are linked to this component so
// they do not outlive it.
void Talking::SetCameraToFreeFromDuma() {
  MenuController* hub = MenuController::Live();
  if (hub) SetActive(hub->ShotVcamTalking, false);
  HideBubble();
  if (hub) SetActive(hub->FreeLookCamera, true);

  auto finish = [this] {
    DefaultCamPos.reset();
    // Back at the first step, with the character's animation number set to 0.
    ConversationState = 0;
    if (Character* c = character.get()) c->SetAnimNum(0);
  };
  auto returnCamera = [this, finish] {
    HideDarkBackgroundImage();
    // Fetched again because this may run after the fade, when the hub seen at the start can be
    // gone.
    MenuController* live = MenuController::Live();
    GameObject* free = live ? live->FreeLookCamera.get() : nullptr;
    if (!free || !DefaultCamPos) {
      finish();
      return;
    }
    platform::DOMove(*free, DefaultCamPos->position, kCameraReturnSeconds).SetLink(this);
    // Move and turn take the same time, so finish hangs on the turn alone and runs once.
    platform::DORotate(*free, DefaultCamPos->rotation.EulerAngles(), kCameraReturnSeconds)
        .SetLink(this)
        .OnComplete(finish);
  };
  Character* c = character.get();
  Image* dark = c ? c->DarkBackgroundImage.get() : nullptr;
  // With no overlay to fade, the camera return starts right away.
  if (!dark) {
    returnCamera();
    return;
  }
  // The fade keeps a handle instead of the raw pointer, as the image may be destroyed before the
  // fade ends.
  Handle<Image> image(dark);
  engine()
      .tweens()
      .To([image] { return image ? image->color : Color{0, 0, 0, 0}; },
          [image](Color col) {
            if (Image* i = image.get()) i->color = col;
          },
          Color{0, 0, 0, 0}, kDarkFadeSeconds)
      .SetLink(this)
      .OnComplete(returnCamera);
}

}  // namespace torvaline
