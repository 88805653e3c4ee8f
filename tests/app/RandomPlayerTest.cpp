// The careless player over every scene a person reaches from a fresh folder and from prepared saves:
// it must never crash, log a fault, store a record that does not parse, go below zero coins or
// diamonds, or leave the player on a screen with nothing to do. A failure prints its seed and the
// last actions; `torvaline_random_player --seed N --save NAME --actions M` replays it.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/FaultWatch.h"
#include "app/RandomPlayer.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace {

constexpr int kActionsPerRun = 1200;

struct RandomRun {
  app::PreparedSave save;
  uint64_t seed;
};

class RandomPlayerTest : public ::testing::TestWithParam<RandomRun> {};

TEST_P(RandomPlayerTest, PlaysWithoutAFault) {
  TempDir dir("torvaline-random");
  app::RandomPlayOptions o;
  o.seed = GetParam().seed;
  o.save = GetParam().save;
  o.actions = kActionsPerRun;
  o.dataDir = dir.path();
  const app::RandomPlayReport r = app::PlayRandomly(o);
  std::cout << r.Summary();
  EXPECT_TRUE(r.Ok()) << r.Summary();
  EXPECT_EQ(r.actions, kActionsPerRun);
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayerTest,
                         ::testing::Values(RandomRun{app::PreparedSave::Fresh, 11}, RandomRun{app::PreparedSave::Athlete, 12},
                                           RandomRun{app::PreparedSave::Rich, 13}),
                         [](const auto& info) { return std::string(app::PreparedSaveName(info.param.save)); });

// The player's own moves are repeatable: the same options give the same run.
TEST(RandomPlayer, SameSeedSameRun) {
  auto play = [](uint64_t seed) {
    TempDir dir("torvaline-random");
    app::RandomPlayOptions o;
    o.seed = seed;
    o.save = app::PreparedSave::Athlete;
    o.actions = 150;
    o.dataDir = dir.path();
    app::RandomPlayReport r = app::PlayRandomly(o);
    platform::Settings stored(dir / "settings.db");
    return std::pair{r.pressesPerLabel, stored.GetString("GameData")};
  };
  const auto first = play(5);
  EXPECT_EQ(first, play(5));
  EXPECT_FALSE(first.first.empty());
}

// The watch itself: what it calls a fault.
TEST(FaultWatch, NamesStoredDataAPlayerWouldLose) {
  struct Case {
    const char* key;
    std::string text;
    const char* fault;  // a fragment of the fault, "" for none
  };
  const Case cases[] = {
      {"GameData", R"({"Name":"Zoli","Money":10,"Diamond":0})", ""},
      {"GameData", R"({"Name":"Zoli","Money":-1})", "-1 coins"},
      {"GameData", R"({"Diamond":-3})", "-3 diamonds"},
      {"GameData", "{\"Name\":\"Zo", "does not parse"},
      {"FoodInventory", R"({"inventoryName":"FoodInventory","Container":[]})", ""},
      {"FoodInventory", "[1,2]", "\"FoodInventory\" is not a JSON object"},
      {"timeRemainingFreeGift", "-8586393245385475808", ""},
      {"timeRemainingFreeGift", "tomorrow", "does not read"},
  };
  for (const Case& c : cases) {
    platform::Settings s{std::filesystem::path{}};
    s.SetString(c.key, c.text);
    const std::string fault = app::StoredDataFault(s);
    if (*c.fault == '\0') EXPECT_EQ(fault, "") << c.key << " " << c.text;
    else EXPECT_NE(fault.find(c.fault), std::string::npos) << c.key << " " << c.text << ": " << fault;
  }
  EXPECT_TRUE(app::IsFaultLine("error: LoadSave: no engine runs; the record is not stored"));
  EXPECT_FALSE(app::IsFaultLine("warning: a sound is missing"));
  // What the creator logs on every build, as the body model words it (the watch once missed it
  // when the words changed, and every fresh run stopped at the creator).
  EXPECT_FALSE(app::IsFaultLine("error: body model step \"SWOLE\": no shape-value service for the hub player"));
  EXPECT_TRUE(app::IsFaultLine("error: body model step \"SWOLE\": a shape value could not be set"));
  EXPECT_FALSE(app::IsFaultLine("an error: that is only a trace line"));
}

}  // namespace
