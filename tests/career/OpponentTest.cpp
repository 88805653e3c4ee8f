// Generated opponents over many seeded draws: the class's band, the ranges of fat and symmetry, the
// category's trunks over any look, the option draw, and the name tables.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "CareerFixture.h"
#include "platform/core/AssetLoad.h"
#include "career/NameGenerator.h"
#include "career/Opponent.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Random.h"
#include "progress/CompetitionCategories.h"

namespace torvaline {

using platform::Avatar;
using platform::AvatarRandomizer;
using platform::WardrobeOption;

// Puts one opponent on a real avatar, then draws it again and again under chosen seeds and checks
// what comes out. SetUp wires carrier, avatar, opponent and name generator together and runs the
// engine briefly, so the first avatar build has already led to a generated opponent when a test
// body starts. From there the tests call CreateOpponent, GetRandomWardrobe or the name generator
// directly and read the results back from the opponent and its avatar. The category reaches a draw
// through the carrier, not as an argument.
class Opponents : public CareerFixture {
 protected:
  // One opponent on a built avatar, with a carrier in play.
  void SetUp() override {
    CareerFixture::SetUp();
    carrier_ = engine().CreateObject("Carrier")->AddComponent<CompetitionDontDestroy>();
    platform::GameObject* g = engine().CreateObject("Opponent1");
    Avatar* avatar = g->AddComponent<Avatar>();
    opponent_ = g->AddComponent<Opponent>();
    NameGenerator* names = g->AddComponent<NameGenerator>();
    names->LoadTables();
    opponent_->nameGenerator = names;
    // The recipes go in by the order of kCategoryTrunks, so a recipe's index is its category
    // number; the trunks test below compares by that same index.
    for (const CategoryTrunks& c : kCategoryTrunks) opponent_->PantsRecipes.emplace_back(c.trunks);
    opponent_->Randomizers.push_back(AvatarRandomizer::Load());
    opponent_->ListenTo(*avatar);
    // Both listeners must be attached before the engine advances: the first build comes within
    // that 0.1 s, and a later listener would miss it and leave generated_ at 0.
    opponent_->Generated.AddListener(opponent_, [this](Opponent&) { ++generated_; });
    carrier_->weightCategoryNumber = 3;
    engine().Advance(0.1);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
    // generated opponent.
    ASSERT_TRUE(opponent_->IsGenerated());
  }
  Opponent& Rival() { return *opponent_; }
  CompetitionDontDestroy* carrier_ = nullptr;
  Opponent* opponent_ = nullptr;
  int generated_ = 0;
};

TEST_F(Opponents, OneIsGeneratedAtTheFirstBuildAndCountsOnceWhateverTheAvatarBuildsLater) {
  EXPECT_EQ(generated_, 1);
  EXPECT_FALSE(Rival().name.empty());
  EXPECT_EQ(Rival().Avatar->GetWardrobeItemName("Pant"), "G8M_SwimShort_Recipe");
  Rival().Avatar->ForceUpdate(true, true, true);
  engine().Advance(0.1);
  // The count of 3 proves that the forced rebuild took place; without it, generated_ staying at 1
  // could simply mean an idle avatar.
  EXPECT_EQ(Rival().Avatar->BuildCount(), 3);
  EXPECT_EQ(generated_, 1);
}

// Many seeded rivals per class: the body weight lies in the class's band, both ends included, and
// every drawn number in its range.
TEST_F(Opponents, EveryClassKeepsItsRivalsInItsBand) {
  for (int w = 1; w <= 6; ++w) {
    // Class w lies between table entries w - 1 and w on top of a 60 kg base, so neighbouring
    // classes share a limit and six classes need seven entries.
    const float lo = 60.0f + static_cast<float>(Opponent::muscleWeightArray[static_cast<size_t>(w - 1)]);
    const float hi = 60.0f + static_cast<float>(Opponent::muscleWeightArray[static_cast<size_t>(w)]);
    std::map<int, int> fats, symmetries;
    for (int seed = 0; seed < 150; ++seed) {
      // The classes use separate seeds, 1000 to 1149 for class 1 and 2000 to 2149 for class 2, and
      // the failure messages print both numbers needed to repeat a draw.
      platform::Random::Seed(static_cast<uint64_t>(1000 * w + seed));
      Rival().CreateOpponent(w);
      const Opponent& o = Rival();
      ASSERT_GE(o.bodyWeight, lo - 1e-3f) << "class " << w << " seed " << seed;
      ASSERT_LE(o.bodyWeight, hi + 1e-3f) << "class " << w << " seed " << seed;
      EXPECT_FLOAT_EQ(o.bodyWeight, o.weight + 60);
      // Both symmetries feed one tally, giving 300 samples per class for the 20 possible values.
      for (float s : {o.UpperBodySimmetry, o.FullBodySimmetry}) {
        ASSERT_EQ(s, std::floor(s));
        ASSERT_GE(s, 80);
        ASSERT_LE(s, 99);
        ++symmetries[static_cast<int>(s)];
      }
      ASSERT_EQ(o.bodyFatPercent, std::floor(o.bodyFatPercent));
      ASSERT_GE(o.bodyFatPercent, 0);
      ASSERT_LE(o.bodyFatPercent, 14);
      ++fats[static_cast<int>(o.bodyFatPercent)];
      const float fat = *o.Avatar->GetShapeValue("Fat");
      ASSERT_GE(fat, 0.5f);
      ASSERT_LE(fat, 0.675f + 1e-6f);
    }
    EXPECT_EQ(fats.size(), 15u) << "every fat from 0 to 14 comes out in class " << w;
    EXPECT_EQ(symmetries.size(), 20u) << "every symmetry from 80 to 99 comes out in class " << w;
  }
}

TEST_F(Opponents, AClassOutsideOneToSixIsKeptWithinIt) {
  struct Row {
    int asked;
    float lo, hi;
  };
  for (const Row& r : {Row{0, 60, 65}, {-3, 60, 65}, {7, 100, 120}, {42, 100, 120}}) {
    // Emptied for each row, so the single warning counted below belongs to this call alone.
    platform::Log::ClearCaptured();
    Rival().CreateOpponent(r.asked);
    EXPECT_GE(Rival().bodyWeight, r.lo) << r.asked;
    EXPECT_LE(Rival().bodyWeight, r.hi) << r.asked;
    EXPECT_EQ(platform::Log::CountCaptured("is not one of 1 to 6"), 1);
  }
}

// The trunks go on after the look: a randomizer that dresses the trunks' slot too never hides the
// category's trunks.
TEST_F(Opponents, TheCategorysTrunksShowOverAnyLook) {
  auto dressing = std::make_shared<AvatarRandomizer>();
  platform::AvatarDescription d;
  d.race = "G8M";
  // With one option per slot the draw has a single possible outcome, so no seed is needed.
  d.slots.push_back({"Pant", {WardrobeOption{"G8M_Tanga_Recipe", 1, {}}}});
  d.slots.push_back({"Shoe", {WardrobeOption{"G8M_FlipFlops_Recipe", 1, {}}}});
  dressing->descriptions.push_back(d);
  Rival().Randomizers = {dressing};
  for (int category = 0; category < kCategoryCount; ++category) {
    carrier_->categoryNumber = category;
    Rival().CreateOpponent(2);
    EXPECT_EQ(Rival().Avatar->GetWardrobeItemName("Pant"), kCategoryTrunks[static_cast<size_t>(category)].trunks);
    // If the randomizer were ignored altogether, the trunks check alone would still pass; the
    // shoes show that the look really went on underneath.
    EXPECT_EQ(Rival().Avatar->GetWardrobeItemName("Shoe"), "G8M_FlipFlops_Recipe") << "the look was drawn";
  }
}

// Each option gets a fresh draw below the total, in order; the last one takes what is left.
TEST_F(Opponents, TheOptionDrawFavoursEarlyOptionsAndFallsBackOnTheLast) {
  auto options = [](std::vector<int> chances) {
    std::vector<WardrobeOption> out;
    for (size_t i = 0; i < chances.size(); ++i) out.push_back({"R" + std::to_string(i), chances[i], {}});
    return out;
  };
  auto shares = [&](const std::vector<WardrobeOption>& list, int draws) {
    std::vector<double> count(list.size(), 0);
    // The returned pointer must point into the list passed in, as its distance from the start is
    // the option's index. An empty list has no such index, which is why that case is tested
    // outside this helper.
    for (int i = 0; i < draws; ++i) count[static_cast<size_t>(Rival().GetRandomWardrobe(list) - list.data())] += 1;
    for (double& c : count) c /= draws;
    return count;
  };
  platform::Random::Seed(7);
  auto s = shares(options({50, 30, 20}), 40000);
  // The total is 100. The first option wins 50 % of the draws; the second gets its own draw only
  // in the other half, so 0.5 x 0.3 = 0.15; the last takes the remaining 0.5 x 0.7 = 0.35, more
  // than its chance of 20 suggests.
  EXPECT_NEAR(s[0], 0.5, 0.01);
  EXPECT_NEAR(s[1], 0.15, 0.01);
  EXPECT_NEAR(s[2], 0.35, 0.01);
  EXPECT_EQ(shares(options({0, 0, 0}), 100), (std::vector<double>{0, 0, 1})) << "no chances at all: the last";
  EXPECT_EQ(shares(options({5}), 100), (std::vector<double>{1}));
  EXPECT_EQ(Rival().GetRandomWardrobe({}), nullptr);
}

TEST_F(Opponents, NamesComeFromTheTablesOverTheirRealLengths) {
  NameTables tables = *platform::Assets::Load<NameTables>(NameTables::kResourcePath);
  ASSERT_EQ(tables.FirstNames.size(), 300u);
  ASSERT_EQ(tables.LastNames.size(), 1945u);
  EXPECT_EQ(std::vector<std::string>(tables.FirstNames.begin(), tables.FirstNames.begin() + 5),
            (std::vector<std::string>{"James", "John", "Robert", "Michael", "William"}));
  EXPECT_EQ(std::vector<std::string>(tables.LastNames.begin(), tables.LastNames.begin() + 5),
            (std::vector<std::string>{"Smith", "Johnson", "Miller", "Brown", "Jones"}));
  for (const auto* table : {&tables.FirstNames, &tables.LastNames}) {
    std::set<std::string> unique(table->begin(), table->end());
    EXPECT_EQ(unique.size(), table->size()) << "no name twice";
    EXPECT_EQ(unique.count(""), 0u);
  }

  // Small tables: every pairing comes out, and nothing is read past their ends.
  NameGenerator& names = *Rival().nameGenerator;
  // These replace the tables loaded in SetUp: 2 first names times 3 surnames make the 6 pairings
  // expected below, and 400 draws leave practically no chance of missing one.
  names.FirstNames = {"Ann", "Bob"};
  names.LastNames = {"Cole", "Dunn", "Eyre"};
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) seen.insert(names.GenerateNameString());
  EXPECT_EQ(seen.size(), 6u);
  // Both names are the last in their tables, so this pairing shows that the draw reaches the final
  // entries.
  EXPECT_EQ(seen.count("Bob Eyre"), 1u);
  names.LastNames.clear();
  // Looking for a space also rules out a separator left dangling after the first name.
  EXPECT_EQ(names.GenerateNameString().find(' '), std::string::npos) << "an empty table gives no surname";
}

}  // namespace torvaline
