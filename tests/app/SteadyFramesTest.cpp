// Every place of the game, reached as a player reaches it (the career script played in-process up
// to it), runs its steady frames without looking anything up by name or walking the scene tree:
// what a frame needs again is found once and kept.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "RoadScript.h"
#include "TempDir.h"
#include "app/HeadlessGame.h"
#include "app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Lookups.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"

namespace {

constexpr uint64_t kCareerSeed = 1;
constexpr int64_t kClockStart = 1'767'225'600;  // 2026-01-01 00:00:00 UTC, as the career test plays it
constexpr int kSteadyFrames = 60;               // one second at 60 frames a second

// The career script up to and with its first line `last`; empty when it has none.
std::string CareerUpTo(const std::string& last) {
  std::ifstream in(RoadScriptPath("career"), std::ios::binary);
  std::string out, line;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line == last) return out;
  }
  return {};
}

struct Place {
  const char* name;
  const char* after;  // the career script's line that reaches it
  double settle;      // seconds more before its frames are steady
};

}  // namespace

TEST(SteadyFrames, NoPlaceLooksUpByNameOrWalksTheTreeInASteadyFrame) {
  const Place places[] = {
      {"the character creator", "expect \"CHARACTER CREATOR\"", 0.5},
      {"the intro stage's pose, its tiles waiting", "expect \"Minigame/GFX/Moves/\"", 0},
      {"the hub's loading screen, waiting for the tap", "wait 7", 0},
      {"the hub's main screen", "expect \"The Beach\"", 2},
      {"the workout selector", "expect \"PUSH UPS\"", 0.5},
      {"a workout row's countdown", "tap START", 3.2},
      {"the food truck", "expect \"Street Food\"", 0.5},
      {"the food truck's BUY dialog", "expect \"Are you sure to buy BANANA?\"", 0.5},
      {"the supplement shop", "expect \"Supplement Shop\"", 0.5},
      {"the barber", "expect \"Babrer Shop\"", 0.5},
      {"the clothes store", "expect \"Clothes store\"", 0.5},
      {"the tattoo saloon", "expect \"Tattoo Saloon\"", 0.5},
      {"the poses", "expect \"POSING\"", 0.5},
      {"the world map", "tap COMPETITION", 2},
      {"a region of the map", "tap \"NORTH AMERICA\"", 1.5},
      {"a competition's card", "expect \"SUNSHINE BEACH CLASSIC\"", 0.5},
      {"the competition's categories", "tap \"MEN'S PHYSIQUE\"", 3},
      {"the workout's end", "tap DOUBLE", 1.1},
      {"a pose's practice", "tap PRACTISE", 0.6},
      {"the weigh-in", "expect \"WEIGHT (KG)\"", 0.5},
      {"the contest's first pose, its tiles waiting", "expect \"POSE 1/2\"", 0.2},
      {"the ceremony", "expect \"1st Place\"", 1},
  };
  platform::Log::SetCapture(false);
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const std::string script = CareerUpTo(place.after);
    ASSERT_FALSE(script.empty()) << "the career script has no line " << place.after;
    TempDir data("torvaline-steady");
    platform::Random::Seed(kCareerSeed);
    app::HeadlessGame game(data.path(), platform::UnixSecondsToTicks(kClockStart));
    game.Start();
    platform::Engine& engine = game.engine();
    std::ostringstream out, err;
    app::ScriptRunner runner(engine, out, err);
    ASSERT_EQ(runner.RunText(script, "career.txt"), app::kScriptOk) << err.str();
    engine.Advance(place.settle);
    int looked = 0;
    std::string what;
    for (int frame = 0; frame < kSteadyFrames; ++frame) {
      const uint64_t before = platform::lookups.count;
      engine.Step(app::HeadlessGame::kFrame);
      if (platform::lookups.count != before) {
        ++looked;
        if (what.empty())
          what = "frame " + std::to_string(frame) + ": " + platform::lookups.last + " " + platform::lookups.of;
      }
    }
    EXPECT_EQ(looked, 0) << what;
  }
}
