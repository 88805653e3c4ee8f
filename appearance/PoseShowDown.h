#pragma once
// The intro's first pose show-down and the stage's closing. Switched on (by the intro's
// timeline), it sends the player's avatar to its show-down stance and starts the stage's
// mini-game in show-down mode, which plays one row of six moves; the scene binds the mini-game's
// ShowDownEnded (the row done and hidden) to StartPoseDown. The closing strikes the final pose,
// fades the screen to black over 7 s and the logo in; 5 s after the black first passes 0.8,
// "Sziget" loads.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
}

namespace torvaline {

class MiniGame;

class PoseShowDown : public platform::Component {
 public:
  static constexpr const char* kNextScene = "Sziget";
  static constexpr float kBlackSeconds = 7;
  static constexpr float kLogoAt = 0.8f;  // the black's opacity that brings the logo's last fade
  static constexpr float kLogoSeconds = 5;
  // The show-down's start: animation number, workout number and difficulty (EASY) it passes.
  static constexpr int kShowDownAnimNum = 3;
  static constexpr int kShowDownWorkout = 3;
  static constexpr int kShowDownDifficulty = 0;

  platform::Handle<platform::GameObject> DCA1;  // the player's stage avatar
  platform::Handle<platform::Image> ImageBlack;
  platform::Handle<platform::Image> ImageLogo;
  float alpha = 0;  // the closing black's opacity
  bool isShowLogo = false;
  platform::Color color = platform::Color::Black();

  platform::Handle<MiniGame> MiniGameObject;  // the stage's mini-game, in show-down mode

  void OnEnable() override;
  // Called when the show-down's row has been done and its moves have been hidden.
  void StartPoseDown();
  void UpdateBlack();
  void ShowLogo();
  void SetScene();

 private:
  void SetAnimNumber(int animNumber);
};

}  // namespace torvaline
