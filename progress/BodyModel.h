#pragma once
// The maths of the body: player level, muscle mass, the four body shape values and the two
// symmetries, from the muscles' XP and the body fat. Single precision throughout. LoadSave applies
// them to the record and the avatar; these functions change nothing.
#include <array>
#include <vector>

#include "progress/MuscleData.h"

namespace torvaline {

// {player level, total XP counted, lower total bound, upper total bound}: level i + 1 for the first
// i (0..98) with T[i] x n <= total < T[i + 1] x n, each muscle counted up to T[99]; else 100.
std::array<int, 4> PlayerLevelOf(const std::vector<MuscleData>& muscles, const std::vector<int>& table);

struct BodyShape {
  float muscleWeightKg = 0;
  float upperAvg = 1, legsAvg = 1;  // mean muscle levels of the two groups
  float SWOLE = 0.5f, Fat = 0.5f, MuscleTones = 0.5f, MuscleTonesLegs = 0.5f;
};

// Upper body: all muscles but the last three; legs: the ninth to the last. Each muscle adds 0.06 kg
// per level above 1. A side without muscles counts as average level 1.
BodyShape BodyShapeOf(const std::vector<MuscleData>& muscles, float bodyFatPercent, const std::vector<int>& table);
// The same from the muscles' levels (in the muscle order), for bodies that have levels but no XP:
// the stadium's opponents.
BodyShape BodyShapeOfLevels(const std::vector<int>& levels, float bodyFatPercent);

// Symmetry in percent over the first `count` muscles: avg = mean level rounded half to even,
// dev = sum |avg - level| / N / N, result 100 / avg x (avg - dev). No muscles count as 100.
float SymmetryOf(const std::vector<MuscleData>& muscles, int count, const std::vector<int>& table);

}  // namespace torvaline
