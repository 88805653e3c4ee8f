#pragma once
// The repetition mini-game: the workout itself, and the intro stage's first pose show-down.
//
// A workout shows rows of tap and swipe moves on the moves panel; the player repeats each row move
// by move on the two screen halves within a countdown that shrinks from one repetition to the
// next. A finished row is rated by how far its (eased) countdown had run: LATE from 0.8, GOOD from
// 0.6, EXCELLENT below; it earns moves x the difficulty's XP per move for that rating x the
// workout's multiplier, the avatar lifts once, and the next row is drawn. Rows follow each other
// until the game time runs out; bonus tiles add game time or raise the multiplier for the rest of
// the workout. A wrong move costs nothing; a row still open at the end earns nothing.
//
// The hub starts a workout: it sets `workoutObject` and calls StartTraining (its start transition);
// at the end ExitMiniGame asks the hub for the end transition, whose switch calls EdzesEndScreen.
//
// Show-down (IsShowDown, the intro stage's copy): one row of six moves, no bonus tiles, no timers,
// nothing shown of the XP. The stage's scene builds the copy with Create(..., true), places a hint
// set (TutorialSwipesClass::MakeTemplate) under the canvas it names as MainCanvas, switches the
// scene's gesture component on and binds ShowDownEnded (to PoseShowDown.StartPoseDown); the
// stage's PoseShowDown, when switched on, calls
//   miniGame->StartTraining(3, 3, 0, {NutritionWorkoutSeletor{}});
// The row waits 1 s, fades in over 0.5 s, takes moves with the hints on, and once it is done fades
// out over 0.5 s; then ShowDownEnded is raised. The show-down needs no hub, no workout and no
// progress owner.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/TreeCache.h"
#include "platform/tween/Tween.h"
#include "progress/ItemObject.h"
#include "training/MoveElement.h"
#include "training/MoveRow.h"
#include "training/MoveRules.h"
#include "training/NutritionWorkoutSeletor.h"
#include "training/SwipeHandler.h"

namespace platform {
class AudioSource;
class Image;
class Text;
struct AudioClip;
struct Sprite;
}  // namespace platform

namespace torvaline {

class EdzesEndScreen;
class EdzesEndStatistics;
class MiniGameStartAnim;
class SetAnimator;
class TutorialSwipesClass;

// The workout's name for a repetition's grade (training/MoveRules.h).
using RepRating = MoveGrade;

class MiniGame : public platform::Component, public MoveGame {
 public:
  // Rating bands of the repetition countdown (share of it run when the last move is done).
  static constexpr float kRepWhenGood = 0.6f;
  static constexpr float kRepWhenLate = 0.8f;
  static constexpr GradeBands kBands{kRepWhenGood, kRepWhenLate};
  // Seconds per move never fall below this, so a countdown never reaches zero length.
  static constexpr float kMinSecondsPerMove = 0.3f;
  // The moves panel: width per tile plus a margin, and its height.
  static constexpr float kTileWidth = MoveElement::kStripTileWidth;
  static constexpr float kPanelMargin = MoveElement::kStripMargin;
  static constexpr float kPanelHeight = MoveElement::kStripHeight;
  static constexpr int kShowDownMoves = 6;
  // Game time each FatBurner or Energy slot adds to a workout (not on the intro stage).
  static constexpr float kSupplementSeconds = 5;
  // The countdown's colours below GOOD, from GOOD, from LATE; the rating words' colours.
  static constexpr platform::Color kGreen{0, 1, 0, 1};
  static constexpr platform::Color kBlue{0, 0, 1, 1};
  static constexpr platform::Color kRed{1, 0, 0, 1};
  static constexpr platform::Color kYellow{1, 0.92f, 0.016f, 1};
  // The countdown's sprite per band, so the band reads on screens that show no colour.
  static constexpr const char* kCountdownSprites[3] = {"Minigame/GFX/CountdownGreen", "Minigame/GFX/CountdownBlue",
                                                       "Minigame/GFX/CountdownRed"};
  static constexpr const char* kMoveClip = "SFX/Minigame/RepMove";

  // Configuration (scene data; Create fills it).
  platform::Handle<MiniGameStartAnim> miniGameStartAnimObject;
  bool IsShowDown = false;
  platform::Handle<platform::GameObject> MiniGameHud;
  platform::Handle<platform::GameObject> MovesPanel;  // a rectangle with an opacity group
  platform::Handle<SwipeHandler> Panel1, Panel2;
  platform::Handle<platform::Image> GlowImage;  // backdrop of the rating word
  platform::Handle<platform::Text> GlowText, GameTimeText, repXPText, AllXPText, XPMultiplierText, RepsText;
  MoveRow Row;  // the tiles of the moves panel (MoveElements), the vocabulary and the present row
  platform::Handle<platform::Image> TimerImage;  // the repetition countdown, filled 0 to 1
  platform::Handle<platform::GameObject> AllXP, Timer;
  platform::Handle<platform::GameObject> MainCanvas;  // where the hint set is found
  platform::Handle<platform::AudioSource> audioSource;
  std::shared_ptr<const platform::AudioClip> moveClip;
  std::shared_ptr<const WorkoutObject> workoutObject;  // set by the hub before StartTraining
  // The results panel and the XP split the end of a workout opens (scene data).
  platform::Handle<EdzesEndStatistics> EdzesEndStatisticsObject;
  platform::Handle<torvaline::EdzesEndScreen> edzesEndScreen;  // qualified: a method shares the name
  // Raised when the show-down's row has been done and faded out.
  platform::Event<> ShowDownEnded;

  // State (read by the results, the start animation and tests).
  int moveCount = 0;
  int workoutNumber = 0;
  int allXP = 0, repXP = 0;
  float gameSeconds = 0;
  bool gameTimerIsRun = false;
  int reps = 0;
  bool repTimerIsRun = false;  // moves are accepted
  float repSeconds = 0, repTime = 0, repPercent = 0;
  bool isMultiplierInRep = false;
  int XPMultiplier = 1;
  std::vector<int> workedMusclesArray;
  float AnimNormalizedTime = 0.5f;
  int allExcellentXP = 0, allGoodXP = 0, allLateXP = 0;
  int excellentReps = 0;
  std::vector<NutritionWorkoutSeletor> nutritionsInWorkoutSeletor;  // the workout's own copy
  platform::Tween TweenShowMoves, TweenHideMoves, TweenGameTimer, TweenRepTimer, TweenRepEndTimer;

  // Starts a workout (or the show-down). `_weight` is the difficulty index 0 to 6 (any other keeps
  // the XP per move of the last workout); the slots are the workout's own copy.
  void StartTraining(int _animNum, int _workoutNumber, int _weight,
                     std::vector<NutritionWorkoutSeletor> _nutritionsInWorkoutSeletor);
  void CheckMove(const std::string& _moveName) override;
  // Draws and shows the next row; also the start animation's hand-over.
  void SetSeria();
  // The game time has run out: the handlers go and the hub plays the end transition.
  void ExitMiniGame();
  // The end transition's switch: stops everything, takes the weights off, closes the play and
  // opens the results.
  void EdzesEndScreen();

  // The rating of a repetition finished with `repPercent` of its countdown run.
  static RepRating Rate(float repPercent);
  static const char* RatingWord(RepRating r);
  // XP per move {EXCELLENT, GOOD, LATE} of a difficulty; false for an index outside 0 to 6.
  static bool XpPerMove(int weight, int out[3]);

  float oneRepTime() const { return oneRepTime_; }
  float onerepTimeMinus() const { return onerepTimeMinus_; }
  float gameTime() const { return gameTime_; }
  int addedXP(RepRating r) const { return r == RepRating::Excellent ? addedXPExcellent_ : r == RepRating::Good ? addedXPGood_ : addedXPLate_; }

  // The mini-game's object with its on-screen display under `parent` (a canvas), switched off:
  // the moves panel with `tiles` tiles, the countdown, the texts, and the two halves' swipe
  // handlers; `mainCanvas` is where the hint set will be looked for.
  static MiniGame* Create(platform::GameObject& parent, platform::GameObject& mainCanvas, bool showDown,
                          int tiles);

 private:
  void SetWeightXP(int _weight);
  void ShowRow();
  void StartGameTimer(float seconds);
  void StartRepTimer();
  void RepStep(float seconds);
  void StartRepEndTimer();
  void PopRepXP();
  void HideRow();
  void ShowExpectedHint();
  void HideHints();
  TutorialSwipesClass* Hints() const;
  SetAnimator* AnimatorService() const;
  void ShowGameTime();
  void KillTimers();
  void OpenResults();

  // Tuning: the constructor's values are the ones in play.
  float gameTime_ = 30;
  float oneRepTime_ = 2.5f;
  float onerepTimeMinus_ = 0.11f;
  int addedXPExcellent_ = 10, addedXPGood_ = 5, addedXPLate_ = 2;
  int moveXPMultiplier_ = 1;
  int addTime_ = 0;
  float animTime_ = 2;
  int szorzo_ = 1;

  int shownSeconds_ = -1;  // the whole seconds the time text shows
  std::shared_ptr<const platform::Sprite> countdownSprites_[3];
  mutable platform::TreeCache<TutorialSwipesClass> hints_;  // asked every frame
  platform::Handle<platform::GameObject> workoutPlace_;  // the workout's play marker, found at the start  // loaded once: no lookup per frame
  int countdownBand_ = -1;
  platform::Tween popScale_, popFade_;
};

}  // namespace torvaline
