// The contest's judging: the points of a pose per round (single precision, halves to even), the
// tie order of the ranking, the shrinking allowance, and the simulated opponents' timing and grades
// on a bare contest object driven by the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "career/CompetitionDontDestroy.h"
#include "career/Opponent.h"
#include "career/StadiumMiniGame.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"

namespace torvaline {

namespace {
constexpr int kLate = StadiumMiniGame::kLate, kGood = StadiumMiniGame::kGood, kExcellent = StadiumMiniGame::kExcellent;
}  // namespace

TEST(ContestPoints, EachRoundHasItsFormula) {
  struct Row {
    const char* what;
    int category, weightClass, round, grade;
    float bodyWeight, upper, full, fat;
    int points;
  };
  const Row rows[] = {
      // Category 0, class 3 (80 kg), 75 kg, upper-body symmetry 90 %, fat 10 %.
      {"symmetry LATE: 67.5 rounds to the even 68", 0, 3, 0, kLate, 75, 90, 50, 10, 68},
      {"symmetry GOOD", 0, 3, 0, kGood, 75, 90, 50, 10, 76},
      {"symmetry EXCELLENT", 0, 3, 0, kExcellent, 75, 90, 50, 10, 84},
      {"tones LATE", 0, 3, 1, kLate, 75, 90, 50, 10, 72},
      {"tones GOOD", 0, 3, 1, kGood, 75, 90, 50, 10, 81},
      {"tones EXCELLENT", 0, 3, 1, kExcellent, 75, 90, 50, 10, 90},
      {"muscle LATE", 0, 3, 2, kLate, 75, 90, 50, 10, 61},
      {"muscle GOOD", 0, 3, 2, kGood, 75, 90, 50, 10, 68},
      {"muscle EXCELLENT", 0, 3, 2, kExcellent, 75, 90, 50, 10, 76},
      {"bodybuilding reads the full-body symmetry", 2, 3, 0, kExcellent, 75, 10, 85, 10, 80},
      {"classic physique too", 1, 3, 0, kExcellent, 75, 10, 85, 10, 80},
      {"tones at 15 % fat, GOOD: 76.5 rounds to the even 76", 0, 3, 1, kGood, 75, 90, 90, 15, 76},
      {"40 % fat: at most 60 in the tones round", 0, 3, 1, kExcellent, 75, 90, 90, 40, 60},
      {"146 kg super heavyweight: weight factor 1", 0, 6, 0, kExcellent, 146, 100, 100, 0, 100},
      {"100 kg super heavyweight: about 0.68", 0, 6, 0, kExcellent, 100, 100, 100, 0, 68},
      {"unknown category: no symmetry, so no symmetry round", 5, 3, 0, kExcellent, 75, 90, 90, 10, 0},
      {"unknown category still scores the tones round", 5, 3, 1, kExcellent, 75, 90, 90, 10, 90},
      {"unknown round", 0, 3, 3, kExcellent, 75, 90, 90, 10, 0},
      {"unknown grade", 0, 3, 1, 7, 75, 90, 90, 10, 0},
      {"weight class 0 has no reference weight", 0, 0, 1, kExcellent, 75, 90, 90, 10, 0},
      {"nor has class 7", 0, 7, 0, kExcellent, 75, 90, 90, 10, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(StadiumMiniGame::CountPoints(r.category, r.weightClass, r.round, r.grade, r.bodyWeight, r.upper, r.full,
                                           r.fat),
              r.points)
        << r.what;
}

TEST(ContestRanking, TiesGoToOpponentOneThenOpponentTwoThenThePlayer) {
  struct Row {
    int o1, o2, player;
    std::array<int, 3> places;  // opponent 1, opponent 2, player
  };
  const Row rows[] = {
      {250, 200, 300, {2, 3, 1}}, {300, 250, 200, {1, 2, 3}}, {300, 250, 300, {1, 3, 2}},
      {300, 300, 250, {1, 2, 3}}, {300, 300, 300, {1, 2, 3}}, {200, 300, 300, {3, 1, 2}},
      {0, 0, 0, {1, 2, 3}},       {100, 300, 200, {3, 1, 2}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(StadiumMiniGame::Places(r.o1, r.o2, r.player), r.places)
        << r.o1 << " / " << r.o2 << " / player " << r.player;
}

// A contest object on a bare engine: a carrier for Miami's men's physique in class 1 and two
// opponents of known bodies, no scene around them.
class BareContest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::ClearCaptured();
    carrier = engine.CreateObject("CompetitionDontDestroy")->AddComponent<CompetitionDontDestroy>();
    carrier->weightCategoryNumber = 1;
    platform::GameObject* g = engine.CreateObject("Contest");
    game = g->AddComponent<StadiumMiniGame>();
    for (auto* slot : {&game->Opponent1, &game->Opponent2}) {
      Opponent* o = engine.CreateObject("Opponent")->AddComponent<Opponent>();
      o->bodyWeight = 65;
      o->UpperBodySimmetry = o->FullBodySimmetry = 100;
      *slot = o;
    }
    game->moveCount = 4;
    engine.RunFrames(1);
  }
  platform::Engine engine;
  CompetitionDontDestroy* carrier = nullptr;
  StadiumMiniGame* game = nullptr;
};

TEST_F(BareContest, TheAllowanceShrinksPoseByPoseAndNeverBelowThreeTenths) {
  game->canSwipe = true;
  std::vector<float> perMove;
  for (int pose = 1; pose <= 100; ++pose) {
    game->StartRepTimer(0);
    perMove.push_back(game->oneRepTime);
    EXPECT_FLOAT_EQ(game->repTime, game->oneRepTime * 4);
  }
  EXPECT_NEAR(perMove[0], 2.39f, 1e-5f);
  EXPECT_NEAR(perMove[1], 2.28f, 1e-5f);
  EXPECT_NEAR(perMove[16], 0.63f, 1e-5f) << "the 17th pose still shrinks by 0.11";
  EXPECT_NEAR(perMove[17], 0.62f, 1e-5f) << "the 18th is the first to shrink by 0.01";
  EXPECT_NEAR(perMove[18], 0.61f, 1e-5f);
  for (size_t i = 0; i < perMove.size(); ++i) EXPECT_GE(perMove[i], StadiumMiniGame::kMinSecondsPerMove) << "pose " << i + 1;
  EXPECT_FLOAT_EQ(perMove[99], StadiumMiniGame::kMinSecondsPerMove);
}

TEST_F(BareContest, ANewAllowanceStopsTheOneBefore) {
  game->canSwipe = true;
  game->StartRepTimer(0);
  platform::Tween first = game->TweenRepTimer;
  engine.Advance(1);
  game->StartRepTimer(0);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(game->TweenRepTimer.IsActive());
  engine.Advance(0.5);
  // Only the new allowance writes the share: half a second into 2.28 x 4 s, eased out.
  const float t = 0.5f / (2.28f * 4);
  EXPECT_NEAR(game->repPercent, 1 - (1 - t) * (1 - t), 2e-3f);
}

// Over many seeded draws an opponent is one quarter EXCELLENT, one half GOOD and one quarter LATE,
// and acts after 25 to 30 %, 30 to 40 % and 40 to 45 % of the allowance for those grades.
TEST_F(BareContest, OpponentsGradeAndTimeThemselvesByTheirDraw) {
  game->needToSetNull = false;  // no animation to play here
  game->oneRepTime = 2.5f;
  const double allowance = 2.5 * 4;
  std::map<int, int> grades;
  constexpr int kDraws = 2000;
  for (int seed = 0; seed < kDraws; ++seed) {
    platform::Random::Seed(static_cast<uint64_t>(seed));
    const int before = game->AllPointsOpponent1;
    game->StartOpponentTimer1(nullptr);
    double waited = 0;
    while (game->AllPointsOpponent1 == before && waited < allowance) {
      engine.RunFrames(1);
      waited += 1.0 / 60;
    }
    const int points = game->AllPointsOpponent1 - before;
    // 65 kg of 65, symmetry 100: the points are the grade factor x 100.
    const int grade = points == 100 ? kExcellent : points == 90 ? kGood : points == 80 ? kLate : -1;
    ASSERT_NE(grade, -1) << points;
    ++grades[grade];
    const double share = waited / allowance;
    const double low = grade == kExcellent ? 0.25 : grade == kGood ? 0.30 : 0.40;
    EXPECT_GE(share, low - 0.002) << "seed " << seed;
    EXPECT_LE(share, low + (grade == kGood ? 0.10 : 0.05) + 0.002) << "seed " << seed;
  }
  EXPECT_NEAR(grades[kExcellent] / double(kDraws), 0.25, 0.03);
  EXPECT_NEAR(grades[kGood] / double(kDraws), 0.50, 0.03);
  EXPECT_NEAR(grades[kLate] / double(kDraws), 0.25, 0.03);
}

TEST_F(BareContest, ACountUpRunsFromTheOldTotalToTheNewOneInThreeSeconds) {
  platform::Text* text = engine.CreateObject("Points")->AddComponent<platform::Text>();
  game->PointsTextOpponent1 = text;
  game->PontozasOpponent1(kExcellent);  // 0 to 100
  engine.Advance(1.0);                  // the count-up shows about 33
  game->PontozasOpponent1(kExcellent);  // 100 to 200, while the first still runs
  EXPECT_EQ(game->AllPointsOpponent1, 200);
  engine.Advance(1.0 / 60);
  EXPECT_GE(std::stoi(text->text), 100) << "the count-up starts from the old total";
  engine.Advance(1.5 - 1.0 / 60);
  EXPECT_NEAR(std::stoi(text->text), 150, 2);
  engine.Advance(1.6);
  EXPECT_EQ(text->text, "200");
}

TEST_F(BareContest, OpponentPosesStillPendingAreScoredBeforeTheRanking) {
  game->oneRepTime = 2.5f;
  game->AllPoints = 150;  // the player leads, until opponent 2's last pose counts
  game->AllPointsOpponent2 = 100;
  game->StartOpponentTimer2(nullptr);
  engine.Advance(0.5);  // far from the 2.5 s an opponent takes at the earliest
  EXPECT_EQ(game->AllPointsOpponent2, 100);
  game->SetEdzesEndAnimators();
  EXPECT_GE(game->AllPointsOpponent2, 180);
  EXPECT_EQ(game->PlayerPlace(), 2) << "the placing counts the points shown";
  EXPECT_EQ(platform::Log::CountCaptured("pontlista"), 1);
  const int total = game->AllPointsOpponent2;
  engine.Advance(10);
  EXPECT_EQ(game->AllPointsOpponent2, total) << "scored once";
}

}  // namespace torvaline
