/*
 * Supplies the fixed list of muscles and repairs stored lists that do not fit it. NormaliseMuscles
 * takes the list from DefaultMuscles as its base when the length is wrong, then checks the XP
 * values in either case. Levels are not kept here but worked out on request from the XP table.
 */
#include "progress/MuscleData.h"

#include "platform/core/Log.h"
#include "progress/XpTable.h"

namespace torvaline {

std::array<int, 3> MuscleData::GetLevel(const std::vector<int>& _MaxXpArray) const {
  return MuscleLevelOf(xp, _MaxXpArray);
}

std::vector<MuscleData> DefaultMuscles() {
  struct Row {
    const char* dnaName;
    const char* name;
    const char* description;
  };
  // Row order is the muscle index, so rows must not be moved. A row too few would still compile,
  // but leaves null pointers that std::string cannot be built from.
  static constexpr std::array<Row, kMuscleCount> kRows = {{
      {"Abs", "ABS", "Genesis8Male__XBMAbs"},
      {"Biceps", "BICEPS", "Genesis8Male__XBMBiceps"},
      {"Forearm", "FOREARM", "Genesis8Male__XBMForeArm"},
      {"Chest", "CHEST", "Genesis8Male__XBMChest"},
      {"Shoulder", "SHOULDER", "Genesis8Male__XBMShoulder"},
      {"Back", "BACK", "Genesis8Male__XBMBack"},
      {"Triceps", "TRICEPS", "Genesis8Male__XBMTriceps"},
      {"Neck", "NECK", "Genesis8Male__XBMNeck"},
      {"Thigh", "THIGH", "Genesis8Male__XBMThigh"},
      {"Calf", "CALF", "Genesis8Male__XBMCalf"},
      {"Gluteus", "GLUTEUS", "Genesis8Male__XBMGluteus"},
  }};
  std::vector<MuscleData> out;
  out.reserve(kRows.size());
  for (const Row& r : kRows) out.emplace_back(r.dnaName, r.name, r.description, 0, 0);
  return out;
}

bool NormaliseMuscles(std::vector<MuscleData>& muscles) {
  bool intact = true;
  if (muscles.size() != static_cast<size_t>(kMuscleCount)) {
    platform::Debug::LogError("save record holds " + std::to_string(muscles.size()) + " muscles instead of " +
                              std::to_string(kMuscleCount) +
                              "; keeping the XP of the first ones by position, the rest start at 0");
    std::vector<MuscleData> fixed = DefaultMuscles();
    // With nine stored entries, Abs to Calf's predecessor Thigh keep their XP while Calf and
    // Gluteus stay at 0.
    for (size_t i = 0; i < fixed.size() && i < muscles.size(); ++i) {
      fixed[i].xp = muscles[i].xp;
      fixed[i].burst = muscles[i].burst;
    }
    muscles = std::move(fixed);
    intact = false;
  }
  // Runs after the length repair, so XP copied from a list of the wrong length is checked too.
  for (MuscleData& m : muscles)
    if (m.xp < 0) {
      platform::Debug::LogError("muscle '" + m.dnaName + "' has negative XP " + std::to_string(m.xp) + "; read as 0");
      m.xp = 0;
      intact = false;
    }
  return intact;
}

}  // namespace torvaline
