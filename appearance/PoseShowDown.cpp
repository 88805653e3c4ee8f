/*
 * Drives one stage sequence in two halves. OnEnable sets the waiting stance and starts the
 * mini-game; StartPoseDown, called from outside or at once when there is no game, runs a tween on
 * alpha. Each tween step goes through UpdateBlack, which calls ShowLogo once, and the end of that
 * logo step loads the next scene.
 */
#include "appearance/PoseShowDown.h"

#include "appearance/StageAnimator.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "training/MiniGame.h"

namespace torvaline {

namespace {
constexpr int kShowDownStance = 2;
constexpr int kClosingPose = 3;
}  // namespace

void PoseShowDown::SetAnimNumber(int animNumber) {
  platform::GameObject* dca = DCA1.get();
  StageAnimator* animator = dca ? dca->GetComponent<StageAnimator>() : nullptr;
  if (animator)
    animator->SetAnimNumber(animNumber);
  else
    platform::Debug::LogError("PoseShowDown: no player avatar to animate");
}

void PoseShowDown::OnEnable() {
  SetAnimNumber(kShowDownStance);
  color = platform::Color::Black();
  MiniGame* game = MiniGameObject.get();
  if (!game) {
    // Without its row the stage would wait for ever: the closing follows at once.
    platform::Debug::LogError("PoseShowDown: no show-down mini-game; the stage closes");
    StartPoseDown();
    return;
  }
  game->StartTraining(kShowDownAnimNum, kShowDownWorkout, kShowDownDifficulty, {NutritionWorkoutSeletor{}});
}

void PoseShowDown::StartPoseDown() {
  SetAnimNumber(kClosingPose);
  // SetLink ties the tween to this component, whose fields its callbacks use through the captured
  // this.
  engine()
      .tweens()
      .To([this] { return alpha; }, [this](float a) { alpha = a; }, 1.0f, kBlackSeconds)
      .SetLink(this)
      .OnUpdate([this] { UpdateBlack(); });
  if (platform::Image* logo = ImageLogo.get()) platform::DOFade(*logo, 1, kBlackSeconds);
}

void PoseShowDown::UpdateBlack() {
  if (platform::Image* black = ImageBlack.get()) black->color = platform::Color{color.r, color.g, color.b, alpha};
  // The flag lets one step through: alpha 0.79 does nothing, 0.81 starts the logo step, and later
  // steps find isShowLogo set.
  if (alpha > kLogoAt && !isShowLogo) ShowLogo();
}

void PoseShowDown::ShowLogo() {
  isShowLogo = true;
  platform::Image* logo = ImageLogo.get();
  // Without a logo a plain timer of the same length stands in, so the scene still loads.
  platform::Tween fade = logo ? platform::DOFade(*logo, 1, kLogoSeconds) : engine().tweens().Timer(kLogoSeconds).SetLink(this);
  fade.OnComplete([this] { SetScene(); });
}

void PoseShowDown::SetScene() { engine().LoadScene(kNextScene); }

}  // namespace torvaline
