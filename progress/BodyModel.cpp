/*
 * Computes player level, body shape and symmetry from muscle XP or levels. BodyShapeOf only
 * converts XP to levels and passes them to BodyShapeOfLevels, so both kinds of body share one
 * formula. SumLevels and Tone serve the upper body and the legs alike. Nothing is stored between
 * calls; results are returned and partly logged.
 */
#include "progress/BodyModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "progress/XpTable.h"

namespace torvaline {

using platform::Debug::Log;
using platform::Format::General;

std::array<int, 4> PlayerLevelOf(const std::vector<MuscleData>& muscles, const std::vector<int>& T) {
  const int n = static_cast<int>(muscles.size());
  const int last = std::min(static_cast<int>(T.size()), kXpTableSize) - 1;
  const int cap = last >= 0 ? T[static_cast<size_t>(last)] : 0;
  int total = 0;
  for (const MuscleData& m : muscles) {
    if (m.xp > cap) Log("Átlépte a maximumot!");
    // XP above the cap is logged but not counted, and negative XP counts as 0, so one muscle
    // cannot make up for another beyond its cap.
    total += std::clamp(m.xp, 0, cap);
  }
  if (n == 0 || last < 1) {
    platform::Debug::LogError("player level without muscles or XP table; level 1");
    return {1, total, 0, 0};
  }
  // Thresholds scale with the number of muscles. With two muscles and a table starting 0, 10, 30,
  // a total of 24 lies in 20 to 60 and gives {2, 24, 20, 60}.
  for (int i = 0; i < last; ++i) {
    const int lo = T[static_cast<size_t>(i)] * n, hi = T[static_cast<size_t>(i + 1)] * n;
    if (lo <= total && total < hi) return {i + 1, total, lo, hi};
  }
  // With a rising table that starts at 0, this is reached only when every muscle is at the cap.
  return {100, total, T[static_cast<size_t>(last - 1)] * n, cap * n};
}

namespace {
// Sum of the levels [from, to), adding each one's mass above level 1 to `kg`.
int SumLevels(const std::vector<int>& levels, int from, int to, float& kg) {
  int sum = 0;
  for (int i = std::max(from, 0); i < to && i < static_cast<int>(levels.size()); ++i) {
    const int level = levels[static_cast<size_t>(i)];
    sum += level;
    if (level >= 2) kg += static_cast<float>(level - 1) * 0.01f * 6.0f;
  }
  return sum;
}

float Tone(float average, float fatFactor) {
  // Average level 1 gives 0 here, hence the lowest tone. Average 26 at 10 percent fat gives 0.5 -
  // 0.25 + 0.5 = 0.75; from 20 percent fat on, the muscle part is cancelled and the tone stays at
  // 0.5.
  const float a = average * 0.02f - 0.02f;
  return std::clamp(a - a * fatFactor + 0.5f, 0.5f, 1.0f);
}
}  // namespace

BodyShape BodyShapeOf(const std::vector<MuscleData>& muscles, float f, const std::vector<int>& table) {
  std::vector<int> levels;
  levels.reserve(muscles.size());
  for (const MuscleData& m : muscles) {
    levels.push_back(m.GetLevel(table)[0]);
    if (levels.back() >= 2) Log(m.name + " level " + std::to_string(levels.back()));
  }
  return BodyShapeOfLevels(levels, f);
}

BodyShape BodyShapeOfLevels(const std::vector<int>& levels, float f) {
  const int n = static_cast<int>(levels.size());
  // The upper group is counted from the end and the legs from a fixed index, so the two meet
  // exactly only at one list length. Another length makes them overlap or leaves a gap.
  const int upperCount = std::max(n - kLegMuscleCount, 0);
  const int legCount = std::max(n - kFirstLegMuscle, 0);
  float kgUpper = 0, kgLegs = 0;
  const int sumUpper = SumLevels(levels, 0, upperCount, kgUpper);
  const int sumLegs = SumLevels(levels, kFirstLegMuscle, n, kgLegs);

  BodyShape b;
  if (upperCount > 0) b.upperAvg = static_cast<float>(sumUpper) / static_cast<float>(upperCount);
  if (legCount > 0) b.legsAvg = static_cast<float>(sumLegs) / static_cast<float>(legCount);
  b.muscleWeightKg = kgUpper + kgLegs;
  // The 6 matches the one in SumLevels. If each muscle is counted once at level 51, it adds 3 of 6
  // kg, so the share is 0.5 and SWOLE 0.75.
  const float share = n > 0 ? b.muscleWeightKg / static_cast<float>(n * 6) : 0.0f;
  b.SWOLE = share * 0.5f + 0.5f;
  // Runs from 0.5 at no fat through 0.75 at 20 percent to 1 at 40, and stays there.
  b.Fat = std::min(f / 40.0f * 0.5f + 0.5f, 1.0f);
  const float t = f / 20.0f;
  b.MuscleTones = Tone(b.upperAvg, t);
  b.MuscleTonesLegs = Tone(b.legsAvg, t);
  Log("muscleWeightKg: " + General(b.muscleWeightKg) + " upperAvg: " + General(b.upperAvg) +
      " legsAvg: " + General(b.legsAvg) + " SWOLE: " + General(b.SWOLE) + " Fat: " + General(b.Fat) +
      " MuscleTones: " + General(b.MuscleTones) + " MuscleTonesLegs: " + General(b.MuscleTonesLegs));
  return b;
}

float SymmetryOf(const std::vector<MuscleData>& muscles, int count, const std::vector<int>& table) {
  count = std::min(count, static_cast<int>(muscles.size()));
  if (count <= 0) {
    platform::Debug::LogError("symmetry over no muscles; counted as 100");
    return 100;
  }
  std::vector<int> levels;
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    levels.push_back(muscles[static_cast<size_t>(i)].GetLevel(table)[0]);
    sum += levels.back();
  }
  const float N = static_cast<float>(count);
  // Levels are at least 1, so the rounded mean is too.
  const float avg = static_cast<float>(platform::Mathf::RoundToInt(static_cast<float>(sum) / N));
  float dev = 0;
  for (int level : levels) dev += std::fabs(avg - static_cast<float>(level));
  // Divided by the count twice, so the same spread weighs less over more muscles. Levels 1 and 3
  // give avg 2, dev 2 / 2 / 2 = 0.5 and a symmetry of 75.
  dev = dev / N / N;
  const float result = 100.0f / avg * (avg - dev);
  Log("Symmetry: avg " + General(avg) + " dev " + General(dev) + " = " + General(result));
  return result;
}

}  // namespace torvaline
