// LoadSave's levels, body model and symmetries (the maths is in BodyModel.cpp).
#include <functional>

#include "platform/core/Log.h"
#include "progress/BodyModel.h"
#include "progress/LoadSave.h"

namespace torvaline {

using platform::Debug::LogError;

// Reads the muscles' XP against MaxXpArray, so Awake must have filled the table. A
// lastCharacterLevel of 0 means no level was acknowledged yet; taking over the current level then
// keeps the first call from looking like a level gain.
std::array<int, 4> LoadSave::GetFullBodyLevel() {
  std::array<int, 4> result = PlayerLevelOf(saveData.Muscles, MaxXpArray);
  characterLevel = result[0];
  if (lastCharacterLevel == 0) lastCharacterLevel = characterLevel;
  platform::Debug::Log("Character level: " + std::to_string(characterLevel));
  return result;
}

void LoadSave::AddBodyFat(float _addBodyFat) {
  // Clamped before it is stored: 38 plus 5 gives 43 and is kept as 40, and 2 minus 5 is kept as 0.
  float fat = saveData.bodyFatPercent + _addBodyFat;
  if (fat > 40) fat = 40;
  if (fat < 0) fat = 0;
  saveData.bodyFatPercent = fat;
  SetCharacterWeight();
}

namespace {
// One guarded step: a failure anywhere in it logs "error" and the caller goes on.
void GuardedStep(ShapeValueService* service, const char* what, const std::function<bool(ShapeValueService&)>& step) {
  // With no service the step is not called at all, and the log line tells that case from a refused
  // value.
  if (service && step(*service)) return;
  LogError(std::string("body model step ") + what + ": " +
           (service ? "a shape value could not be set" : LoadSave::kNoPlayerShapeValues));
}
}  // namespace

void LoadSave::SetCharacterWeight() {
  saveData.basicWeightKg = 60;
  const BodyShape b = BodyShapeOf(saveData.Muscles, saveData.bodyFatPercent, MaxXpArray);
  // Stored before the service is looked at, so the record is current even where no shape value can
  // be set.
  saveData.muscleWeightKg = b.muscleWeightKg;
  ShapeValueService* dna = playerShapeValues.get();
  GuardedStep(dna, "\"SWOLE\"", [&](ShapeValueService& s) { return s.SetDNA("SWOLE", b.SWOLE); });
  GuardedStep(dna, "\"Fat\"", [&](ShapeValueService& s) { return s.SetDNA("Fat", b.Fat); });
  // A failed "MuscleTones" skips "MuscleTonesLegs".
  GuardedStep(dna, "\"MuscleTones\"", [&](ShapeValueService& s) {
    return s.SetDNA("MuscleTones", b.MuscleTones) && s.SetDNA("MuscleTonesLegs", b.MuscleTonesLegs);
  });
}

float LoadSave::CountUpperbodySymmetry() {
  // Passes 11 - 3 = 8 for a full list, matching indices 0 to 7. This holds only while the leg
  // muscles stay last in the order.
  return SymmetryOf(saveData.Muscles, static_cast<int>(saveData.Muscles.size()) - kLegMuscleCount, MaxXpArray);
}

float LoadSave::CountFullbodySymmetry() {
  return SymmetryOf(saveData.Muscles, static_cast<int>(saveData.Muscles.size()), MaxXpArray);
}

}  // namespace torvaline
