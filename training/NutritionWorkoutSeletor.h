#pragma once
// One of the workout selector's three supplement slots. The mini-game and the results take their
// own copy of the slots when a workout starts and read only `isNutrtionAdded` and
// `nutritionNumber`; the picture handles belong to the selector's view.
#include <array>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

// The nutrition index, shared by the supplement catalogue and inventory, the slots and the results.
enum NutritionNumber : int { kNoNutrition = -1, kProtein = 0, kCreatine = 1, kFatBurner = 2, kEnergy = 3 };
constexpr int kNutritionKinds = 4;

// The slot icon of each supplement, by nutrition index, and of an empty slot.
constexpr std::array<const char*, kNutritionKinds> kNutritionSprites = {
    "GFX/Nutritions/Nutrition_Protein", "GFX/Nutritions/Nutrition_Creatine", "GFX/Nutritions/Nutrition_FatBurner",
    "GFX/Nutritions/Nutrition_Energy"};
constexpr const char* kNutritionBlankSprite = "GFX/Nutritions/NutrittionBlank";
// The supplement's icon, or none for an index outside 0 to 3.
inline const char* NutritionSprite(int n) {
  return n >= 0 && n < kNutritionKinds ? kNutritionSprites[static_cast<size_t>(n)] : nullptr;
}

struct NutritionWorkoutSeletor {
  static constexpr platform::Color kRemoveColor{1, 0, 0, 1};
  static constexpr platform::Color kAddColor{0, 150.0f / 255, 0, 1};
  static constexpr float kEmptyIconAlpha = 27.0f / 255;

  bool isNutrtionAdded = false;
  int nutritionNumber = kNoNutrition;
  // The slot was filled without a piece from the inventory: emptying it gives nothing back.
  bool isFree = false;
  platform::Handle<platform::Image> ImageNutrition;
  platform::Handle<platform::Image> ImageAddRemove;
  platform::Handle<platform::Text> TextAddRemove;

  // Filled with supplement `nutritionNumber`: its icon (an unknown index keeps the icon), "REMOVE".
  void SetToNutrition(int _nutritionNumber);
  // Emptied: the blank icon, faint, and "ADD". The free mark goes too.
  void SetToDefault();
};

}  // namespace torvaline
