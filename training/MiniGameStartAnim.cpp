#include "training/MiniGameStartAnim.h"

#include "hub/Hub.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "progress/LoadSave.h"
#include "training/MiniGame.h"
#include "training/SetAnimator.h"
#include "training/WorkoutPlaces.h"

using platform::Animator;
using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Handle;
using platform::Image;

namespace torvaline {

namespace {
const platform::AnimatorId kStartState{MiniGameStartAnim::kStateName};  // watched every frame

SetAnimator* Service() {
  Hub* hub = Hub::Live();
  return hub ? hub->SetAnimatorObject.get() : nullptr;
}
void SetSkip(bool v) {
  if (SetAnimator* s = Service()) s->SetStartAnimSkip(v);
}
}  // namespace

void MiniGameStartAnim::StartEdzesAnim() {
  MiniGame* game = miniGame.get();
  Hub* hub = Hub::Live();
  GameObject* player = hub ? hub->PlayerDCA.get() : nullptr;
  if (player && game && game->workoutObject)
    if (GameObject* place = FindWorkoutPlace(engine(), game->workoutObject->workoutStartPositionPrefab)) {
      player->SetPosition(place->Position());
      player->SetRotation(place->Rotation());
    }
  SetSkip(false);
  if (!anim)
    if (LoadSave* save = LoadSave::instance.get())
      if (platform::Avatar* avatar = save->avatar.get()) anim = avatar->gameObject().GetComponentInChildren<Animator>(true);
  isStartAnim = true;
  darkBackgroundCreate = true;
  framesWaiting_ = 0;
  entered_ = false;
  if (GameObject* cam = HeadCamera.get()) cam->SetActive(true);
}

void MiniGameStartAnim::Update() {
  if (!isStartAnim) return;
  Animator* a = anim.get();
  if (!a || !a->IsInState(kStartState)) {
    if (a && !entered_ && framesWaiting_ < kEnterGraceFrames) {
      ++framesWaiting_;  // the animator takes "AnimNum" and "StartAnimSkip" at its next update
      return;
    }
    isStartAnim = false;
    SetSkip(false);
    if (darkBackgroundCreate) {
      Debug::Log("MiniGameStartAnim: the start animation ended before its fade; the first row comes now");
      darkBackgroundCreate = false;
      FirstRow();
    }
    return;
  }
  entered_ = true;
  if (a->GetCurrentStateNormalizedTime() >= kFadeAt && darkBackgroundCreate) FadeToBlack();
}

void MiniGameStartAnim::FadeToBlack() {
  darkBackgroundCreate = false;
  Hub* hub = Hub::Live();
  GameObject* canvas = hub ? hub->HUDCanvas.get() : nullptr;
  if (!hub || !hub->ImageMenuDarkBackgroundPrefab || !canvas) {
    // No overlay to fade through: the first row comes after the same 0.3 s.
    engine().tweens().Timer(kFadeSeconds).SetLink(this).OnComplete([this] { FirstRow(); });
    return;
  }
  GameObject* g = engine().Instantiate(*hub->ImageMenuDarkBackgroundPrefab, canvas, false);
  Image* image = g->GetComponent<Image>();
  if (!image) image = g->AddComponent<Image>();
  hub->ImageMenuDarkBackground = image;
  Color c = colorMenuDarkBackGroundColor;
  c.a = 0;
  image->color = c;
  g->SetActive(true);
  Handle<Image> h(image);
  Color base = colorMenuDarkBackGroundColor;
  engine()
      .tweens()
      .To(0.0f, 1.0f, kFadeSeconds,
          [h, base](float a) {
            if (Image* i = h.get()) i->color = Color{base.r, base.g, base.b, a};
          })
      .SetLink(this)
      .OnComplete([this, g = Handle<GameObject>(g)] {
        FadeBack(g);
        FirstRow();
      });
}

void MiniGameStartAnim::FirstRow() {
  Debug::Log("MiniGameStartAnim: the first row");
  if (GameObject* cam = HeadCamera.get()) cam->SetActive(false);
  SetSkip(true);
  if (MiniGame* game = miniGame.get()) game->SetSeria();
}

void MiniGameStartAnim::FadeBack(Handle<GameObject> image) {
  Debug::Log("DARKOUT");
  Color base = colorMenuDarkBackGroundColor;
  engine()
      .tweens()
      .To(1.0f, 0.0f, kFadeSeconds,
          [image, base](float a) {
            Debug::Log("DARKOUT 0000");
            if (GameObject* g = image.get())
              if (Image* i = g->GetComponent<Image>()) i->color = Color{base.r, base.g, base.b, a};
          })
      .SetLink(this)
      .OnComplete([image] {
        // The overlay was instantiated for this one fade and is destroyed here; the next start
        // makes a new one.
        if (GameObject* g = image.get()) platform::Destroy(g);
      });
}

}  // namespace torvaline
