// The save's files: a save in a folder whose name means something in a URI is still read, and
// what a failed open removes beside a save is only what it made and what holds nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/store/SaveFiles.h"
#include "platform/store/Settings.h"
#include "tests/TempDir.h"

namespace {

using platform::Settings;
namespace SaveFiles = platform::SaveFiles;

// A reader (`prefs get`, a second look at the save) opens the file by URI: with a game still
// writing it through its log, and once the game has closed it.
TEST(SaveFiles, ASaveIsReadWhateverItsFolderIsCalled) {
  const char* const kFolders[] = {
      "with space", "what?mode=rwc", "hash#tag", "per%2Fcent", "and&amp;semi", "ünïcödé", "tab\tand\nnewline",
  };
  for (const char* name : kFolders) {
    SCOPED_TRACE(name);
    TempDir dir("torvaline-save-files");
    const std::filesystem::path folder = dir / name;
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::filesystem::path file = folder / "settings.db";
    {
      Settings game(file);
      ASSERT_TRUE(game.IsPersistent()) << game.OpenReport();
      game.SetString("GameData", "{\"Money\":120}");
      const Settings reader(file, Settings::Access::Inspect);
      EXPECT_TRUE(reader.HoldsStoredValues()) << reader.OpenReport();
      EXPECT_EQ(reader.GetString("GameData"), "{\"Money\":120}");
    }
    const Settings reader(file, Settings::Access::Inspect);
    EXPECT_TRUE(reader.HoldsStoredValues()) << reader.OpenReport();
    EXPECT_EQ(reader.GetString("GameData"), "{\"Money\":120}");
    std::vector<std::string> left;
    for (auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"settings.db"}) << "the store's own files are gone, none is added";
  }
}

TEST(SaveFiles, AFailedOpenRemovesOnlyTheEmptyFilesItMade) {
  enum class Side { None, Empty, Holding, Folder };
  struct Case {
    const char* name;
    Side walBefore, shmBefore, walAfter, shmAfter;
    bool walStays, shmStays;
  };
  const Case kCases[] = {
      {"an empty log and an index it made", Side::None, Side::None, Side::Empty, Side::Holding, false, false},
      {"a log it made that holds commits", Side::None, Side::None, Side::Holding, Side::Holding, true, false},
      {"a log and index a crashed game left", Side::Holding, Side::Holding, Side::Holding, Side::Holding, true, true},
      {"an empty log and index that lay there", Side::Empty, Side::Empty, Side::Empty, Side::Empty, true, true},
      {"folders in their places", Side::None, Side::None, Side::Folder, Side::Folder, true, true},
  };
  const auto make = [](const std::filesystem::path& p, Side side) {
    if (side == Side::Folder) std::filesystem::create_directory(p);
    if (side == Side::Empty || side == Side::Holding)
      std::ofstream(p, std::ios::binary) << (side == Side::Holding ? "pages" : "");
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir("torvaline-save-files");
    const std::filesystem::path file = dir / "settings.db";
    const std::filesystem::path wal = file.string() + "-wal", shm = file.string() + "-shm";
    std::ofstream(file) << "save";
    make(wal, c.walBefore);
    make(shm, c.shmBefore);
    const SaveFiles::Beside before = SaveFiles::BesideOf(file);
    make(wal, c.walAfter);
    make(shm, c.shmAfter);
    SaveFiles::RemoveMade(file, before);
    EXPECT_EQ(std::filesystem::exists(wal), c.walStays);
    EXPECT_EQ(std::filesystem::exists(shm), c.shmStays);
    EXPECT_TRUE(std::filesystem::exists(file));
  }
}

}  // namespace
