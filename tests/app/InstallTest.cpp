// Where the game finds its content, and the game installed as players install it: the binary and
// its assets in a prefix outside the source tree. Without content it refuses to start and leaves
// the save alone.
#include <gtest/gtest.h>

#include <fstream>

#include "RunCommand.h"
#include "app/AssetLocation.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceAssets = TORVALINE_ASSET_DIR;

// A copy of the shipped assets that can be damaged at will.
void CopyAssets(const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy(kSourceAssets, to, fs::copy_options::recursive);
}

TEST(AssetLocation, AContentSetHoldsEveryEssentialAssetReadable) {
  TempDir dir("torvaline-assets");
  EXPECT_EQ(app::MissingContent(kSourceAssets), "");
  EXPECT_EQ(app::MissingContent(dir / "nowhere"), "no such folder");
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(app::MissingContent(dir / "file"), "not a folder");

  struct Case {
    const char* file;
    const char* text;  // nullptr: the file is removed
    const char* why;
  };
  const Case cases[] = {
      {"Avatar/G8M/Race.json", nullptr, "Avatar/G8M/Race.json missing"},
      {"Menu/Inventory/Items/Food/FoodDatabase.json", "{\"Items\": [", "FoodDatabase.json is not JSON"},
      {"Avatar/Recipes.json", "[1, 2]", "Avatar/Recipes.json is not a JSON object"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path root = dir / ("set" + std::to_string(++n));
    CopyAssets(root);
    if (c.text) std::ofstream(root / c.file, std::ios::trunc) << c.text;
    else fs::remove(root / c.file);
    EXPECT_NE(app::MissingContent(root).find(c.why), std::string::npos) << app::MissingContent(root);
  }
}

TEST(AssetLocation, LooksAtTheVariableThenBesideTheInstallPrefixThenTheBuildsSourceTree) {
  TempDir dir("torvaline-assets");
  const fs::path prefix = dir / "prefix";
  CopyAssets(prefix / "share/torvaline/assets");
  const fs::path installed = prefix / "bin/torvaline";
  const fs::path built = dir / "build/torvaline";

  struct Case {
    const char* what;
    std::optional<fs::path> variable;
    fs::path executable;
    fs::path found;  // empty: none
    const char* said;
  };
  const Case cases[] = {
      {"an installed binary", std::nullopt, installed, prefix / "share/torvaline/assets", ""},
      {"the variable first", kSourceAssets, installed, kSourceAssets, ""},
      // A folder the player named is used or reported, never quietly replaced by another.
      {"a wrong variable", dir / "mine", installed, "", "TORVALINE_ASSET_DIR="},
      {"a binary in its build folder", std::nullopt, built, kSourceAssets, ""},
      {"a copied binary", std::nullopt, dir / "elsewhere/torvaline", "", "cmake --install"},
      {"an unknown binary", std::nullopt, "", "", "the binary's own path is unknown"},
  };
  for (const Case& c : cases) {
    app::AssetSearch s;
    s.fromEnvironment = c.variable;
    s.executable = c.executable;
    s.installedRelative = "../share/torvaline/assets";
    s.sourceAssets = kSourceAssets;
    s.buildFolder = dir / "build";
    const app::AssetRootResult r = app::FindAssetRoot(s);
    EXPECT_EQ(r.root, c.found.lexically_normal()) << c.what;
    EXPECT_EQ(r.Found(), r.error.empty()) << c.what;
    EXPECT_NE(r.error.find(c.said), std::string::npos) << c.what << ": " << r.error;
  }
}

// The game as `cmake --install` lays it out, played from its prefix.
class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path buildFolder = fs::path(TORVALINE_BINARY).parent_path();
    CommandResult r = RunCommand("cmake --install " + ShellQuoted(buildFolder.string()) + " --prefix " +
                                     ShellQuoted(prefix_.path().string()),
                                 "", 120);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    ASSERT_TRUE(fs::is_regular_file(Binary())) << r.out;
    // A record with a name, so the game goes straight to the hub, where the starter items are given.
    ASSERT_EQ(Run("prefs set GameData '{\"Name\":\"Zoli\"}'").exitCode, 0);
  }
  fs::path Binary() const { return prefix_ / "bin/torvaline"; }
  // The installed binary, run outside the source tree, without the variable.
  CommandResult Run(const std::string& args, const std::string& input = "") {
    const std::string line = "cd " + ShellQuoted(prefix_.path().string()) + " && exec env -u TORVALINE_ASSET_DIR " +
                             ShellQuoted(Binary().string()) + " " + args + " --data-dir " +
                             ShellQuoted(data_.path().string());
    return RunCommand("sh -c " + ShellQuoted(line), input, 120);
  }

  TempDir prefix_{"torvaline-prefix"};
  TempDir data_{"torvaline-data"};
};

TEST_F(Installed, FindsItsAssetsBesideItsPrefix) {
  EXPECT_TRUE(fs::is_regular_file(prefix_ / "share/torvaline/assets/Avatar/G8M/Race.json"));
  CommandResult r = Run("--script -", "wait 8\nlog\nscene\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.find("not found"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("is missing"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Sziget\n"), std::string::npos) << r.out;
  const std::string log = ReadWhole(data_ / "torvaline.log");
  EXPECT_NE(log.find("Assets: " + (prefix_ / "share/torvaline/assets").string() + "\n"), std::string::npos) << log;
  // The first visit gave the starter supplements.
  EXPECT_EQ(Run("prefs get loadedOnce").out, "1\n");
  EXPECT_NE(Run("prefs get NutritionInventory").out.find("\"owned\""), std::string::npos);
}

TEST_F(Installed, WithoutItsContentItRefusesToStartAndLeavesTheSaveAlone) {
  fs::remove_all(prefix_ / "share/torvaline/assets");
  const fs::path save = data_ / "settings.db";
  const std::string before = ReadWhole(save);
  ASSERT_FALSE(before.empty());
  std::vector<fs::path> filesBefore;
  for (const auto& e : fs::directory_iterator(data_.path())) filesBefore.push_back(e.path());

  for (const char* args : {"--script -", "--headless"}) {
    CommandResult r = Run(args, "wait 8\n");
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.err.find("the game's content (its assets folder) was not found"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((prefix_ / "share/torvaline/assets").string()), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(ReadWhole(save), before);
  std::vector<fs::path> filesAfter;
  for (const auto& e : fs::directory_iterator(data_.path())) filesAfter.push_back(e.path());
  EXPECT_EQ(filesAfter.size(), filesBefore.size());  // not even a log was started
  // The record was not touched: it still lacks the starter items a first visit gives.
  EXPECT_EQ(Run("prefs get loadedOnce").exitCode, 1);
  EXPECT_EQ(Run("prefs get GameData").out, "{\"Name\":\"Zoli\"}\n");
}

}  // namespace
