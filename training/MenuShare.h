#pragma once
// The pose screen ("Share"): a carousel of the stage poses, each unlocked once for diamonds and
// then practised in a memory game, and a screenshot shared to other apps.
//
// Practice: the pose's moves are shown as tiles on the move strip and must be repeated by gesture
// on the two screen halves, in order; wrong gestures are ignored, there is no time limit. When
// the last move is done the player's avatar performs the pose, a cheer shakes on the screen, and
// the next round lays the moves out again with one more trailing tile showing only its side (a
// hidden tile still expects its true move). A pose of N moves takes N + 1 rounds, the last with
// every tile hidden; then the screen fades back to the carousel. Practising stores nothing; an
// unlock is stored at once.
//
// Everything about a pose (name, moves, price, animation number, clip and speed) comes from the
// one catalogue item its inventory slot holds. A pose the game cannot play (no moves, a move
// outside 0 to 7, a speed of 0 or less) is refused with a log line; the content check keeps such
// poses out of the shipped catalogue.
#include <memory>
#include <string>
#include <vector>

#include "hub/HubScreen.h"
#include "platform/core/Math.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"
#include "training/MoveRow.h"
#include "training/SwipeHandler.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

namespace Purchase {
class Payment;
}

class menuShare : public HubScreen, public MoveGame {
 public:
  static constexpr const char* kTitle = "POSING";
  static constexpr const char* kShareFile = "Torvaline.png";
  static constexpr const char* kShareSubject = "Torvaline - Be the champion";
  // The shared picture's caption, over the pose: the game's title and the level.
  static constexpr const char* kShareTitle = "Torvaline";
  static constexpr platform::Vector2 kShareTitleAt{0, 400};
  static constexpr float kShareTitleSize = 110;
  static constexpr platform::Vector2 kShareLevelAt{0, 270};
  static constexpr float kShareLevelSize = 70;
  static constexpr float kOpenBlendSeconds = 1;
  static constexpr float kShowMovesSeconds = 0.5f;
  static constexpr float kHideMovesSeconds = 1;
  static constexpr float kDarkSeconds = 0.3f;
  static constexpr float kDarkActAbove = 0.8f;  // the moves go once the fade is this dark
  static constexpr float kCheerShakeSeconds = 1;
  static constexpr int kCheerShakes = 3;

  std::shared_ptr<const PoseDatabaseObject> _database;
  std::shared_ptr<PoseInventoryObject> _inventory;
  platform::Handle<platform::GameObject> Panels;       // the training panels
  platform::Handle<platform::GameObject> MovesObject;  // the moves area
  platform::Handle<platform::GameObject> MovesPanel;   // the tile strip, with an opacity group
  // The strip's tiles (MoveElements), the ten-move list with the two hidden-direction entries,
  // the tile backgrounds, the round's expected moves (ThisRoundMoveList) and the position of the
  // move expected next (activeMove).
  MoveRow Row;
  int moveCount = 0;  // moves of the pose
  int moveRound = 0;  // leading tiles that still show their direction; one fewer each round
  platform::Sequence TweenPoseTimer;  // the pose countdown while the avatar poses
  platform::Handle<platform::GameObject> ShareButton;
  platform::Handle<platform::Text> PoseNameText;
  int PoseNum = 0;  // the pose shown: its place among the inventory's slots
  bool canSwipe = false;
  platform::Handle<platform::GameObject> PoseSelectorObject;  // the carousel controls
  platform::Handle<platform::GameObject> ButtonStartPose, ButtonUnlockPose, ImageUnlockPose;
  platform::Handle<platform::Text> UnlockButtonText;
  platform::Handle<platform::Text> CoolText;  // the cheer; carries its text animation
  // Cheers by the rounds left (see SetCoolText).
  std::vector<std::string> Duma0{"POSE LEARNED!!!"};
  std::vector<std::string> Duma1{"LAST ONE!!!!!!!"};
  std::vector<std::string> Duma2{kNice, kWow, kGreat}, Duma3{kNice, kWow, kGreat}, Duma4{kNice, kWow, kGreat},
      Duma5{kNice, kWow, kGreat}, Duma6{kNice, kWow, kGreat};
  platform::Color colorMenuDarkBackGroundColor = platform::Color::Black();

  void Show() override;
  void OnDestroy() override;

  // Carousel controls.
  void NextPose();
  void PrevPose();
  void PoseTraining();
  void Unlock();
  void CanUnlockPose(Purchase::Payment& payment);
  void ShareScreenshot();
  void BackToMainMenu();
  // The training panels' back control, and the end of the last round.
  void BackFromPoseTraining();
  void CheckMove(const std::string& _moveName) override;

  // Steps.
  void SetPose();
  void ShowHud(bool _show);
  void InitializeMoves();
  void SetMoves();
  void ShowMoves();
  void ShowPose();
  void HideMoves();
  void CountDownToFinishPose(float _time);
  void SetCoolText();
  void DarkBackgroudIn();
  void DarkBackgroudOut();
  void TakeSSAndShare();

  // The pose shown and its slot; none when the inventory holds no linked slot at PoseNum.
  PoseInventorySlot* CurrentSlot() const;
  const PoseObject* CurrentPose() const;
  // Why the game cannot play this pose; "" when it can.
  static std::string PoseFault(const PoseObject& pose);
  // True while practice rounds run (from the start until the fade back to the carousel).
  bool InPractice() const { return practising_; }

  static platform::TemplateRef MakeTemplate();

 private:
  static constexpr const char* kNice = "NICE!!!!!!!!!!!";
  static constexpr const char* kWow = "WOOOOOOOW!!!!!!!!!!";
  static constexpr const char* kGreat = "GREAT!!!!!!!!!!!!!!!!!!!!!!!!!!";

  const std::vector<std::string>& CheersFor(int roundsLeft) const;
  void FadeStrip(float to, float seconds, bool linear);
  void ShareFinished(bool hudWasOn);
  // The title and level the shared picture carries, made for the capture and destroyed after it.
  platform::GameObject* AddShareCaption();
  // The switch on the hub's gesture component (the pose screen switches it on itself).
  static void GesturesOn();

  bool practising_ = false;
  bool leaving_ = false;  // the fade back to the carousel runs
  platform::Tween stripFade_, cheerShake_;
  platform::Handle<platform::Image> leaveOverlay_;  // this screen's own black fade
};

}  // namespace torvaline
