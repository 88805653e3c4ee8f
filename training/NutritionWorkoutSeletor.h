#pragma once
// One of the workout selector's three supplement slots. The mini-game and the results take their
// own copy of the slots when a workout starts and read only `isNutrtionAdded` and
// `nutritionNumber`; the picture handles belong to the selector's view.
#include "platform/core/Handle.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

// The nutrition index, shared by the supplement catalogue and inventory, the slots and the results.
enum NutritionNumber : int { kNoNutrition = -1, kProtein = 0, kCreatine = 1, kFatBurner = 2, kEnergy = 3 };

struct NutritionWorkoutSeletor {
  bool isNutrtionAdded = false;
  int nutritionNumber = kNoNutrition;
  platform::Handle<platform::Image> ImageNutrition;
  platform::Handle<platform::Image> ImageAddRemove;
  platform::Handle<platform::Text> TextAddRemove;
};

}  // namespace torvaline
