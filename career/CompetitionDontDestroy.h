#pragma once
// The competition carrier: takes the chosen competition, category and weight class from the world
// map to the stadium. Every load of "Map" makes one, which becomes `instance`; it survives the load
// of "Stadium" and is destroyed when the stadium returns to the map and when the map returns to the
// hub, so exactly one is alive at a time. Its fields start at 0 in each new carrier.
#include <string>

#include "platform/scene/Component.h"
#include "platform/core/Handle.h"

namespace torvaline {

// The weight classes by body weight, tested from the top: 6 "Super Heavyweight" from 100 kg, 5
// "Heavyweight" from 90, 4 "Light-Heavyweight" from 80, 3 "Middleweight" from 70, 2 "Lightweight"
// from 65, 1 "Bantamweight" below 65 (and for a weight that is not a number).
struct WeightClass {
  int number = 1;
  const char* name = "Bantamweight";
};
WeightClass WeightClassOf(float bodyWeightKg);
constexpr int kLightestClass = 1;
constexpr int kHeaviestClass = 6;

class CompetitionDontDestroy : public platform::Component {
 public:
  // Set when a carrier is created and never cleared.
  static inline platform::Handle<CompetitionDontDestroy> instance;

  int competitionNumber = 0;     // index in the competition catalogue
  int categoryNumber = 0;        // 0 men's physique, 1 men's classic physique, 2 men's bodybuilding
  int weightCategoryNumber = 0;  // 1 to 6 once the weigh-in has run

  // instance := this; keeps its object across scene loads.
  void Awake() override;

  // The class name of the body weight; sets weightCategoryNumber on this carrier.
  std::string CheckWeightClasses(float _bodyweight);
};

}  // namespace torvaline
