/*
 * Maps a body weight to its class and keeps the carrier reachable through instance across scene
 * loads.
 */
#include "career/CompetitionDontDestroy.h"

#include <array>

#include "platform/scene/Engine.h"

namespace torvaline {

WeightClass WeightClassOf(float kg) {
  struct Band {
    float from;
    WeightClass weightClass;
  };
  // Order matters: the first lower bound reached wins, so bands must run from heaviest to
  // lightest. 92.5 fails 100, passes 90 and gives class 5.
  static constexpr std::array<Band, 5> kBands = {{{100, {6, "Super Heavyweight"}},
                                                  {90, {5, "Heavyweight"}},
                                                  {80, {4, "Light-Heavyweight"}},
                                                  {70, {3, "Middleweight"}},
                                                  {65, {2, "Lightweight"}}}};
  for (const Band& b : kBands)
    if (kg >= b.from) return b.weightClass;
  // Nothing matched, so the struct's defaults supply the lightest class.
  return WeightClass{};
}

void CompetitionDontDestroy::Awake() {
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

std::string CompetitionDontDestroy::CheckWeightClasses(float _bodyweight) {
  WeightClass c = WeightClassOf(_bodyweight);
  weightCategoryNumber = c.number;
  return c.name;
}

}  // namespace torvaline
