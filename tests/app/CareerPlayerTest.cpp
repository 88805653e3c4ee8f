// The career player (app/CareerPlayer.h) plays a few seeds at the fast pace to their first win:
// from a fresh data folder through the creator, the stage, the hub, the poses, the map and a
// contest, with no fault, no stuck screen and the milestones in their order. The 50-seed figures at
// the human pace come from `torvaline_career_player --seeds 50 --pace human` (see the README).
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/CareerPlayer.h"

namespace {

// A run to the first win from a fresh folder, within an hour of play.
app::CareerReport PlayToFirstWin(uint64_t seed, app::CarePace pace, int warmUpWorkouts = 0) {
  TempDir dir("torvaline-career");
  app::CareerOptions o;
  o.seed = seed;
  o.pace = pace;
  o.stopAtFirstWin = true;
  o.warmUpWorkouts = warmUpWorkouts;
  o.hoursLimit = 1;
  o.dataDir = dir.path();
  return app::PlayCareer(o);
}

class CareerPlayerTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(CareerPlayerTest, ReachesAFirstWinWithoutAFault) {
  const app::CareerReport r = PlayToFirstWin(GetParam(), app::CarePace::Fast);
  std::cout << r.Summary();
  ASSERT_TRUE(r.Ok()) << r.Summary();
  ASSERT_TRUE(r.FirstWin()) << r.Summary();
  const auto created = r.SecondsOf("athlete created"), entered = r.SecondsOf("first competition entered");
  ASSERT_TRUE(created && entered) << r.Summary();
  EXPECT_LE(*created, *entered);
  EXPECT_LE(*entered, *r.FirstWin());
  EXPECT_LT(*r.FirstWin(), 15 * 60) << "the first win within a quarter of an hour at the fast pace";
  EXPECT_EQ(r.milestones.back().what, "won Miami");
  EXPECT_GE(r.milestones.back().diamonds, 2) << "Miami's prize";
}

INSTANTIATE_TEST_SUITE_P(Seeds, CareerPlayerTest, ::testing::Values(1, 2, 3));

// A player who trains first: the selector's workouts with supplements in every slot, the results
// doubled, and a free refill at the food truck once the energy runs short.
TEST(CareerPlayer, TrainsRefillsAndStillWins) {
  const app::CareerReport r = PlayToFirstWin(4, app::CarePace::Fast, 16);
  ASSERT_TRUE(r.Ok()) << r.Summary();
  ASSERT_TRUE(r.Reached()) << r.Summary();
  EXPECT_GE(r.workouts, 16);
  EXPECT_GE(r.refills, 1) << r.Summary();
  ASSERT_GE(r.milestones.size(), 3u) << r.Summary();
  EXPECT_EQ(r.milestones[1].what, "first workout");
  EXPECT_GT(r.milestones.back().level, 1) << r.Summary();
}

// The same seed plays the same career, at a person's pace too.
TEST(CareerPlayer, SameSeedSameMilestones) {
  const std::string first = PlayToFirstWin(7, app::CarePace::Human).Summary();
  EXPECT_EQ(first, PlayToFirstWin(7, app::CarePace::Human).Summary());
  EXPECT_NE(first.find("won Miami"), std::string::npos) << first;
}

}  // namespace
