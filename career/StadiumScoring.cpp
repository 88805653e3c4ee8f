// The contest's judging: the points of a pose per round, the count-ups, the simulated opponents,
// the end of the contest and the ranking into places, end animations and trophies.
#include <algorithm>
#include <cmath>
#include <functional>

#include "career/CompetitionDontDestroy.h"
#include "career/Opponent.h"
#include "career/SetAnimatorOpponent.h"
#include "career/Stadium.h"
#include "career/StadiumMiniGame.h"
#include "career/StadiumTrophys.h"
#include "hub/BlackOverlay.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/LoadSave.h"
#include "training/SetAnimator.h"

namespace Debug = platform::Debug;
using platform::Ease;
namespace Format = platform::Format;
using platform::GameObject;
using platform::Text;

namespace torvaline {

namespace {
constexpr float kPercent = 100;
// Grade factors of LATE, GOOD and EXCELLENT.
constexpr float kGradeFactors[3] = {0.8f, 0.9f, 1.0f};

// Indexed by opponent number minus one, then by grade, so the columns must keep the order of the
// Grade values.
constexpr const char* kOpponentGradeLines[2][3] = {{"Opponent1 Late", "Opponent1 Good", "Opponent1 Excellent"},
                                         {"Opponent2 Late", "Opponent2 Good", "Opponent2 Excellent"}};
}  // namespace

// ---------------------------------------------------------------- points

int StadiumMiniGame::CountPoints(int category, int weightClass, int round, int grade, float bodyWeight,
                                 float upperbodySymmetry, float fullbodySymmetry, float fatpercent) {
  // Category 0 is judged by the upper body alone, 1 and 2 by the full body. For any other category
  // s is 0, which zeroes rounds 0 and 2 but leaves round 1, which does not use it.
  const float s = category == 0                    ? upperbodySymmetry / kPercent
                  : category == 1 || category == 2 ? fullbodySymmetry / kPercent
                                                   : 0.0f;
  const float g = grade >= 0 && grade < 3 ? kGradeFactors[grade] : 0.0f;
  // Checked before the table is indexed with weightClass - 1.
  if (weightClass < 1 || weightClass > static_cast<int>(MaxBodyWeights.size())) {
    Debug::LogError("StadiumMiniGame: weight class " + Format::Int(weightClass) + " has no reference weight; no points");
    return 0;
  }
  // The ratio may exceed 1: 84 in class 3, whose reference is 80, gives 1.05.
  const float w = bodyWeight / static_cast<float>(MaxBodyWeights[static_cast<size_t>(weightClass - 1)]);
  const float f = 1 - fatpercent / kPercent;
  Debug::Log("bodyWeightPoints: " + Format::General(w));
  Debug::Log("fatpercentPoints: " + Format::General(f));
  Debug::Log("SymmetryPoints: " + Format::General(s));
  float points = 0;
  // Example with w 1.05, s 0.9, f 0.9 and GOOD (0.9): round 0 gives 0.9 x 0.9 x 105 = 85.05, so 85
  // points; round 1 gives 90 x 0.9 = 81; round 2 gives 0.9 x 0.9 x 0.9 x 105 = 76.545, so 77.
  switch (round) {
    case 0:
      // The brackets fix the order of the float products. Regrouping them can change the last bits
      // and tip a value near a half to the other whole number.
      points = g * (s * (w * kPercent));
      Debug::Log("returnPoints: " + Format::General(points));
      break;
    case 1: points = (f * kPercent) * g; break;
    case 2:
      points = g * (s * (f * (w * kPercent)));
      Debug::Log("returnPoints: " + Format::General(points));
      break;
    default: break;
  }
  // 84.5 becomes 84 and 85.5 becomes 86.
  return static_cast<int>(std::nearbyint(points));  // the default rounding: halves to even
}

int StadiumMiniGame::CountPointsByCategory(int grade, float bodyWeight, float upperbodySymmetry,
                                           float fullbodySymmetry, float fatpercent) {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!carrier) {
    Debug::LogError("StadiumMiniGame: no competition carried; no points");
    return 0;
  }
  // The round is read at the moment of the call, so a pose scored after the contest has moved on
  // is judged by the new round's formula.
  return CountPoints(carrier->categoryNumber, carrier->weightCategoryNumber, activeRoundNum, grade, bodyWeight,
                     upperbodySymmetry, fullbodySymmetry, fatpercent);
}

void StadiumMiniGame::Award(const Contestant& c, int grade, float bodyWeight, float upper, float full, float fat) {
  *c.posePoints = CountPointsByCategory(grade, bodyWeight, upper, full, fat);
  const int old = *c.allPoints;
  *c.allPoints += *c.posePoints;  // counts at once, whatever the count-up shows
  // Each count-up runs from the old total to the new one; one still running ends where it is
  // (its number only ever lies below the old total, so the text never steps back).
  CountUp& up = *c.countUp;
  const float from = static_cast<float>(old);
  up.tween.Kill();
  up.shown = from;
  platform::Handle<Text>* text = c.text;
  if (Text* t = text->get()) t->text = Format::Int(old);
  int* total = c.allPoints;
  up.tween = engine()
                 .tweens()
                 .To(from, static_cast<float>(*total), kCountUpSeconds,
                     [&up, text](float v) {
                       const bool changed = std::nearbyint(v) != std::nearbyint(up.shown);
                       up.shown = v;
                       if (!changed) return;  // the text changes with the whole number only
                       if (Text* t = text->get()) t->text = Format::F0(v);
                     })
                 .SetEase(Ease::Linear)
                 .SetLink(this)
                 .OnComplete([text, total] {
                   if (Text* t = text->get()) t->text = Format::Int(*total);
                 });
}

void StadiumMiniGame::PontozasPlayer(int grade) {
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    Debug::LogError("StadiumMiniGame: no save record to score the player's pose");
    return;
  }
  const SaveData& d = save->saveData;
  Award({&PosePoints, &AllPoints, &PointsText, &playerCount_}, grade, d.ShownWeight(), save->CountUpperbodySymmetry(),
        save->CountFullbodySymmetry(), d.bodyFatPercent);
}

void StadiumMiniGame::PontozasOpponent1(int grade) {
  // An opponent that is not there scores nothing, and its total stays as it is.
  Opponent* o = Opponent1.get();
  if (!o) return;
  Award({&PosePointsOpponent1, &AllPointsOpponent1, &PointsTextOpponent1, &opponent1Count_}, grade, o->bodyWeight,
        o->UpperBodySimmetry, o->FullBodySimmetry, o->bodyFatPercent);
}

void StadiumMiniGame::PontozasOpponent2(int grade) {
  Opponent* o = Opponent2.get();
  if (!o) return;
  Award({&PosePointsOpponent2, &AllPointsOpponent2, &PointsTextOpponent2, &opponent2Count_}, grade, o->bodyWeight,
        o->UpperBodySimmetry, o->FullBodySimmetry, o->bodyFatPercent);
}

// ---------------------------------------------------------------- opponents

StadiumMiniGame::Grade StadiumMiniGame::OpponentGrade(float r) {
  return static_cast<Grade>(torvaline::GradeOf(r, {kOpponentExcellentBelow, kOpponentGoodBelow}));
}

void StadiumMiniGame::StartOpponentTimer1(SetAnimatorOpponent* service) { StartOpponentTimer(1, service); }
void StadiumMiniGame::StartOpponentTimer2(SetAnimatorOpponent* service) { StartOpponentTimer(2, service); }

void StadiumMiniGame::StartOpponentTimer(int which, SetAnimatorOpponent* service) {
  // The same product as the player's repTime, provided StartRepTimer has already run for this
  // pose.
  const float allowance = oneRepTime * static_cast<float>(moveCount);
  const float r = platform::Random::Range(kOpponentMinShare, kOpponentMaxShare);
  Debug::Log("repSeconds: " + Format::General(allowance));
  Debug::Log("randomPercent: " + Format::General(r));
  Debug::Log("repTime: " + Format::General(allowance * r * kOpponentPace));
  // Finished timers are dropped before the new one is added, so the list does not grow with every
  // pose.
  std::erase_if(opponentTimers_, [](const platform::Tween& t) { return !t.IsActive(); });
  platform::Handle<SetAnimatorOpponent> h(service);
  // Only the duration matters, as the tweened value has no receiver. With an allowance of 9.56 s
  // and r = 0.7 the opponent acts after 9.56 x 0.7 x 0.5 = 3.35 s and gets GOOD.
  opponentTimers_.push_back(
      engine()
          .tweens()
          .To(allowance, 0.0f, allowance * r * kOpponentPace, nullptr)
          .SetEase(Ease::Linear)
          .SetLink(this)
          .OnComplete([this, which, r, h] {
            // The points come before the return below, so a timer completed for the ranking still
            // scores but no longer animates.
            const Grade grade = OpponentGrade(r);
            if (which == 1) PontozasOpponent1(grade);
            else PontozasOpponent2(grade);
            Debug::Log(kOpponentGradeLines[which - 1][grade]);
            SetAnimatorOpponent* s = h.get();
            // Looked up when the timer ends, not when it started: if the player has moved on by
            // then, the opponent strikes the pose now current.
            auto pose = CurrentPose();
            if (!needToSetNull || !s || !pose) return;
            const float speed = PlaySpeed(pose->animSpeed);
            s->SetNumber(pose->animNum);
            s->SetPoseSpeed(speed);
            // The clip lengths are those of the player's animation set.
            SetAnimator* player = SetAnimatorObject.get();
            CountDownToFinishPoseOpponent(player ? player->GetAnimationTime(pose->animName, speed) : 0, s);
          }));
}

void StadiumMiniGame::CountDownToFinishPoseOpponent(float poseTime, SetAnimatorOpponent* service) {
  platform::Handle<SetAnimatorOpponent> h(service);
  engine().tweens().Timer(poseTime).SetEase(Ease::Linear).SetLink(this).OnComplete([this, h] {
    // A clip that ends after the ranking must not reset the opponent, as that would replace the
    // animation for the place.
    if (!needToSetNull) return;
    if (SetAnimatorOpponent* s = h.get()) s->SetNumber(0);
  });
}

void StadiumMiniGame::CompleteOpponentTimers() {
  std::vector<platform::Tween> pending;
  // Kill(true) runs the completion callbacks, so the loop works on a local list that nothing
  // called from there can alter.
  pending.swap(opponentTimers_);
  for (const platform::Tween& t : pending)
    if (t.IsActive()) t.Kill(true);
}

// ---------------------------------------------------------------- the end

void StadiumMiniGame::ShowEdzesEndDarkBackground() {
  // The end sequence runs once, whatever the number of calls.
  if (ending_) return;
  ending_ = true;
  // The scene is switched over in the overlay's callback: camera, panels, gestures and markers
  // first, then the overlay's fade-out begins and the ranking is made.
  BlackOverlay::FadeIn(this, ImageMenuDarkBackgroundPrefab, CanvasTransform.get(), &ImageMenuDarkBackground, [this] {
    SetPoseCamera();
    if (GameObject* p = Panels.get()) p->SetActive(false);
    if (GameObject* m = MovesObject.get()) m->SetActive(false);
    if (platform::GestureManager* fingers = FingerScriptCanvas.get()) fingers->SetEnabled(false);
    if (Stadium* s = StadiumObject.get())
      if (platform::CanvasGroup* markers = s->IndicatorCanvasGroup.get()) markers->alpha = 0;
    HideEdzesEndDarkBackground();
    SetEdzesEndAnimators();
  });
}

void StadiumMiniGame::HideEdzesEndDarkBackground() { BlackOverlay::FadeOutAndDestroy(ImageMenuDarkBackground.get()); }

// Each comparison that holds adds 1 to the place. An earlier contestant is passed only by a
// strictly higher total, a later one also by an equal one, so the places are always 1, 2 and 3
// without repeats. Totals of 240, 240 and 250 give 1+0+1 = 2, 1+1+1 = 3 and 1+0+0 = 1.
std::array<int, 3> StadiumMiniGame::Places(int opponent1, int opponent2, int player) {
  return {1 + (opponent2 > opponent1) + (player > opponent1), 1 + (opponent1 >= opponent2) + (player > opponent2),
          1 + (opponent1 >= player) + (opponent2 >= player)};
}

void StadiumMiniGame::SetOpponentAnimator(SetAnimatorOpponent* service, int place) {
  if (service && place >= 1 && place <= 3) service->SetNumber(kPlaceAnimations[place - 1]);
}

// Settles the ranking once: outstanding opponent poses are scored, places are worked out, and each
// contestant gets an animation and a trophy.
void StadiumMiniGame::SetEdzesEndAnimators() {
  if (!needToSetNull) return;
  needToSetNull = false;  // no opponent timer animates anyone from here on
  // Has to follow the flag, or the completed timers would start poses, and precede the totals
  // below, which would otherwise lack those points.
  CompleteOpponentTimers();
  std::array<int, 3> totals = {AllPointsOpponent1, AllPointsOpponent2, AllPoints};
  // The sorted copy serves only the log line; the places come from the unsorted totals, where each
  // number still belongs to its contestant.
  std::sort(totals.begin(), totals.end(), std::greater<>());
  Debug::Log("pontlista " + Format::Int(totals[0]) + " " + Format::Int(totals[1]) + " " + Format::Int(totals[2]));
  const std::array<int, 3> places = Places(AllPointsOpponent1, AllPointsOpponent2, AllPoints);
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  const int competition = carrier ? carrier->competitionNumber : 0;
  StadiumTrophys* trophies = TrophysObject.get();
  if (!trophies) Debug::LogError("StadiumMiniGame: no trophies to hand out");
  SetOpponentAnimator(SetAnimatorOpponent1Object.get(), places[0]);
  if (trophies) trophies->CreateTrophy(1, competition, places[0]);
  Debug::Log("Opponent1: " + Format::Int(places[0]));
  SetOpponentAnimator(SetAnimatorOpponent2Object.get(), places[1]);
  if (trophies) trophies->CreateTrophy(2, competition, places[1]);
  Debug::Log("Opponent2: " + Format::Int(places[1]));
  playerPlace_ = places[2];
  Debug::Log("Helyezes = " + Format::Int(playerPlace_));
  // Places yields 1 to 3 for the player, so the index stays within the table without a check.
  if (SetAnimator* anim = SetAnimatorObject.get()) anim->SetNumber(kPlaceAnimations[playerPlace_ - 1]);
  if (trophies) trophies->CreateTrophy(0, competition, playerPlace_);  // last: the ceremony's place is the player's
  // The trophies are looked up again after the delay, since their object may be gone by then.
  engine().tweens().Timer(kCeremonyDelay).SetLink(this).OnComplete([this] {
    if (StadiumTrophys* t = TrophysObject.get()) t->SetTrophyToCamera();
  });
}

}  // namespace torvaline
