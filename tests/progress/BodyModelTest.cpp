// The body model and the symmetries from the muscles' XP and the body fat.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "progress/BodyModel.h"
#include "progress/LoadSave.h"
#include "progress/XpTable.h"

namespace torvaline {

TEST(BodyModel, ShapeValuesFromLevelsAndFat) {
  const std::vector<int> t = MakeXpTable();
  struct Case {
    const char* what;
    int xpEach;
    float fat;
    float muscleKg, swole, fatValue, tones, tonesLegs;
  };
  // The rows can be traced by hand. Level 26 is 25 levels above the first, and 11 muscles x 25 x
  // 0.06 kg gives 16.5. SWOLE is 0.5 + 25/200 = 0.625. Fat is 0.5 + 10/80 = 0.625. Tones reach 1.0
  // at this level without fat, lose half of the gain at 10 % and all of it from 20 % on.
  const Case cases[] = {
      {"new body", 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f},
      {"level 26 everywhere, 10 % fat", 9000, 10, 16.5f, 0.625f, 0.625f, 0.75f, 0.75f},
      {"level 26 everywhere, no fat", 9000, 0, 16.5f, 0.625f, 0.5f, 1.0f, 1.0f},
      {"20 % fat keeps the tones at base", 9000, 20, 16.5f, 0.625f, 0.75f, 0.5f, 0.5f},
      {"above 20 % fat as well", 106921, 35, 65.34f, 0.995f, 0.9375f, 0.5f, 0.5f},
      {"40 % fat is the full fat value", 0, 40, 0, 0.5f, 1.0f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    BodyShape b = BodyShapeOf(MusclesAt(c.xpEach), c.fat, t);
    EXPECT_NEAR(b.muscleWeightKg, c.muscleKg, 1e-4f) << c.what;
    EXPECT_NEAR(b.SWOLE, c.swole, 1e-6f) << c.what;
    EXPECT_FLOAT_EQ(b.Fat, c.fatValue) << c.what;
    EXPECT_FLOAT_EQ(b.MuscleTones, c.tones) << c.what;
    EXPECT_FLOAT_EQ(b.MuscleTonesLegs, c.tonesLegs) << c.what;
  }
}

TEST(BodyModel, UpperBodyAndLegsHaveTheirOwnTone) {
  auto m = MusclesAt(0);
  // Trains the legs alone, so a tone taken from the average of the whole body would show up in
  // both values. The weight is the legs' share of the full 16.5 kg: 3 of 11 muscles, 4.5 kg.
  for (int i = kFirstLegMuscle; i < kMuscleCount; ++i) m[static_cast<size_t>(i)].xp = 9000;  // legs level 26
  BodyShape b = BodyShapeOf(m, 0, MakeXpTable());
  EXPECT_FLOAT_EQ(b.MuscleTones, 0.5f);
  EXPECT_FLOAT_EQ(b.MuscleTonesLegs, 1.0f);
  EXPECT_FLOAT_EQ(b.muscleWeightKg, 4.5f);
}

TEST(BodyModel, ShownWeightAndRecordFieldsInTheCreatorScene) {
  // No player rig here to hand over a shape-value service: the record is still updated, and each
  // of the three steps logs once.
  platform::Engine engine;
  auto* save = engine.CreateObject("Creator")->AddComponent<LoadSave>();
  save->saveData.Muscles = MusclesAt(9000);
  save->saveData.bodyFatPercent = 10;
  // Clears the log right before the call, so the three errors counted below can come only from its
  // three steps.
  platform::Log::ClearCaptured();
  save->SetCharacterWeight();
  EXPECT_EQ(save->saveData.basicWeightKg, 60);
  EXPECT_FLOAT_EQ(save->saveData.muscleWeightKg, 16.5f);
  // The basic 60 and the 16.5 of muscle make 76.5, so the shown weight holds 5 more than these two
  // fields.
  EXPECT_FLOAT_EQ(save->saveData.ShownWeight(), 81.5f);
  EXPECT_EQ(platform::Log::CountCaptured("error"), 3);
  EXPECT_EQ(platform::Log::CountCaptured("body model step \"SWOLE\": no shape-value service"), 1);
  EXPECT_EQ(platform::Log::CountCaptured("body model step \"Fat\""), 1);
  EXPECT_EQ(platform::Log::CountCaptured("body model step \"MuscleTones\""), 1);
}

TEST(BodyModel, FatStaysWithinZeroToForty) {
  platform::Engine engine;
  auto* save = engine.CreateObject("Player")->AddComponent<LoadSave>();
  save->saveData.Muscles = DefaultMuscles();
  struct Case {
    float start, add, expected;
  };
  // The first two cases would reach -2 and 45 and stop at the ends of the range. The next two stay
  // inside it and keep their fractions, and adding nothing at 0 leaves 0.
  for (Case c : {Case{3, -5, 0}, {35, 10, 40}, {10, 2.5f, 12.5f}, {40, -0.5f, 39.5f}, {0, 0, 0}}) {
    save->saveData.bodyFatPercent = c.start;
    save->AddBodyFat(c.add);
    EXPECT_FLOAT_EQ(save->saveData.bodyFatPercent, c.expected) << c.start << " + " << c.add;
  }
}

TEST(Symmetry, UpperAndFullBody) {
  const std::vector<int> t = MakeXpTable();
  struct Case {
    const char* what;
    std::vector<int> xp;  // per muscle in the fixed order
    float upper, full;
  };
  // Symmetry falls with the distance of each level from the rounded mean, divided by the square of
  // the muscle count. Neck alone at level 2 among eight gives a mean of 1.125, rounded to 1, and
  // 1/64 is lost: 98.4375. Over all eleven the loss is 1/121. Halves round to the even level, so
  // 2.5 goes down and 3.5 goes up. A full value of -1 means it is not checked.
  const Case cases[] = {
      {"all equal", std::vector<int>(11, 0), 100, 100},
      {"Neck at 150 XP alone", {0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 0}, 98.4375f, 100.0f * (1 - 1.0f / 121)},
      // Upper levels 2,2,2,2,3,3,3,3: mean 2.5 rounds to 2, dev 4 / 64.
      {"mean 2.5 rounds to 2", {101, 101, 101, 101, 221, 221, 221, 221, 0, 0, 0}, 100.0f / 2 * (2 - 4.0f / 64), -1},
      // Upper levels 3,3,3,3,4,4,4,4: mean 3.5 rounds to 4, dev 4 / 64.
      {"mean 3.5 rounds to 4", {221, 221, 221, 221, 361, 361, 361, 361, 0, 0, 0}, 100.0f / 4 * (4 - 4.0f / 64), -1},
  };
  for (const Case& c : cases) {
    auto m = DefaultMuscles();
    for (size_t i = 0; i < m.size(); ++i) m[i].xp = c.xp[i];
    // The count picks how many muscles from the front of the list take part: 8 for the upper body,
    // 11 for the whole.
    EXPECT_FLOAT_EQ(SymmetryOf(m, 8, t), c.upper) << c.what;
    if (c.full >= 0) {
      EXPECT_FLOAT_EQ(SymmetryOf(m, 11, t), c.full) << c.what;
    }
  }
}

TEST(Symmetry, ComponentUsesTheFirstEightForTheUpperBody) {
  platform::Engine engine;
  auto* save = engine.CreateObject("Player")->AddComponent<LoadSave>();
  save->saveData.Muscles = DefaultMuscles();
  // Index 7 is the last muscle of the upper body, so it must count in both figures. An upper body
  // that stopped one short would come out as 100. The numbers are those of the Neck row above.
  save->saveData.Muscles[7].xp = 150;
  EXPECT_FLOAT_EQ(save->CountUpperbodySymmetry(), 98.4375f);
  EXPECT_FLOAT_EQ(save->CountFullbodySymmetry(), 100.0f * (1 - 1.0f / 121));
}

TEST(BodyModel, ShortOrEmptyMuscleListsNeitherDivideByZeroNorReadPastTheEnd) {
  const std::vector<int> t = MakeXpTable();
  // The lengths sit around the edges: no muscles at all, a few, the whole upper body without legs,
  // and a single leg muscle. With no legs the leg tone has nothing to average and must still be a
  // finite number.
  for (size_t n : {0u, 1u, 3u, 8u, 9u}) {
    auto m = MusclesAt(9000);
    m.resize(n);
    BodyShape b = BodyShapeOf(m, 10, t);
    EXPECT_TRUE(std::isfinite(b.SWOLE) && std::isfinite(b.MuscleTones) && std::isfinite(b.MuscleTonesLegs)) << n;
    EXPECT_GE(b.muscleWeightKg, 0) << n;
    // The count is below zero for the lists of 0 and 1 and exactly zero for the list of 3, so it
    // must be checked before anything is divided by it.
    EXPECT_TRUE(std::isfinite(SymmetryOf(m, static_cast<int>(n) - 3, t))) << n;
    EXPECT_TRUE(std::isfinite(SymmetryOf(m, static_cast<int>(n), t))) << n;
    // Even an empty list gives at least level 1, so callers need no special case for it.
    EXPECT_GE(PlayerLevelOf(m, t)[0], 1) << n;
  }
}

}  // namespace torvaline
