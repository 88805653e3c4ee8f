#pragma once
// One muscle of the save record. The muscle order is an index used everywhere:
// 0 Abs, 1 Biceps, 2 Forearm, 3 Chest, 4 Shoulder, 5 Back, 6 Triceps, 7 Neck (the upper body),
// 8 Thigh, 9 Calf, 10 Gluteus (the legs).
#include <array>
#include <string>
#include <vector>

namespace torvaline {

constexpr int kMuscleCount = 11;
constexpr int kLegMuscleCount = 3;  // the last three of the order
constexpr int kFirstLegMuscle = 8;

class MuscleData {
 public:
  std::string dnaName;      // the avatar shape value that shows the muscle
  std::string name;         // display name in capitals
  std::string description;  // the muscle's blendshape on the body mesh
  int xp = 0;
  int burst = 0;            // no game logic reads it

  MuscleData() = default;
  MuscleData(std::string _dnaName, std::string _name, std::string _description, int _xp, int _burst)
      : dnaName(std::move(_dnaName)), name(std::move(_name)), description(std::move(_description)), xp(_xp),
        burst(_burst) {}

  // {level, lower XP bound, upper XP bound} of this muscle (see MuscleLevelOf).
  std::array<int, 3> GetLevel(const std::vector<int>& _MaxXpArray) const;

  template <class V>
  void Visit(V& v) {
    v("dnaName", dnaName);
    v("name", name);
    v("description", description);
    v("xp", xp);
    v("burst", burst);
  }
};

// The eleven muscles of a new game, in the fixed order, at 0 XP.
std::vector<MuscleData> DefaultMuscles();

// Brings a stored muscle list to the eleven of the fixed order. Matching is by position: stored
// entry i gives its xp and burst to muscle i for the first eleven entries; the names always come
// from the fixed table when the count was wrong, missing muscles start at 0 XP and entries past
// the eleventh are dropped. A list of exactly eleven keeps its entries as stored. Negative XP reads
// as 0 in every case. Returns false (with a log line) when anything had to change.
bool NormaliseMuscles(std::vector<MuscleData>& muscles);

}  // namespace torvaline
