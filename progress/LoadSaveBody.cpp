// LoadSave's levels, body model and symmetries: everything derived from the muscles' XP and the
// body fat. All body arithmetic is in single precision.
#include <cmath>
#include <functional>

#include "appearance/AllDNA.h"
#include "hub/MenuController.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "progress/LoadSave.h"

using platform::Debug::Log;
using platform::Debug::LogError;

std::array<int, 4> LoadSave::GetFullBodyLevel() {
  const std::vector<int>& T = MaxXpArray;
  const int n = static_cast<int>(saveData.Muscles.size());
  const int cap = T.size() >= static_cast<size_t>(kXpTableSize) ? T[kXpTableSize - 1] : (T.empty() ? 0 : T.back());
  int total = 0;
  for (const MuscleData& m : saveData.Muscles) {
    if (m.xp > cap) Log("Átlépte a maximumot!");
    total += std::min(std::max(m.xp, 0), cap);
  }

  std::array<int, 4> result{100, total, 0, 0};
  const int last = std::min(static_cast<int>(T.size()), kXpTableSize) - 1;
  if (last >= 1) result = {100, total, T[static_cast<size_t>(last - 1)] * n, T[static_cast<size_t>(last)] * n};
  for (int i = 0; i < last; ++i) {
    const int lo = T[static_cast<size_t>(i)] * n, hi = T[static_cast<size_t>(i + 1)] * n;
    if (lo <= total && total < hi) {
      result = {i + 1, total, lo, hi};
      break;
    }
  }
  if (n == 0) {
    LogError("GetFullBodyLevel: the record holds no muscles; level 1");
    result = {1, 0, 0, 0};
  }

  characterLevel = result[0];
  if (lastCharacterLevel == 0) lastCharacterLevel = characterLevel;
  Log("Character level: " + std::to_string(characterLevel));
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
  if (!hub) {
    why = "no hub controller";
    return nullptr;
  }
  platform::GameObject* player = hub->PlayerDCA.get();
  if (!player) {
    why = "no player object";
    return nullptr;
  }
  AllDNA* dna = player->GetComponentInChildren<AllDNA>(true);
  if (!dna) why = "no shape-value service on the player";
  return dna;
}

// One guarded step of the body model: a failure anywhere logs "error" and returns.
void GuardedStep(const char* what, const std::function<bool(AllDNA&, std::string&)>& step) {
  std::string why;
  AllDNA* dna = PlayerService(why);
  if (dna && step(*dna, why)) return;
  LogError(std::string("error: body model step ") + what + ": " + why);
}

bool Write(AllDNA& dna, const char* name, float value, std::string& why) {
  if (dna.SetDNA(name, value)) return true;
  why = std::string("could not set \"") + name + "\"";
  return false;
}

float Tone(float average, float fatFactor) {
  const float a = average * 0.02f - 0.02f;
  float tone = a - a * fatFactor + 0.5f;
  if (tone < 0.5f) tone = 0.5f;
  if (tone > 1) tone = 1;
  return tone;
}
}  // namespace

void LoadSave::SetCharacterWeight() {
  saveData.basicWeightKg = 60;
  const int n = static_cast<int>(saveData.Muscles.size());

  // Upper body: every muscle but the last three; legs: from the ninth to the end.
  auto sumRange = [&](int from, int to, float& kg) {
    int sum = 0;
    for (int i = from; i < to && i < n; ++i) {
      const MuscleData& m = saveData.Muscles[static_cast<size_t>(i)];
      const int level = m.GetLevel(MaxXpArray)[0];
      sum += level;
      if (level >= 2) {
        kg += static_cast<float>(level - 1) * 0.01f * 6.0f;
        Log(m.name + " level " + std::to_string(level));
      }
    }
    return sum;
  };
  float kgUpper = 0, kgLegs = 0;
  const int upperCount = std::max(n - kLegMuscleCount, 0);
  const int legCount = std::max(n - kFirstLegMuscle, 0);
  const int sumUpper = sumRange(0, upperCount, kgUpper);
  const int sumLegs = sumRange(kFirstLegMuscle, n, kgLegs);
  // With no muscle on a side its average is level 1, which leaves its tone at the base value.
  const float upperAvg = upperCount > 0 ? static_cast<float>(sumUpper) / static_cast<float>(upperCount) : 1.0f;
  const float legsAvg = legCount > 0 ? static_cast<float>(sumLegs) / static_cast<float>(legCount) : 1.0f;

  saveData.muscleWeightKg = kgUpper + kgLegs;
  const float share = n > 0 ? saveData.muscleWeightKg / static_cast<float>(n * 6) : 0.0f;
  Log("muscleWeightKg: " + platform::Format::General(saveData.muscleWeightKg) +
      " upperAvg: " + platform::Format::General(upperAvg) + " legsAvg: " + platform::Format::General(legsAvg));

  const float swole = share * 0.5f + 0.5f;
  Log("SWOLE: " + platform::Format::General(swole));
  GuardedStep("\"SWOLE\"", [&](AllDNA& dna, std::string& why) { return Write(dna, "SWOLE", swole, why); });

  const float f = saveData.bodyFatPercent;
  const float fatValue = std::min(f / 40.0f * 0.5f + 0.5f, 1.0f);
  Log("Fat: " + platform::Format::General(fatValue));
  GuardedStep("\"Fat\"", [&](AllDNA& dna, std::string& why) { return Write(dna, "Fat", fatValue, why); });

  const float t = f / 20.0f;
  const float tones = Tone(upperAvg, t), tonesLegs = Tone(legsAvg, t);
  Log("MuscleTones: " + platform::Format::General(tones) + " MuscleTonesLegs: " + platform::Format::General(tonesLegs));
  GuardedStep("\"MuscleTones\"", [&](AllDNA& dna, std::string& why) {
    return Write(dna, "MuscleTones", tones, why) && Write(dna, "MuscleTonesLegs", tonesLegs, why);
  });
}

float LoadSave::CountSymmetry(int count) {
  count = std::min(count, static_cast<int>(saveData.Muscles.size()));
  if (count <= 0) {
    LogError("symmetry over no muscles; counted as 100");
    return 100;
  }
  std::vector<int> levels;
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    levels.push_back(saveData.Muscles[static_cast<size_t>(i)].GetLevel(MaxXpArray)[0]);
    sum += levels.back();
  }
  const float N = static_cast<float>(count);
  const float avg = static_cast<float>(platform::Mathf::RoundToInt(static_cast<float>(sum) / N));
  float dev = 0;
  for (int level : levels) dev += std::fabs(avg - static_cast<float>(level));
  dev = dev / N / N;
  const float result = avg > 0 ? 100.0f / avg * (avg - dev) : 0.0f;
  Log("Symmetry: avg " + platform::Format::General(avg) + " dev " + platform::Format::General(dev) + " = " +
      platform::Format::General(result));
  return result;
}

float LoadSave::CountUpperbodySymmetry() {
  return CountSymmetry(static_cast<int>(saveData.Muscles.size()) - kLegMuscleCount);
}

float LoadSave::CountFullbodySymmetry() { return CountSymmetry(static_cast<int>(saveData.Muscles.size())); }
