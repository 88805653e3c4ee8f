// The posing rounds: the pose sequence, the hidden-move tiles, the move check, the allowance and
// the grade, and the pose on the player's avatar. Scoring and ranking are in StadiumScoring.cpp.
#include "career/StadiumMiniGame.h"

#include <algorithm>

#include "career/CompetitionDontDestroy.h"
#include "career/Opponent.h"
#include "career/SetAnimatorOpponent.h"
#include "career/Stadium.h"
#include "career/StadiumCompetitionInventory.h"
#include "career/UiSwitch.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "training/MoveElement.h"
#include "training/SetAnimator.h"

using platform::CanvasGroup;
namespace Debug = platform::Debug;
using platform::Ease;
namespace Format = platform::Format;
using platform::GameObject;
using platform::GestureManager;
using platform::RectTransform;
using platform::Text;

namespace torvaline {

using UiSwitch::SetOn;
using UiSwitch::SetText;
// ---------------------------------------------------------------- data

// A competition number and a pose ID name catalogue entries: the map keeps slot n of the
// competition inventory on competition n, and the competition screen lists poses by catalogue ID.
std::shared_ptr<const CompetitionObject> StadiumMiniGame::Competition() const {
  // Null until StartContest has handed over the inventory, and also when no competition is
  // carried; callers have to check.
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!carrier || !competitionInventory) return nullptr;
  return competitionInventory->database().GetItem(carrier->competitionNumber);
}

std::shared_ptr<const PoseObject> StadiumMiniGame::CurrentPose() const {
  return inventory ? inventory->database().GetItem(poseNum) : nullptr;
}

float StadiumMiniGame::PlaySpeed(float animSpeed) { return animSpeed > 0 ? animSpeed : 1.0f; }

StadiumMiniGame::Grade StadiumMiniGame::GradeOf(float share) const {
  return static_cast<Grade>(torvaline::GradeOf(share, {repWhenGood, repWhenLate}));
}

const char* StadiumMiniGame::GradeWord(int grade) {
  return grade >= kLate && grade <= kExcellent ? torvaline::GradeWord(static_cast<MoveGrade>(grade)) : "";
}

// ---------------------------------------------------------------- set-up

void StadiumMiniGame::StartContest(std::shared_ptr<PoseInventoryObject> poses,
                                   std::shared_ptr<CompetitionInventoryObject> competitions) {
  // Both inventories have to be in place before Competition() and SetMoves() below, which look
  // their records up through them.
  inventory = std::move(poses);
  competitionInventory = std::move(competitions);
  if (Opponent* o = Opponent1.get()) SetText(NameTextOpponent1, o->name);
  if (Opponent* o = Opponent2.get()) SetText(NameTextOpponent2, o->name);
  // The loop stops at the last round at the latest, so activeRoundNum stays a valid index; if that
  // round is empty too, SetMoves refuses it.
  if (auto c = Competition())  // an empty round has nothing to show
    while (activeRoundNum + 1 < static_cast<int>(c->Rounds.size()) &&
           c->Rounds[static_cast<size_t>(activeRoundNum)].Poses.empty())
      ++activeRoundNum;
  SetMoves();
}

// Despite the name this counts poses, over all rounds: rounds of 2, 3 and 2 poses give 7.
void StadiumMiniGame::SetAllMovesCount() {
  AllMovesCount = 0;
  if (auto c = Competition())
    for (const CompetitionRounds& r : c->Rounds) AllMovesCount += static_cast<int>(r.Poses.size());
}

void StadiumMiniGame::InitializeMoves() {
  Row.InitMoves(true);
  movesInitialized = true;
}

void StadiumMiniGame::SetMoves() {
  if (!StadiumObject) StadiumObject = GetComponent<Stadium>();
  SetAllMovesCount();
  // KiirMoveNum counts from zero, so after two finished poses out of seven the text reads "POSE
  // 3/7".
  SetText(PoseNumText, "POSE " + Format::Int(KiirMoveNum + 1) + "/" + Format::Int(AllMovesCount));
  auto c = Competition();
  const bool poseListed = c && activeRoundNum >= 0 && activeRoundNum < static_cast<int>(c->Rounds.size()) &&
                          activePoseNum >= 0 &&
                          activePoseNum < static_cast<int>(c->Rounds[static_cast<size_t>(activeRoundNum)].Poses.size());
  if (!poseListed) {
    // Only a competition without poses gets here: there is nothing to judge.
    Debug::LogError("StadiumMiniGame: the carried competition lists no pose to play; back to the map");
    if (Stadium* s = StadiumObject.get())
      if (StadiumCompetitionInventory* owner = s->StadiumCompetitionInventoryObject.get()) owner->BackToMap();
    return;
  }
  poseNum = c->Rounds[static_cast<size_t>(activeRoundNum)].Poses[static_cast<size_t>(activePoseNum)];
  if (!movesInitialized) {
    if (SetAnimator* anim = SetAnimatorObject.get()) anim->SetInMenu(false);
    InitializeMoves();
  }
  Row.Clear();
  // The grading state of the last pose is cleared before the tiles show; a stale flag or share
  // would grade a pose finished during the fade-in by the one before.
  allowanceStarted_ = false;
  repPercent = 0;
  auto pose = CurrentPose();
  if (pose)
    for (int m : pose->Huzasok) Row.AddPoseMove(m, true);  // a move without a tile is logged and left out
  moveCount = Row.Count();
  Row.HideTilesFrom(moveCount);
  if (moveCount == 0) {
    Debug::LogError("StadiumMiniGame: pose " + Format::Int(poseNum) + (pose ? " has no moves" : " is not in the pose inventory") +
                    "; skipped");
    // EndPose calls SetMoves again, so a direct call would nest once for each pose without moves
    // in a row. Waiting a frame lets this call return first.
    engine().NextFrame(this, [this] { EndPose(); });
    return;
  }
  SetOn(Panels, true);
  if (GameObject* panel = MovesPanel.get())
    RectTransform::Of(*panel).sizeDelta = MoveElement::StripSize(moveCount);
  SetPoseCamera();
  Stadium* stadium = StadiumObject.get();
  // Only the first pose of a round waits for the name; the others go straight to their tiles.
  if (!needToShowRoundName || !stadium) {
    ShowMoves();
    return;
  }
  const bool named = activeRoundNum < kRoundCount;
  SetText(stadium->WeightCategoryText, named ? roundNameArray[static_cast<size_t>(activeRoundNum)] : "");
  // The tiles wait for the name: a delay of 1 s and a run of 2 s put ShowMoves about 3 s after
  // this point.
  engine()
      .tweens()
      .Timer(kRoundNameSeconds)
      .SetDelay(kRoundNameDelay)
      .SetLink(this)
      .OnStart([this] {
        if (Stadium* s = StadiumObject.get())
          if (Text* t = s->WeightCategoryText.get()) t->gameObject().SetActive(true);
      })
      .OnComplete([this] {
        if (Stadium* s = StadiumObject.get()) {
          s->HideIntroTexts();
          s->ShowIndicators();
        }
        ShowMoves();
      });
  // Cleared as soon as the announcement is scheduled; EndPose sets it again when a new round
  // begins.
  needToShowRoundName = false;
}

void StadiumMiniGame::SetPoseCamera() {
  Stadium* stadium = StadiumObject ? StadiumObject.get() : GetComponent<Stadium>();
  if (!stadium || stadium->CamerasPose.empty()) return;
  for (const auto& cam : stadium->CamerasPose) SetOn(cam, false);
  const int pick = platform::Random::Range(0, static_cast<int>(stadium->CamerasPose.size()));
  SetOn(stadium->CamerasPose[static_cast<size_t>(pick)], true);
}

// ---------------------------------------------------------------- moves

void StadiumMiniGame::ShowMoves() {
  if (auto pose = CurrentPose()) SetText(PoseNameText, pose->PoseNameText);
  CanvasGroup* group = MovesPanel ? MovesPanel->GetComponent<CanvasGroup>() : nullptr;
  // Made transparent before the panel is switched on, so that the tiles do not flash at full
  // strength ahead of the fade.
  if (group) group->alpha = 0;
  SetOn(MovesObject, true);
  SetOn(MovesPanel, true);
  if (GestureManager* fingers = FingerScriptCanvas.get())
    if (!fingers->IsActiveAndEnabled()) fingers->SetEnabled(true);
  canSwipe = true;  // gestures count from the fade-in on
  // The order matters: StartRepTimer shortens oneRepTime for this pose, and the opponent timers
  // then read the shortened value.
  auto allowance = [this] {
    StartRepTimer(static_cast<float>(moveCount));
    StartOpponentTimer1(SetAnimatorOpponent1Object.get());
    StartOpponentTimer2(SetAnimatorOpponent2Object.get());
  };
  if (!group) {
    allowance();
    return;
  }
  // Kept so that HideMoves can complete the fade early when the player is faster than it.
  tweenShowMoves_ = platform::DOFade(*group, 1, kShowMovesSeconds).SetEase(Ease::Linear).OnComplete(allowance);
}

void StadiumMiniGame::StartRepTimer(float) {
  ShrinkAllowance({kFastPhaseFrom, kFastRepTimeMinus, kMinSecondsPerMove}, oneRepTime, onerepTimeMinus);  // the slow step holds for the contest
  repTime = repSeconds = oneRepTime * static_cast<float>(moveCount);
  TweenRepTimer.Kill();  // one allowance at a time
  if (!canSwipe) return;  // the pose was finished during the fade-in: graded already
  allowanceStarted_ = true;
  TweenRepTimer = engine()
                      .tweens()
                      .To(repTime, 0.0f, repTime,
                          [this](float v) {
                            repSeconds = v;
                            repPercent = 1 - repSeconds / repTime;
                          })
                      .SetLink(this);
}

void StadiumMiniGame::CheckMove(const std::string& moveName) {
  if (!canSwipe || !Row.IsExpected(moveName)) return;  // a wrong gesture changes nothing
  Row.MarkDone();
  if (Row.Done()) ShowPose();
}

// Runs once the last expected move is made: plays the pose, hides the tiles, schedules EndPose for
// the clip's end and scores. The points depend on activeRoundNum, so they have to be awarded
// before EndPose moves on.
void StadiumMiniGame::ShowPose() {
  const bool beforeAllowance = !allowanceStarted_;
  auto pose = CurrentPose();
  const float speed = PlaySpeed(pose ? pose->animSpeed : 1);
  SetAnimator* anim = SetAnimatorObject.get();
  if (anim && pose) {
    anim->SetNumber(pose->animNum);
    anim->SetPoseSpeed(speed);
  }
  HideMoves();  // completes a fade-in still running: the allowance and the opponents start now
  const float poseTime = anim && pose ? anim->GetAnimationTime(pose->animName, speed) : 0;
  poseShowing_ = true;
  CountDownToFinishPose(poseTime);
  const Grade grade = GradeOf(beforeAllowance ? 0 : repPercent);
  Debug::Log(GradeWord(grade));
  PontozasPlayer(grade);
  TweenRepTimer.Kill();
}

void StadiumMiniGame::HideMoves() {
  // Must be cleared before the fade is completed: completing it runs the allowance callback, where
  // StartRepTimer checks this flag to leave out the player's timer.
  canSwipe = false;
  if (tweenShowMoves_.IsActive()) tweenShowMoves_.Kill(true);
  if (CanvasGroup* group = MovesPanel ? MovesPanel->GetComponent<CanvasGroup>() : nullptr)
    platform::DOFade(*group, 0, kHideMovesSeconds);
}

void StadiumMiniGame::CountDownToFinishPose(float poseTime) {
  engine().tweens().Timer(poseTime).SetEase(Ease::Linear).SetLink(this).OnComplete([this] { EndPose(); });
}

// Advances to the next pose, the next round that has poses, or the end of the contest. Indices and
// needToShowRoundName are updated before SetMoves, which reads them. If the competition can no
// longer be found, both counts are 0 and the contest ends.
void StadiumMiniGame::EndPose() {
  poseShowing_ = false;
  if (SetAnimator* anim = SetAnimatorObject.get()) anim->SetNumber(0);
  auto c = Competition();
  const int rounds = c ? static_cast<int>(c->Rounds.size()) : 0;
  const int poses = activeRoundNum < rounds ? static_cast<int>(c->Rounds[static_cast<size_t>(activeRoundNum)].Poses.size()) : 0;
  // With three poses in the round, index 1 moves on to 2, while index 2 falls through to the
  // search for the next round.
  if (activePoseNum + 1 < poses) {
    ++activePoseNum;
    ++KiirMoveNum;
    SetMoves();
    return;
  }
  // The next round with a pose (an empty round has nothing to show).
  int next = activeRoundNum + 1;
  while (next < rounds && c->Rounds[static_cast<size_t>(next)].Poses.empty()) ++next;
  if (next < rounds) {
    activeRoundNum = next;
    needToShowRoundName = true;
    ++KiirMoveNum;
    activePoseNum = 0;
    SetMoves();
    return;
  }
  Debug::Log("END");
  ShowEdzesEndDarkBackground();
}

}  // namespace torvaline
