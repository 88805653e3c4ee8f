/*
 * Switches a slot between filled and empty, changing its data and its picture together. Each
 * picture handle is tested on its own, so a slot without a view still keeps correct data.
 */
#include "training/NutritionWorkoutSeletor.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace torvaline {

void NutritionWorkoutSeletor::SetToNutrition(int _nutritionNumber) {
  nutritionNumber = _nutritionNumber;
  if (platform::Image* icon = ImageNutrition.get()) {
    if (const char* sprite = NutritionSprite(_nutritionNumber)) icon->SetSprite(sprite);
    // Full opacity has to be restored, because SetToDefault leaves the icon faint.
    icon->color = platform::Color::White();
  }
  if (platform::Text* label = TextAddRemove.get()) label->text = "REMOVE";
  if (platform::Image* back = ImageAddRemove.get()) back->color = kRemoveColor;
  isNutrtionAdded = true;
}

void NutritionWorkoutSeletor::SetToDefault() {
  nutritionNumber = kNoNutrition;
  // Cleared so the next filling does not inherit the mark; SetToNutrition leaves it untouched.
  isFree = false;
  if (platform::Image* icon = ImageNutrition.get()) {
    icon->SetSprite(kNutritionBlankSprite);
    icon->color = platform::Color{1, 1, 1, kEmptyIconAlpha};
  }
  if (platform::Text* label = TextAddRemove.get()) label->text = "ADD";
  if (platform::Image* back = ImageAddRemove.get()) back->color = kAddColor;
  isNutrtionAdded = false;
}

}  // namespace torvaline
