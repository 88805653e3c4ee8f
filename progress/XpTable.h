#pragma once
// The XP table: entry k is the total XP at which a muscle completes level k,
// k x (basicXP + plusXP x (k - 1)) = 0, 100, 220, 360, ..., 106920 for the 100 entries.
#include <array>
#include <vector>

namespace torvaline {

constexpr int kXpTableSize = 100;

// The table of `size` entries for the given first step and growth, in 32-bit integers.
std::vector<int> MakeXpTable(int basicXP = 100, int plusXP = 10, int size = kXpTableSize);

// Muscle level of `xp`: {i + 1, T[i], T[i + 1]} for the first i with T[i] <= xp <= T[i + 1] (an XP
// equal to an upper bound stays at the lower level), else {100, T[98], T[99]} with a log line.
// A table shorter than the usual one is scanned only as far as it goes.
std::array<int, 3> MuscleLevelOf(int xp, const std::vector<int>& table);

}  // namespace torvaline
