#pragma once
// The rules every timed move game shares: a finished row is graded by the share of its allowance
// used, and the allowance per move shrinks from row to row. The workout and the stadium each keep
// their own constants and call these.
//
//   MoveGrade g = GradeOf(share, {0.6f, 0.8f});        // EXCELLENT below 0.6, LATE from 0.8
//   ShrinkAllowance(schedule, perMove, minus);         // before each row
namespace torvaline {

// In the order of the stadium's round formulas, which index by grade.
enum class MoveGrade { Late = 0, Good = 1, Excellent = 2 };

// The shares of the allowance from which a row is only GOOD and from which it is LATE.
struct GradeBands {
  float goodFrom;
  float lateFrom;
};

constexpr MoveGrade GradeOf(float share, GradeBands bands) {
  if (share >= bands.lateFrom) return MoveGrade::Late;
  if (share >= bands.goodFrom) return MoveGrade::Good;
  return MoveGrade::Excellent;
}

// "EXCELLENT", "GOOD" or "LATE".
const char* GradeWord(MoveGrade grade);

// How the seconds per move shrink: by the game's step, which turns to `slowStep` for good once the
// allowance is at or below `slowFrom`; never below `floor`.
struct AllowanceSchedule {
  float slowFrom;
  float slowStep;
  float floor;
};

// The allowance of the next row: updates the step (for the rest of the game) and the seconds per move.
void ShrinkAllowance(const AllowanceSchedule& schedule, float& secondsPerMove, float& step);

}  // namespace torvaline
