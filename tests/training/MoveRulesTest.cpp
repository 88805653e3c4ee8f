// The move games' shared rules with the two games' own constants: the stadium's bands read the
// same as the workout's, and the allowance steps slow once and stop at the floor.
#include <gtest/gtest.h>

#include <vector>

#include "training/MoveRules.h"

namespace torvaline {
namespace {

TEST(MoveRules, AShrinkingAllowanceTakesTheSlowStepForGoodAndStopsAtTheFloor) {
  const AllowanceSchedule schedule{0.7f, 0.01f, 0.3f};
  struct Case {
    const char* what;
    float perMove, step;
    float expectedPerMove, expectedStep;
  } cases[] = {
      {"above the slow phase: the game's own step", 2.5f, 0.11f, 2.39f, 0.11f},
      {"just above it: still the game's step", 0.71f, 0.11f, 0.6f, 0.11f},
      {"at it: the slow step from now on", 0.7f, 0.11f, 0.69f, 0.01f},
      {"a slow step stays slow", 0.5f, 0.01f, 0.49f, 0.01f},
      {"never below the floor", 0.305f, 0.01f, 0.3f, 0.01f},
      {"at the floor it stays there", 0.3f, 0.01f, 0.3f, 0.01f},
  };
  for (const Case& c : cases) {
    float perMove = c.perMove, step = c.step;
    ShrinkAllowance(schedule, perMove, step);
    EXPECT_NEAR(perMove, c.expectedPerMove, 1e-5f) << c.what;
    EXPECT_FLOAT_EQ(step, c.expectedStep) << c.what;
  }
}

TEST(MoveRules, GradesReadTheirBandsWithTheLowerEndIncluded) {
  const GradeBands bands{0.6f, 0.8f};
  EXPECT_EQ(GradeOf(0.0f, bands), MoveGrade::Excellent);
  EXPECT_EQ(GradeOf(0.6f, bands), MoveGrade::Good);
  EXPECT_EQ(GradeOf(0.8f, bands), MoveGrade::Late);
  EXPECT_EQ(GradeOf(0.5f, {0.4f, 0.45f}), MoveGrade::Late) << "a game's own bands";
  EXPECT_STREQ(GradeWord(MoveGrade::Excellent), "EXCELLENT");
  EXPECT_STREQ(GradeWord(MoveGrade::Late), "LATE");
}

}  // namespace
}  // namespace torvaline
