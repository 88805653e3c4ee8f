#pragma once
// The contest: the posing rounds, their judging against two simulated opponents, and the ranking
// that hands over to the placing ceremony.
//
// Rounds and poses come from the carried competition's record (one to three rounds, each a list of
// pose IDs). Each pose shows one tile per move with its screen half but its direction hidden; the
// player repeats the moves on the two halves (a wrong gesture costs nothing) within an allowance
// that shrinks from pose to pose over the whole contest: 2.5 s per move, 0.11 s less before each
// pose, 0.01 s less once it is at most 0.7 s, never below 0.3 s. The allowance eases out
// quadratically; the pose is graded by the share of it used when the last move is made (LATE from
// 0.8, GOOD from 0.6, else EXCELLENT), plays on the player's avatar and earns points by the
// round's formula (CountPoints). The opponents act after a random share of the same allowance,
// which also decides their grade.
//
// Timing rules callers may rely on:
// - moves count from the start of the tiles' fade-in; the allowance starts when it completes. A
//   pose finished before its allowance started is graded with share 0 (EXCELLENT).
// - a new allowance stops the one before; there is no time-out: an allowance that runs out waits
//   for the player, whose pose then grades LATE.
// - before the ranking, every opponent timer still running is completed at once (scored, with
//   the round then current), so the shown points never contradict the placing.
// - ties rank opponent 1, then opponent 2, then the player.
//
// Scene data: put it on the stadium's contest object (with Stadium), bind Stadium's
// StadiumMiniGameObject to it, fill the handles below, place two StadiumSwipeHandlers (side
// "Left" and "Right") whose game is this component. The stadium calls StartContest once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/StadiumContest.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "progress/Inventory.h"
#include "training/MoveRow.h"
#include "training/MoveRules.h"
#include "training/SwipeHandler.h"

namespace platform {
class GestureManager;
class Image;
class Text;
}  // namespace platform

namespace torvaline {

class Opponent;
class SetAnimator;
class SetAnimatorOpponent;
class Stadium;
class StadiumTrophys;

class StadiumMiniGame : public StadiumContest, public MoveGame {
 public:
  // The grades as the round formulas index them (training/MoveRules.h).
  using Grade = int;
  static constexpr Grade kLate = static_cast<int>(MoveGrade::Late), kGood = static_cast<int>(MoveGrade::Good),
                         kExcellent = static_cast<int>(MoveGrade::Excellent);
  static constexpr int kRoundCount = 3;  // rounds with a name and a formula
  static constexpr float kStartRepTime = 2.5f;
  static constexpr float kRepTimeMinus = 0.11f;
  static constexpr float kFastPhaseFrom = 0.7f;  // at or below this the allowance shrinks slowly
  static constexpr float kFastRepTimeMinus = 0.01f;
  static constexpr float kMinSecondsPerMove = 0.3f;
  static constexpr float kRoundNameDelay = 1, kRoundNameSeconds = 2;
  static constexpr float kShowMovesSeconds = 0.5f, kHideMovesSeconds = 1;
  static constexpr float kCountUpSeconds = 3;
  // An opponent acts after allowance x r x kOpponentPace, r drawn from [0.5, 0.9].
  static constexpr float kOpponentMinShare = 0.5f, kOpponentMaxShare = 0.9f, kOpponentPace = 0.5f;
  static constexpr float kOpponentExcellentBelow = 0.6f, kOpponentGoodBelow = 0.8f;
  static constexpr float kCeremonyDelay = 3;
  static constexpr int kPlaceAnimations[3] = {701, 702, 703};  // "AnimNum" for places 1, 2, 3
  // The reference weight of weight classes 1 to 6.
  static constexpr std::array<int, 6> MaxBodyWeights = {65, 70, 80, 90, 100, 146};

  // ---- posing rounds (scene data unless marked as state)
  platform::Handle<platform::GestureManager> FingerScriptCanvas;
  platform::Handle<SetAnimator> SetAnimatorObject;
  platform::Handle<SetAnimatorOpponent> SetAnimatorOpponent1Object, SetAnimatorOpponent2Object;
  std::shared_ptr<PoseInventoryObject> inventory;                // state, from StartContest
  std::shared_ptr<CompetitionInventoryObject> competitionInventory;  // state, from StartContest
  int activeRoundNum = 0, activePoseNum = 0;
  int poseNum = 0;  // the current pose ID
  // The tiles (MoveElements, scene data), the ten moves (moveList), the current pose's moves
  // (ThisRoundMoveList) and the next expected one (activeMove).
  MoveRow Row;
  platform::Handle<platform::GameObject> Panels, MovesObject;
  platform::Handle<platform::GameObject> MovesPanel;  // a rectangle with a canvas group
  int moveCount = 0;
  bool movesInitialized = false;
  bool canSwipe = false;
  platform::Handle<platform::Text> PoseNameText, PoseNumText;
  bool needToShowRoundName = true;
  platform::Handle<Stadium> StadiumObject;
  std::array<std::string, kRoundCount> roundNameArray = {"Symmetry round", "Tones round", "Muscle round"};
  int AllMovesCount = 0;
  int KiirMoveNum = 0;  // poses finished
  float repSeconds = 0, repTime = 0, repPercent = 0;
  float oneRepTime = kStartRepTime;
  float onerepTimeMinus = kRepTimeMinus;
  float repWhenGood = 0.6f, repWhenLate = 0.8f;
  platform::Tween TweenRepTimer;

  // ---- scoring, opponents and ranking
  platform::Handle<Opponent> Opponent1, Opponent2;
  platform::Handle<platform::Text> PointsText, PointsTextOpponent1, PointsTextOpponent2;
  platform::Handle<platform::Text> NameTextOpponent1, NameTextOpponent2;  // the names over their points
  platform::Handle<platform::GameObject> CanvasTransform;
  platform::TemplateRef ImageMenuDarkBackgroundPrefab;
  platform::Handle<platform::Image> ImageMenuDarkBackground;  // state
  platform::Handle<StadiumTrophys> TrophysObject;
  int PosePoints = 0, AllPoints = 0;
  int PosePointsOpponent1 = 0, AllPointsOpponent1 = 0;
  int PosePointsOpponent2 = 0, AllPointsOpponent2 = 0;
  bool needToSetNull = true;  // the contest runs; false from the ranking on

  void StartContest(std::shared_ptr<PoseInventoryObject> poses,
                    std::shared_ptr<CompetitionInventoryObject> competitions) override;

  // Sets up the current pose: counter, tiles, camera, and the round's name at a round's start.
  void SetMoves();
  void CheckMove(const std::string& moveName) override;
  void ShowMoves();
  void ShowPose();
  void HideMoves();
  void CountDownToFinishPose(float poseTime);
  // Starts the current pose's allowance (the argument is unused: the pose's moveCount counts).
  void StartRepTimer(float moveCountUnused);
  void SetPoseCamera();
  void SetAllMovesCount();
  void InitializeMoves();

  // The grade of a pose finished with `share` of its allowance used.
  Grade GradeOf(float share) const;
  static const char* GradeWord(int grade);
  // A pose's animation speed as played and timed: 0 or less counts as 1.
  static float PlaySpeed(float animSpeed);

  // Points of one pose for one contestant, in single precision, halves to even. An unknown
  // category scores no symmetry, an unknown round or grade nothing; a weight class outside 1 to 6
  // scores nothing (logged).
  static int CountPoints(int category, int weightClass, int round, int grade, float bodyWeight,
                         float upperbodySymmetry, float fullbodySymmetry, float fatpercent);
  // The same in the carried category and weight class and the current round.
  int CountPointsByCategory(int grade, float bodyWeight, float upperbodySymmetry, float fullbodySymmetry,
                            float fatpercent);
  void PontozasPlayer(int grade);
  void PontozasOpponent1(int grade);
  void PontozasOpponent2(int grade);
  void StartOpponentTimer1(SetAnimatorOpponent* service);
  void StartOpponentTimer2(SetAnimatorOpponent* service);
  void CountDownToFinishPoseOpponent(float poseTime, SetAnimatorOpponent* service);
  void ShowEdzesEndDarkBackground();
  void HideEdzesEndDarkBackground();
  void SetEdzesEndAnimators();
  void SetOpponentAnimator(SetAnimatorOpponent* service, int place);

  // Places {opponent 1, opponent 2, player} for three totals: ties rank opponent 1, then opponent
  // 2, then the player.
  static std::array<int, 3> Places(int opponent1, int opponent2, int player);
  // The opponent grade a share r draws: EXCELLENT below 0.6, GOOD below 0.8, else LATE.
  static Grade OpponentGrade(float r);

  bool ContestOver() const { return !needToSetNull; }
  bool PoseShowing() const { return poseShowing_; }
  int PlayerPlace() const { return playerPlace_; }
  // The current pose's record, or none.
  std::shared_ptr<const PoseObject> CurrentPose() const;

 private:
  struct CountUp {
    platform::Tween tween;
    float shown = 0;
  };
  struct Contestant {
    int* posePoints;
    int* allPoints;
    platform::Handle<platform::Text>* text;
    CountUp* countUp;
  };
  std::shared_ptr<const CompetitionObject> Competition() const;
  void Award(const Contestant& c, int grade, float bodyWeight, float upper, float full, float fat);
  void StartOpponentTimer(int which, SetAnimatorOpponent* service);
  void CompleteOpponentTimers();
  void EndPose();

  CountUp playerCount_, opponent1Count_, opponent2Count_;
  std::vector<platform::Tween> opponentTimers_;  // pending simulated poses
  platform::Tween tweenShowMoves_;
  bool allowanceStarted_ = false;  // the current pose's allowance has started
  bool poseShowing_ = false;       // the current pose's clip is playing
  bool ending_ = false;
  int playerPlace_ = 0;
};

}  // namespace torvaline
