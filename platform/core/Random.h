#pragma once
// One global, seedable generator for the whole game.
#include <cstdint>

namespace platform::Random {
void Seed(uint64_t seed);
// A whole number in [min, maxExclusive); min when the range is empty.
int Range(int min, int maxExclusive);
// A real number in [min, max]: both ends can come out.
float Range(float min, float max);
// A real number in [0, 1].
float Value();
}  // namespace platform::Random
