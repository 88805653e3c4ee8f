#pragma once
// The stadium's contest as a player plays it: through the map, the weigh-in and the intro to the
// first pose, then the moves on the two screen halves on the simulated clock.
#include <functional>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "career/Opponent.h"
#include "career/Stadium.h"
#include "career/StadiumCompetitionInventory.h"
#include "career/StadiumMiniGame.h"
#include "platform/media/Animator.h"
#include "platform/ui/Gestures.h"
#include "training/Move.h"

namespace torvaline {

class ContestFixture : public CareerFixture {
 protected:
  StadiumMiniGame& Game() { return *engine().FindComponent<StadiumMiniGame>(true); }
  Stadium& Stage() { return *engine().FindComponent<Stadium>(true); }

  bool AdvanceUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 60) engine().RunFrames(1);
    return done();
  }
  // From the stored athlete's hub to the stadium's contest: the intro has handed over.
  void ToContest() {
    ToStadium();
    ASSERT_TRUE(AdvanceUntil([this] { return Stage().ContestStarted(); }, 40)) << Screen();
  }
  // Until the current pose's tiles take moves (its fade-in has begun).
  void UntilMovesShow() { ASSERT_TRUE(AdvanceUntil([this] { return Game().canSwipe; }, 10)) << Screen(); }
  // Until the current pose's allowance runs (its fade-in is over).
  void UntilAllowance() {
    ASSERT_TRUE(AdvanceUntil([this] { return Game().canSwipe && Game().TweenRepTimer.IsActive(); }, 10)) << Screen();
  }

  // The gesture of move `index` (0 to 7) on its half: a tap lasts three frames, a swipe 0.1 s.
  void DoMove(int index) {
    using platform::ScreenSide;
    using platform::SwipeDirection;
    const ScreenSide side = index < MoveVocabulary::kFirstRightMove ? ScreenSide::Left : ScreenSide::Right;
    constexpr SwipeDirection kDirections[4] = {SwipeDirection::Up, SwipeDirection::Up, SwipeDirection::Down,
                                               SwipeDirection::Right};
    if (index % 4 == 0) platform::SimulateTap(engine(), side);
    else if (index == 7) platform::SimulateSwipe(engine(), side, SwipeDirection::Left);
    else platform::SimulateSwipe(engine(), side, kDirections[index % 4]);
  }
  // The current pose's moves, each as the player makes it.
  void PlayPose() {
    while (Game().canSwipe && Game().Row.ExpectedMove() >= 0) DoMove(Game().Row.ExpectedMove());
  }
  // Every pose of the contest, each as soon as its tiles show, up to the ranking.
  void PlayContest(double waitBeforeLastMove = 0) {
    while (!Game().ContestOver()) {
      if (!AdvanceUntil([this] { return Game().canSwipe || Game().ContestOver(); }, 20)) break;
      if (Game().ContestOver()) break;
      UntilAllowance();
      while (Game().Row.Count() - Game().Row.active > 1) DoMove(Game().Row.ExpectedMove());
      engine().Advance(waitBeforeLastMove);
      PlayPose();
      AdvanceUntil([this] { return !Game().PoseShowing() || Game().ContestOver(); }, 20);
    }
    ASSERT_TRUE(Game().ContestOver()) << Screen();
  }
  // Pins a generated rival to a known body.
  static void PinRival(Opponent& o, float bodyWeight, float symmetry, float fat) {
    o.bodyWeight = bodyWeight;
    o.UpperBodySimmetry = o.FullBodySimmetry = symmetry;
    o.bodyFatPercent = fat;
  }
  // Rivals no pose of the player can reach, and rivals no pose of his falls to.
  static void Strong(Opponent& o) { PinRival(o, 150, 99, 0); }
  static void Weak(Opponent& o) { PinRival(o, 30, 80, 30); }

  int AnimNum(platform::GameObject& g) { return g.GetComponentInChildren<platform::Animator>(true)->GetInteger("AnimNum"); }
  int PlayerAnimNum() { return AnimNum(LoadSave::instance->avatar->gameObject()); }
  std::vector<int> StoredStars(int competition) {
    CompetitionInventoryObject stored;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("CompetitionInventory"), stored));
    for (auto& s : stored.Container)
      if (s.ID == competition) return s.csillagok.values();
    return {};
  }
  SaveData StoredRecord() {
    SaveData d;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
    return d;
  }
};

}  // namespace torvaline
