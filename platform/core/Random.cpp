/*
 * Draws every number from one lazily built generator, seeded from the system until Seed makes the
 * sequence repeatable.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform::Random {

namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}
}  // namespace

void Seed(uint64_t seed) { Gen().seed(seed); }

int Range(int min, int maxExclusive) {
  // An empty range draws nothing, so the sequence does not advance; maxExclusive - 1 can't
  // overflow past here either.
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(Gen());
}

float Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  uint64_t bits = Gen()() >> 40;
  return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace platform::Random
