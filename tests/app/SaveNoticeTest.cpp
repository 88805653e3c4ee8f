// What the player is told about the save, played with the real binary: a damaged save moved
// aside, a saved record kept aside, and a save that could not be opened to write but still plays.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/RoadScript.h"

namespace {

std::string DataDir(const TempDir& data) { return " --data-dir " + ShellQuoted(data.path().string()); }

// Where the store moved its damaged file: the one `settings.db.corrupt-...` in the folder.
std::string KeptAside(const TempDir& data) {
  std::string found;
  for (auto& e : std::filesystem::directory_iterator(data.path()))
    if (e.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) found = e.path().string();
  return found;
}

TEST(SaveNotice, ADamagedSaveIsToldOnStandardErrorWithWhereTheOldOneIsKept) {
  for (const bool byPrefs : {false, true}) {
    SCOPED_TRACE(byPrefs ? "prefs set" : "a script run");
    TempDir data("torvaline-data");
    std::ofstream(data / "settings.db") << "not a database at all, but long enough to have a header......................";
    const CommandResult r =
        byPrefs ? RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs set-int DemoCount 4" + DataDir(data))
                : RunCommand(ShellQuoted(TORVALINE_BINARY) + " --scene Demo" + DataDir(data), "tap PLUS\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string aside = KeptAside(data);
    ASSERT_FALSE(aside.empty());
    const std::string told = std::string(byPrefs ? "prefs: " : "torvaline: ") +
                             "the save was damaged: a new game starts; the old save is kept as " + aside + "\n";
    EXPECT_NE(r.err.find(told), std::string::npos) << r.err;
  }
}

TEST(SaveNotice, ASavedRecordThatCannotBeReadIsToldWithTheKeyItIsKeptUnder) {
  TempDir data("torvaline-data");
  ASSERT_TRUE(StorePref(data.path(), "GameData", "{\"Name\": \"Kov"));
  const CommandResult r = RunCommand(ShellQuoted(TORVALINE_BINARY) + DataDir(data), "wait 10\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("torvaline: the saved game could not be read: a new game starts; its text is kept under "
                       "\"GameData.corrupt\" in " +
                       (data / "settings.db").string() + "\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(StoredPref(data.path(), "GameData.corrupt"), "{\"Name\": \"Kov");
}

// A save that cannot be opened to write (here a folder where its log goes) is still the player's:
// its values play, in memory, with the notice, and nothing is left beside it.
TEST(SaveNotice, AnIntactSaveThatCannotBeOpenedToWritePlaysItsValues) {
  TempDir data("torvaline-data");
  ASSERT_EQ(RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs set-int DemoCount 5" + DataDir(data)).exitCode, 0);
  std::filesystem::create_directory(data / "settings.db-wal");
  const CommandResult r = RunCommand(ShellQuoted(TORVALINE_BINARY) + " --scene Demo" + DataDir(data), "tap PLUS\npref DemoCount\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "DemoCount = 6\n");
  EXPECT_EQ(r.err.rfind("torvaline: progress will not be saved: ", 0), 0u) << r.err;
  std::filesystem::remove(data / "settings.db-wal");
  EXPECT_EQ(StoredPref(data.path(), "DemoCount"), "5");
  EXPECT_FALSE(std::filesystem::exists(data / "settings.db-shm"));
}

}  // namespace
