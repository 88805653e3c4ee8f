// LoadSave's levels, body model and symmetries (the maths is in BodyModel.cpp).
#include <functional>

#include "appearance/AllDNA.h"
#include "hub/MenuController.h"
#include "platform/core/Log.h"
#include "progress/BodyModel.h"
#include "progress/LoadSave.h"

namespace torvaline {

using platform::Debug::LogError;

std::array<int, 4> LoadSave::GetFullBodyLevel() {
  std::array<int, 4> result = PlayerLevelOf(saveData.Muscles, MaxXpArray);
  characterLevel = result[0];
  if (lastCharacterLevel == 0) lastCharacterLevel = characterLevel;
  platform::Debug::Log("Character level: " + std::to_string(characterLevel));
  return result;
}

void LoadSave::AddBodyFat(float _addBodyFat) {
  float fat = saveData.bodyFatPercent + _addBodyFat;
  if (fat > 40) fat = 40;
  if (fat < 0) fat = 0;
  saveData.bodyFatPercent = fat;
  SetCharacterWeight();
}

namespace {
// The shape-value service of the hub's player avatar, or none with the reason.
AllDNA* PlayerService(std::string& why) {
  MenuController* hub = MenuController::instance.get();
  platform::GameObject* player = hub ? hub->PlayerDCA.get() : nullptr;
  AllDNA* dna = player ? player->GetComponentInChildren<AllDNA>(true) : nullptr;
  why = !hub ? "no hub controller" : !player ? "no player object" : "no shape-value service on the player";
  return dna;
}

// One guarded step: a failure anywhere in it logs "error" and the caller goes on.
void GuardedStep(const char* what, const std::function<bool(AllDNA&)>& step) {
  std::string why;
  AllDNA* dna = PlayerService(why);
  if (dna) {
    if (step(*dna)) return;
    why = "a shape value could not be set";
  }
  LogError(std::string("body model step ") + what + ": " + why);
}
}  // namespace

void LoadSave::SetCharacterWeight() {
  saveData.basicWeightKg = 60;
  const BodyShape b = BodyShapeOf(saveData.Muscles, saveData.bodyFatPercent, MaxXpArray);
  saveData.muscleWeightKg = b.muscleWeightKg;
  GuardedStep("\"SWOLE\"", [&](AllDNA& dna) { return dna.SetDNA("SWOLE", b.SWOLE); });
  GuardedStep("\"Fat\"", [&](AllDNA& dna) { return dna.SetDNA("Fat", b.Fat); });
  // A failed "MuscleTones" skips "MuscleTonesLegs".
  GuardedStep("\"MuscleTones\"", [&](AllDNA& dna) {
    return dna.SetDNA("MuscleTones", b.MuscleTones) && dna.SetDNA("MuscleTonesLegs", b.MuscleTonesLegs);
  });
}

float LoadSave::CountUpperbodySymmetry() {
  return SymmetryOf(saveData.Muscles, static_cast<int>(saveData.Muscles.size()) - kLegMuscleCount, MaxXpArray);
}

float LoadSave::CountFullbodySymmetry() {
  return SymmetryOf(saveData.Muscles, static_cast<int>(saveData.Muscles.size()), MaxXpArray);
}

}  // namespace torvaline
