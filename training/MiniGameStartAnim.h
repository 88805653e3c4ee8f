#pragma once
// The start animation of the workouts that have one (the athlete getting into position): the
// mini-game hands its first row over to this component, which places the player at the workout's
// start marker, lets the avatar's "StartAnim" state play under the head camera, and when 0.9 of it
// has played fades the screen to black, draws the first row behind the black and fades back.
//
// The watch ends on the first frame whose state is not "StartAnim" (after a grace of two frames
// for the animator to take the new parameters). If it ends before the fade began (the state was
// never entered, or left before 0.9), the head camera goes off and the first row is drawn anyway:
// a workout never hangs before its first row.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Animator;
}

namespace torvaline {

class MiniGame;

class MiniGameStartAnim : public platform::Component {
 public:
  static constexpr const char* kStateName = "StartAnim";
  static constexpr float kFadeAt = 0.9f;  // normalised time of the state that starts the fade
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr int kEnterGraceFrames = 2;

  bool isStartAnim = false;          // the per-frame watch is on
  bool darkBackgroundCreate = true;  // the fade to black is still to come
  platform::Handle<platform::Animator> anim;  // the player's animator; taken at the first start when unset
  platform::Color colorMenuDarkBackGroundColor = platform::Color::Black();
  platform::Handle<platform::GameObject> HeadCamera;  // the avatar's head camera (scene data)
  platform::Handle<MiniGame> miniGame;                // the partner on the same object

  // Called by the mini-game's start, in a workout with a start animation.
  void StartEdzesAnim();
  void Update() override;

 private:
  void FadeToBlack();
  void FirstRow();
  void FadeBack(platform::Handle<platform::GameObject> image);
  int framesWaiting_ = 0;
  bool entered_ = false;
};

}  // namespace torvaline
