#pragma once
// The career player's road to a contest and the contest itself: the pose screen's practice (the
// first round shows every move, which it remembers), the world map (its region, the target
// city's pin, the rules, the poses asked, the category, the weigh-in) and the stadium, where each
// pose of an entry is played from the memory of its practice, or guessed on the tiles' halves.
// Whatever the map says the player lacks (a pose, the trunks) sends it home to get it.
#include <functional>
#include <string>
#include <vector>

#include "app/CareerGoal.h"
#include "app/CareerHands.h"
#include "app/CareerReport.h"
#include "app/CareerView.h"

namespace app {

class CareerContest {
 public:
  // `milestone` notes a first in the report (an entry, a win), `report` counts the entries.
  CareerContest(CareerHands& hands, CareerGoal& goal, CareerReport& report,
                std::function<void(const std::string&)> milestone);

  // The pose about to be practised, and its practice (false when the screen shows none).
  void Practise(const std::string& pose);
  bool PlayPractice(const CareerView& v);
  // The practised pose was learned.
  void Learned() { goal_.Learned(practising_); }

  // `dressed`: the target category's trunks are worn.
  void Map(const CareerView& v, bool dressed);
  void Stadium(const CareerView& v);
  // Any other scene: the next map is not on the way home.
  void OffTheMap() { leaving_ = false; }

 private:
  void PlayFromMemory(const std::vector<ScriptCommand>& moves);

  CareerHands& hands_;
  CareerGoal& goal_;
  CareerReport& report_;
  std::function<void(const std::string&)> milestone_;
  bool leaving_ = false;  // on the map, on the way home
  std::string practising_, playedKey_, contestKey_;
  double playedAt_ = -100;  // when the last row of tiles (of the practice or the contest) was played
};

}  // namespace app
