// Every picture, object and sound name the shipped game can show has a player word in the one
// table (or is marked decoration): the shipped pictures and sounds, and every name the terminal
// was asked about while the whole career was played, looking at the terminal after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "RunCommand.h"
#include "TempDir.h"
#include "app/PlayerText.h"
#include "app/PlayerWords.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "app/TerminalLayout.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Engine.h"
#include "platform/ui/ScreenModel.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(TORVALINE_TEST_DIR).parent_path() / "assets";

// The asset names (file stems) under a folder of the shipped content.
std::vector<std::string> AssetNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& f : fs::recursive_directory_iterator(folder))
    if (f.is_regular_file() && f.path().extension() == ".json") names.push_back(f.path().stem().string());
  return names;
}

TEST(PlayerWords, EveryShippedPictureAndSoundHasAnEntry) {
  for (const char* folder : {"Sprites", "SFX"}) {
    const std::vector<std::string> names = AssetNames(kAssets / folder);
    ASSERT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) EXPECT_TRUE(app::PlayerWords::Of(name)) << folder << "/" << name;
  }
}

TEST(PlayerWords, ReadAsAPlayerReadsThem) {
  struct Case {
    const char* name;
    const char* words;
  };
  const Case cases[] = {
      {"GFX/HUD/bar_coin", "coins"},
      {"GFX/Nutritions/NutrittionBlank", ""},
      {"Minigame/GFX/Moves/MoveRightQ", "right ?"},
      {"Minigame/GFX/CountdownGreen", "green"},
      {"FACE SHAPE", "FACE SHAPE"},
      {"Underwear", "T-SHIRTS"},
      {"SFX/Music/Track01_IslandMorning", "island morning music"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::PlayerText::Words(c.name), c.words) << c.name;
  EXPECT_EQ(app::PlayerText::Sounds({"SFX/Effects/Select", "SFX/Effects/Select", "SFX/Effects/Select"}),
            "sound: select (x3)");
}

// The career road (tests/scripts/career.txt) played in this process from a fresh data folder; the
// terminal's view of the screen is built after every command, as a player's terminal would draw it.
TEST(PlayerWords, AWalkThroughTheWholeCareerMeetsNoNameWithoutAWord) {
  TempDir data("torvaline-player-words");
  platform::Assets::SetRoot(kAssets);
  platform::Random::Seed(1);
  platform::Engine engine(platform::EngineConfig{data.path(), false});
  constexpr int64_t kClockStart = 1'767'225'600;  // as the career test starts it
  engine.SetWallClock(platform::SimulatedWallClock(platform::UnixSecondsToTicks(kClockStart),
                                                   [&engine] { return engine.time().time; }));
  torvaline::RegisterScenes(engine);
  engine.LoadSceneNow(torvaline::FirstSceneName());
  const std::vector<std::string> before = app::PlayerText::NamesWithoutWords();  // from other tests
  std::ostringstream out, err;
  app::ScriptRunner runner(engine, out, err);
  app::ControlNumbers numbers;
  std::istringstream script(ReadWhole(fs::path(TORVALINE_TEST_DIR) / "scripts" / "career.txt"));
  std::string line;
  int lineNumber = 0, commands = 0;
  while (std::getline(script, line)) {
    const app::ScriptParse p = app::ParseScriptLine(line, ++lineNumber);
    ASSERT_NE(p.kind, app::ScriptParse::Kind::Error) << lineNumber << ": " << p.error;
    if (p.kind != app::ScriptParse::Kind::Command) continue;
    ASSERT_EQ(runner.Run(p.command, "career.txt"), app::kScriptOk) << err.str();
    app::BuildTerminalView(platform::DescribeScreen(engine), numbers, engine.time().time);
    ++commands;
  }
  EXPECT_GT(commands, 200);
  EXPECT_EQ(engine.ActiveScene(), "Sziget") << "the walk ends back in the hub";
  std::string missing;
  for (const std::string& name : app::PlayerText::NamesWithoutWords())
    if (std::find(before.begin(), before.end(), name) == before.end()) missing += "  " + name + "\n";
  EXPECT_EQ(missing, "") << "names without a player word (app/PlayerWords.cpp):\n" << missing;
}

}  // namespace
