#pragma once
// The save record: the player's whole progress but the inventories. Stored as compact JSON under
// the setting "GameData", one member per field, named as the field, in declaration order. An empty
// record is all zeros and empty texts and lists (a new game's values come from LoadSave).
#include <string>
#include <vector>

#include "progress/ClothData.h"
#include "progress/MuscleData.h"

namespace torvaline {

class SaveData {
 public:
  std::string Name;
  int Money = 0;    // coins
  int Diamond = 0;
  int Energy = 0;   // at most 100 when set through setEnergy
  std::string recipe;  // the avatar's recipe text of the whole look, shape values included
  int faceNum = 0;
  int basicWeightKg = 0;
  float bodyFatPercent = 0;  // 0 to 40, kept there by LoadSave::AddBodyFat
  float muscleWeightKg = 0;
  // Supplement counters of the earlier layout: a new game sets each to 1, every supplement bought
  // with coins adds 5, and only the one-time migration reads them.
  int NutritionProtein = 0;
  int NutritionFatBurner = 0;
  int NutritionCreatine = 0;
  int NutritionEnergy = 0;
  std::vector<MuscleData> Muscles;  // the eleven muscles in the fixed order
  std::vector<ClothData> Pants;     // earlier layout; written unchanged (empty)

  // Energy := the smaller of newEnergy and 100. There is no lower bound: -5 stays -5.
  void setEnergy(int newEnergy) { Energy = newEnergy < 100 ? newEnergy : 100; }

  // Shown body weight: muscle + base + half the fat percent, in that order, in single precision.
  float ShownWeight() const { return muscleWeightKg + static_cast<float>(basicWeightKg) + 0.5f * bodyFatPercent; }

  template <class V>
  void Visit(V& v) {
    v("Name", Name);
    v("Money", Money);
    v("Diamond", Diamond);
    v("Energy", Energy);
    v("recipe", recipe);
    v("faceNum", faceNum);
    v("basicWeightKg", basicWeightKg);
    v("bodyFatPercent", bodyFatPercent);
    v("muscleWeightKg", muscleWeightKg);
    v("NutritionProtein", NutritionProtein);
    v("NutritionFatBurner", NutritionFatBurner);
    v("NutritionCreatine", NutritionCreatine);
    v("NutritionEnergy", NutritionEnergy);
    v("Muscles", Muscles);
    v("Pants", Pants);
  }
};

}  // namespace torvaline
