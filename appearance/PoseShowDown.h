#pragma once
// The intro's first pose show-down and the stage's closing. Switched on (by the intro's
// timeline), it sends the player's avatar to its show-down stance and raises StartShowDownRow;
// the scene binds that to the show-down mini-game, which plays one row of six moves and, once
// the row is done and hidden, calls StartPoseDown. The closing strikes the final pose, fades the
// screen to black over 7 s and the logo in; 5 s after the black first passes 0.8, "Sziget" loads.
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
}

namespace torvaline {

class PoseShowDown : public platform::Component {
 public:
  static constexpr const char* kNextScene = "Sziget";
  static constexpr float kBlackSeconds = 7;
  static constexpr float kLogoAt = 0.8f;  // the black's opacity that brings the logo's last fade
  static constexpr float kLogoSeconds = 5;

  platform::Handle<platform::GameObject> DCA1;  // the player's stage avatar
  platform::Handle<platform::Image> ImageBlack;
  platform::Handle<platform::Image> ImageLogo;
  float alpha = 0;  // the closing black's opacity
  bool isShowLogo = false;
  platform::Color color = platform::Color::Black();

  // The show-down's row: the show-down mini-game's start, StartTraining(3, 3, 0, one empty slot).
  platform::Event<> StartShowDownRow;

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
