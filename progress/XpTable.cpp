/*
 * Builds the table of cumulative XP and finds a muscle's level by scanning it from the bottom.
 */
#include "progress/XpTable.h"

#include <string>

#include "platform/core/Log.h"

namespace torvaline {

std::vector<int> MakeXpTable(int basicXP, int plusXP, int size) {
  std::vector<int> table(static_cast<size_t>(size > 0 ? size : 0));
  for (int k = 0; k < size; ++k) table[static_cast<size_t>(k)] = k * (basicXP + plusXP * (k - 1));
  return table;
}

std::array<int, 3> MuscleLevelOf(int xp, const std::vector<int>& table) {
  const int n = static_cast<int>(table.size());
  // With the default table, 220 XP fits 100 to 220 and gives level 2, while 221 gives level 3.
  // Negative XP fits no range and would fall through to level 100; NormaliseMuscles keeps it out
  // of loaded records.
  for (int i = 0; i + 1 < n && i < kXpTableSize - 1; ++i) {
    const int lo = table[static_cast<size_t>(i)], hi = table[static_cast<size_t>(i + 1)];
    if (lo <= xp && xp <= hi) return {i + 1, lo, hi};
  }
  platform::Debug::Log("Level 100 (" + std::to_string(xp) + " XP)");
  if (n < 2) return {100, 0, 0};
  return {100, table[static_cast<size_t>(n - 2)], table[static_cast<size_t>(n - 1)]};
}

}  // namespace torvaline
