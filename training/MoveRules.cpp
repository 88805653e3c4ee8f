#include "training/MoveRules.h"

#include <algorithm>

namespace torvaline {

const char* GradeWord(MoveGrade grade) {
  switch (grade) {
    case MoveGrade::Excellent: return "EXCELLENT";
    case MoveGrade::Good: return "GOOD";
    case MoveGrade::Late: return "LATE";
  }
  return "";
}

void ShrinkAllowance(const AllowanceSchedule& schedule, float& secondsPerMove, float& step) {
  if (secondsPerMove <= schedule.slowFrom) step = schedule.slowStep;
  secondsPerMove = std::max(secondsPerMove - step, schedule.floor);
}

}  // namespace torvaline
