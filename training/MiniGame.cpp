#include "training/MiniGame.h"

#include <algorithm>

#include "appearance/AVMountObject.h"
#include "hub/Hub.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/Animator.h"
#include "platform/media/Audio.h"
#include "platform/media/Timeline.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TransformTweens.h"
#include "platform/store/Settings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "progress/SettingKeys.h"
#include "training/EdzesEndStatistics.h"
#include "training/HandleController.h"
#include "training/MiniGameStartAnim.h"
#include "training/MoveElement.h"
#include "training/SetAnimator.h"
#include "training/TutorialSwipesClass.h"
#include "training/WorkoutPlaces.h"

using platform::CanvasGroup;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
namespace Format = platform::Format;
namespace Mathf = platform::Mathf;
namespace Random = platform::Random;

namespace torvaline {

namespace {
// XP per move by difficulty index (EASY to MR OLYMPIA) for EXCELLENT, GOOD and LATE.
constexpr int kXpTable[7][3] = {{3, 2, 1}, {5, 3, 2}, {7, 4, 3}, {10, 5, 3}, {14, 7, 4}, {18, 10, 5}, {25, 15, 10}};
constexpr float kFirstOneRepTime = 2;
constexpr float kFastPhaseFrom = 0.7f;  // seconds per move from which the decrement is 0.01
constexpr float kFastDecrement = 0.01f;
constexpr AllowanceSchedule kAllowance{kFastPhaseFrom, kFastDecrement, MiniGame::kMinSecondsPerMove};
constexpr float kStartNormalizedTime = 0.5f;
// The lift ends here, having started from wherever the countdown left the pose, between 0.5 and
// 0.4.
constexpr float kLiftBottom = -0.5f;
constexpr float kCountdownLift = 0.1f;  // how far the countdown bends the lift's pose
constexpr float kFirstRowWait = 1;
constexpr float kRowFadeSeconds = 0.5f;
constexpr float kPopScale = 4;
constexpr float kPopSeconds = 1;
// Bonus draws: a tile becomes a bonus with 1 chance in 5; half multipliers, half time tiles of 3 to 5 s.
constexpr int kBonusDraw = 5;
// Both ends can be drawn: the upper one is passed to Random::Range as kMaxAddTime + 1.
constexpr int kMinAddTime = 3, kMaxAddTime = 5;

GameObject* Obj(const platform::Handle<GameObject>& h) { return h.get(); }
void SetOn(const platform::Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}
void SetText(const platform::Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}
void SetTextOn(const platform::Handle<Text>& h, bool on) {
  if (Text* t = h.get()) t->gameObject().SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- rules

RepRating MiniGame::Rate(float repPercent) { return GradeOf(repPercent, kBands); }

const char* MiniGame::RatingWord(RepRating r) { return GradeWord(r); }

bool MiniGame::XpPerMove(int weight, int out[3]) {
  // On a bad index `out` is left untouched, so a caller must check the result before reading it.
  if (weight < 0 || weight > 6) return false;
  std::copy(std::begin(kXpTable[weight]), std::end(kXpTable[weight]), out);
  return true;
}

void MiniGame::SetWeightXP(int _weight) {
  Debug::Log("MiniGame; _weight: " + std::to_string(_weight));
  int xp[3];
  if (!XpPerMove(_weight, xp)) return;  // keeps the last workout's values
  addedXPExcellent_ = xp[0];
  addedXPGood_ = xp[1];
  addedXPLate_ = xp[2];
}

// ---------------------------------------------------------------- start

void MiniGame::StartTraining(int _animNum, int _workoutNumber, int _weight,
                             std::vector<NutritionWorkoutSeletor> _nutritionsInWorkoutSeletor) {
  KillTimers();
  if (workoutObject) {
    szorzo_ = workoutObject->szorzo;
    gameTime_ = workoutObject->gameTime;
    animTime_ = workoutObject->animTime;
    workedMusclesArray = workoutObject->workedMuscles;
  }
  workoutPlace_ = IsShowDown || !workoutObject ? nullptr
                                              : FindWorkoutPlace(engine(), workoutObject->workoutPositionPrefab);
  gameSeconds = gameTime_;
  shownSeconds_ = -1;
  ShowGameTime();
  nutritionsInWorkoutSeletor = std::move(_nutritionsInWorkoutSeletor);
  SetWeightXP(_weight);
  if (engine().ActiveScene() != "Stage")
    for (const auto& slot : nutritionsInWorkoutSeletor)
      if (slot.nutritionNumber == kFatBurner || slot.nutritionNumber == kEnergy) gameTime_ += kSupplementSeconds;

  allXP = reps = excellentReps = allExcellentXP = allGoodXP = allLateXP = 0;
  SetText(AllXPText, "0");
  SetText(RepsText, "0");
  oneRepTime_ = kFirstOneRepTime;
  XPMultiplier = 1;
  SetTextOn(XPMultiplierText, false);
  workoutNumber = _workoutNumber;
  SetTextOn(repXPText, false);
  gameTimerIsRun = false;
  // A row left open by the last workout must not take moves before this one's first row shows.
  repTimerIsRun = false;

  SetAnimator* anim = AnimatorService();
  if (IsShowDown) {
    SetOn(AllXP, false);
    SetOn(Timer, false);
    moveCount = kShowDownMoves;
  } else {
    SetOn(MovesPanel, false);
    SetOn(MiniGameHud, false);
    SetOn(Timer, false);
    moveCount = szorzo_ * static_cast<int>(workedMusclesArray.size());
    if (anim) {
      anim->SetNumber(_animNum);
      anim->SetNormalizedTime(kStartNormalizedTime);
    }
  }
  const int tiles = Row.TileCount();
  if (tiles == 0) Debug::LogError("MiniGame: the moves panel has no tiles");
  int kept = Mathf::Clamp(moveCount, 1, std::max(tiles, 1));
  if (kept != moveCount)
    Debug::LogError("MiniGame: " + std::to_string(moveCount) + " moves a row do not fit the " + std::to_string(tiles) +
                    " tiles; the rows have " + std::to_string(kept));
  moveCount = kept;
  if (GameObject* panel = Obj(MovesPanel))
    RectTransform::Of(*panel).sizeDelta = {static_cast<float>(moveCount) * kTileWidth + kPanelMargin, kPanelHeight};

  if (platform::AudioSource* a = audioSource.get())
    a->volume = Read(engine().settings(), SettingKeys::kSound) != 0 ? 1.0f : 0.0f;
  Row.InitMoves(false);
  for (int band = 0; band < 3; ++band)
    if (!countdownSprites_[band]) countdownSprites_[band] = platform::Sprite::Named(kCountdownSprites[band]);
  for (SwipeHandler* h : {Panel1.get(), Panel2.get()})
    if (h) h->AddGestures();
  Row.Clear();
  gameObject().SetActive(true);

  MiniGameStartAnim* startAnim = miniGameStartAnimObject.get();
  if (!IsShowDown && workoutObject && workoutObject->HaveStartAnimation && startAnim)
    startAnim->StartEdzesAnim();
  else
    SetSeria();
}

// ---------------------------------------------------------------- rows

void MiniGame::SetSeria() {
  if (!IsShowDown) {
    SetOn(MiniGameHud, true);
    Hub* hub = Hub::Live();
    GameObject* player = hub ? hub->PlayerDCA.get() : nullptr;
    if (GameObject* place = workoutPlace_.get(); player && place) {
      player->SetPosition(place->Position());
      player->SetRotation(place->Rotation());
    }
  }
  if (Image* glow = GlowImage.get()) glow->gameObject().SetActive(false);
  isMultiplierInRep = false;
  repTimerIsRun = false;
  Row.Clear();
  for (int k = 0; k < Row.TileCount(); ++k) {
    if (k >= moveCount) {
      if (MoveElement* tile = Row.Tile(k)) tile->HideMove();
      continue;
    }
    addTime_ = 0;
    moveXPMultiplier_ = 1;
    int m = Random::Range(0, MoveVocabulary::kPlayableMoves);
    if (!isMultiplierInRep && !IsShowDown && Random::Range(0, kBonusDraw) == 1) {
      int kind = Random::Range(0, 2);
      if (kind == 1 && XPMultiplier >= 1) {
        moveXPMultiplier_ = XPMultiplier + 1;
        isMultiplierInRep = true;
      } else if (kind == 0 && gameSeconds > 0) {
        addTime_ = Random::Range(kMinAddTime, kMaxAddTime + 1);
        Debug::Log("addtime: " + std::to_string(addTime_));
        isMultiplierInRep = true;
      }
    }
    Row.AddWorkoutMove(m, addTime_, moveXPMultiplier_);
    Row.SetActive(k, k == 0);
  }
  ShowRow();
}

void MiniGame::ShowRow() {
  // A show-down never runs RepStep, so this zero is also the value its row is rated with.
  repPercent = 0;
  if (Image* timer = TimerImage.get()) timer->SetFillAmount(0);
  GameObject* panel = Obj(MovesPanel);
  CanvasGroup* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
  if (group) group->alpha = 0;
  if (panel) {
    // HideRow leaves the panel at twice its size and fully transparent, so scale and opacity are
    // both reset before it is shown.
    panel->localScale = platform::Vector3::One();
    panel->SetActive(true);
  }
  // The fade holds a handle, not the raw pointer, and so does nothing if the panel is destroyed
  // while it runs.
  platform::Handle<CanvasGroup> g(group);
  // The first row appears after 1 s of waiting and 0.5 s of fading; later rows just fade. The game
  // clock starts at the end of the first fade, so neither delay costs the player game time. A
  // show-down accepts moves with no clock at all.
  TweenShowMoves = engine()
                       .tweens()
                       .To(0.0f, 1.0f, kRowFadeSeconds,
                           [g](float a) {
                             if (CanvasGroup* c = g.get()) c->alpha = a;
                           })
                       .SetDelay(gameTimerIsRun ? 0.0f : kFirstRowWait)
                       .SetLink(this)
                       .OnComplete([this] {
                         if (IsShowDown) {
                           repTimerIsRun = true;
                           ShowExpectedHint();
                           return;
                         }
                         if (!gameTimerIsRun) StartGameTimer(gameTime_);
                         StartRepTimer();
                       });
}

// ---------------------------------------------------------------- timers

void MiniGame::ShowGameTime() {
  // Rounds to the nearest second, so 29.6 reads 30 and the text already reads 0 with 0.4 s left.
  int whole = Mathf::RoundToInt(gameSeconds);
  if (whole == shownSeconds_) return;  // rewritten only when the whole seconds change
  shownSeconds_ = whole;
  SetText(GameTimeText, Format::Int(whole));
}

void MiniGame::StartGameTimer(float seconds) {
  gameTimerIsRun = true;
  gameSeconds = seconds;
  ShowGameTime();
  // The value runs from `seconds` to 0 in `seconds` seconds; with linear easing gameSeconds is
  // then the true time left, which CheckMove relies on when it adds bonus time.
  TweenGameTimer = engine()
                       .tweens()
                       .To(seconds, 0.0f, seconds,
                           [this](float v) {
                             gameSeconds = v;
                             ShowGameTime();
                           })
                       .SetEase(Ease::Linear)
                       .SetLink(this)
                       .OnComplete([this] {
                         Debug::Log("TweenGameTimer - OVER");
                         ExitMiniGame();
                       });
}

void MiniGame::StartRepTimer() {
  repTimerIsRun = true;
  ShrinkAllowance(kAllowance, oneRepTime_, onerepTimeMinus_);  // the slow step holds for the rest of the hub visit
  repTime = repSeconds = oneRepTime_ * static_cast<float>(moveCount);
  countdownBand_ = -1;
  RepStep(repTime);
  TweenRepTimer = engine().tweens().To(repTime, 0.0f, repTime, [this](float v) { RepStep(v); }).SetLink(this);
  ShowExpectedHint();
}

void MiniGame::RepStep(float seconds) {
  repSeconds = seconds;
  repPercent = repTime > 0 ? 1 - repSeconds / repTime : 1;
  AnimNormalizedTime = kStartNormalizedTime - kCountdownLift * repPercent;
  if (SetAnimator* anim = AnimatorService()) anim->SetNormalizedTime(AnimNormalizedTime);
  Image* timer = TimerImage.get();
  if (!timer) return;
  timer->SetFillAmount(repPercent);
  const RepRating r = Rate(repPercent);
  const int band = r == RepRating::Excellent ? 0 : r == RepRating::Good ? 1 : 2;  // kCountdownSprites' order
  if (band == countdownBand_) return;
  countdownBand_ = band;
  timer->color = band == 0 ? kGreen : band == 1 ? kBlue : kRed;
  if (!countdownSprites_[band]) countdownSprites_[band] = platform::Sprite::Named(kCountdownSprites[band]);
  timer->SetSprite(countdownSprites_[band]);
}

// ---------------------------------------------------------------- moves

void MiniGame::CheckMove(const std::string& _moveName) {
  // The hint goes away on any move, even one that is then ignored. In a workout a wrong move
  // brings it back; in a show-down it stays away until the right move is made.
  HideHints();
  if (!repTimerIsRun) return;  // between rows, during a fade-in, after the last move
  if (!Row.IsExpected(_moveName)) {
    if (!IsShowDown) ShowExpectedHint();  // a wrong move costs nothing
    return;
  }
  MoveElement* tile = Row.MarkDone();
  if (tile && tile->AddTime > 0) {
    // The old clock must stop before the new one starts, or it would still end the workout at the
    // old time. With 12.4 s left, a tile of 4 restarts the clock at 16.4 s.
    TweenGameTimer.Kill();
    StartGameTimer(gameSeconds + static_cast<float>(tile->AddTime));
    Debug::Log("AAAAAAADDDTIME: " + std::to_string(tile->AddTime));
  }
  if (tile && tile->XPMultiplier > 1) {
    // Set as soon as the tile is done, so the row that holds the tile already earns the higher
    // multiplier.
    XPMultiplier = tile->XPMultiplier;
    SetText(XPMultiplierText, "x" + std::to_string(XPMultiplier));
    SetTextOn(XPMultiplierText, true);
  }
  if (platform::AudioSource* a = audioSource.get(); a && moveClip) a->PlayOneShot(moveClip);
  if (Row.Done()) {
    StartRepEndTimer();
    return;
  }
  Row.SetActive(Row.active, true);
  ShowExpectedHint();
}

void MiniGame::StartRepEndTimer() {
  // repPercent has to be read before the next row is shown, since ShowRow sets it back to 0.
  RepRating r = Rate(repPercent);
  Color color = r == RepRating::Late ? kYellow : r == RepRating::Good ? kBlue : kGreen;
  // Six moves rated GOOD at difficulty 1 (3 XP each) with a multiplier of 2 earn 6 x 3 x 2 = 36. A
  // show-down goes through the same sum, always as EXCELLENT, but its result is kept off the
  // screen.
  repXP = moveCount * addedXP(r) * XPMultiplier;
  switch (r) {
    case RepRating::Late: allLateXP += repXP; break;
    case RepRating::Good: allGoodXP += repXP; break;
    case RepRating::Excellent:
      allExcellentXP += repXP;
      ++excellentReps;
      break;
  }
  SetText(repXPText, " + " + std::to_string(repXP) + " XP");
  if (Text* t = repXPText.get()) t->color = color;
  if (Text* t = GlowText.get()) {
    t->text = RatingWord(r);
    t->color = color;
  }
  if (IsShowDown) {
    SetTextOn(repXPText, false);
    if (Image* glow = GlowImage.get()) glow->gameObject().SetActive(false);
  } else {
    PopRepXP();
    if (Image* glow = GlowImage.get()) glow->gameObject().SetActive(true);
    SetTextOn(GlowText, true);
  }
  allXP += repXP;
  ++reps;
  SetText(AllXPText, std::to_string(allXP));
  SetText(RepsText, std::to_string(reps));
  // The countdown must stop before the lift starts, because both write AnimNormalizedTime and the
  // pose would jump between them.
  TweenRepTimer.Kill();
  repTimerIsRun = false;
  if (IsShowDown) {
    HideRow();
    return;
  }
  // The lift: the pose runs down to the bottom of the move, then the next row comes.
  TweenRepEndTimer = engine()
                         .tweens()
                         .To([this] { return AnimNormalizedTime; },
                             [this](float v) {
                               AnimNormalizedTime = v;
                               if (SetAnimator* anim = AnimatorService()) anim->SetNormalizedTime(v);
                             },
                             kLiftBottom, animTime_)
                         .SetEase(Ease::Linear)
                         .SetLink(this)
                         .OnComplete([this] { SetSeria(); });
}

void MiniGame::PopRepXP() {
  Text* t = repXPText.get();
  if (!t) return;
  t->gameObject().SetActive(true);
  t->color.a = 0;
  t->gameObject().localScale = {0, 0, 0};
  // Rows can finish faster than a pop lasts, so an earlier pop is stopped before it can fight over
  // scale and opacity with this one.
  popScale_.Kill();
  popFade_.Kill();
  popScale_ = platform::DOScale(t->gameObject(), kPopScale, kPopSeconds);
  platform::Handle<Text> h(t);
  // Half a second in and half a second out while the text grows from 0 to 4 times its size. The
  // second half is stored in the same member, so killing popFade_ stops whichever half is running.
  popFade_ = engine()
                 .tweens()
                 .To(0.0f, 1.0f, kPopSeconds / 2,
                     [h](float a) {
                       if (Text* x = h.get()) x->color.a = a;
                     })
                 .SetLink(t)
                 .OnComplete([this, h] {
                   popFade_ = engine()
                                  .tweens()
                                  .To(1.0f, 0.0f, kPopSeconds / 2,
                                      [h](float a) {
                                        if (Text* x = h.get()) x->color.a = a;
                                      })
                                  .SetLink(h.get());
                 });
}

void MiniGame::HideRow() {
  GameObject* panel = Obj(MovesPanel);
  platform::Handle<GameObject> p(panel);
  TweenHideMoves = engine()
                       .tweens()
                       .To(1.0f, 0.0f, kRowFadeSeconds,
                           [p](float a) {
                             GameObject* g = p.get();
                             if (!g) return;
                             if (CanvasGroup* c = g->GetComponent<CanvasGroup>()) c->alpha = a;
                             // As the opacity falls from 1 to 0 the scale rises from 1 to 2, so at
                             // half opacity the panel is at 1.5.
                             float s = 2 - a;
                             g->localScale = {s, s, s};
                           })
                       .SetLink(this)
                       .OnComplete([this] { ShowDownEnded.Invoke(); });
}

// ---------------------------------------------------------------- hints

TutorialSwipesClass* MiniGame::Hints() const {
  GameObject* canvas = MainCanvas.get();
  if (!canvas) return nullptr;
  return hints_.Get(engine(), canvas, [canvas] { return canvas->GetComponentInChildren<TutorialSwipesClass>(true); });
}

void MiniGame::ShowExpectedHint() {
  // Looks up the hint set on each call and does without it when no canvas or no set is there.
  if (TutorialSwipesClass* hints = Hints()) hints->ShowHint(Row.ExpectedMove());
}

void MiniGame::HideHints() {
  if (TutorialSwipesClass* hints = Hints()) hints->HideHints();
}

SetAnimator* MiniGame::AnimatorService() const {
  Hub* hub = Hub::Live();
  return hub ? hub->SetAnimatorObject.get() : nullptr;
}

// ---------------------------------------------------------------- end

void MiniGame::ExitMiniGame() {
  for (SwipeHandler* h : {Panel1.get(), Panel2.get()})
    if (h) h->RemoveGestures();
  if (Hub* hub = Hub::Live()) hub->EdzesEndStart();
  else Debug::LogError("MiniGame: no hub to end the workout");
}

// Every tween member of the class belongs in this list. One left out could still run its
// completion step after the workout has been closed or restarted.
void MiniGame::KillTimers() {
  for (platform::Tween* t : {&TweenShowMoves, &TweenHideMoves, &TweenGameTimer, &TweenRepTimer, &TweenRepEndTimer,
                             &popScale_, &popFade_})
    t->Kill();
}

void MiniGame::EdzesEndScreen() {
  KillTimers();
  repTimerIsRun = false;
  Hub* hub = Hub::Live();
  if (hub) {
    if (GameObject* player = hub->PlayerDCA.get())
      if (AVMountObject* mounts = player->GetComponentInChildren<AVMountObject>(true)) mounts->UnMountAll();
    if (GameObject* cables = hub->handleController.get())
      if (HandleController* c = cables->GetComponent<HandleController>()) c->SetAllInactive();
  }
  if (SetAnimator* anim = AnimatorService()) anim->SetNumber(0);
  if (hub) {
    hub->CloseMiniGame();
    for (GameObject* cam : {hub->ShotVcamEdzesSelector.get(), hub->ShotVcamEdzesSelectorInside.get()}) {
      if (!cam) continue;
      if (auto* a = cam->GetComponent<platform::Animator>()) a->SetEnabled(false);
      if (auto* t = cam->GetComponent<platform::Timeline>()) t->SetEnabled(false);
    }
  } else {
    gameObject().SetActive(false);
  }
  OpenResults();
}

void MiniGame::OpenResults() {
  Debug::Log("MiniGame: " + std::to_string(allXP) + " XP in " + std::to_string(reps) + " reps (" +
             std::to_string(excellentReps) + " EXCELLENT)");
  if (EdzesEndStatistics* results = EdzesEndStatisticsObject.get()) {
    results->Show(workoutNumber, allExcellentXP, allGoodXP, allLateXP, allXP, reps, nutritionsInWorkoutSeletor,
                  excellentReps);
    return;
  }
  Debug::LogError("MiniGame: no results panel; back to the main screen, nothing paid");
  if (Hub* hub = Hub::Live()) hub->Open(Screen::Main);
}

}  // namespace torvaline
