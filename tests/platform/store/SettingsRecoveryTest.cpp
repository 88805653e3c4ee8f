// A settings file that is damaged, foreign or unreachable never stops the game and never loses
// the bytes it held.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "tests/TempDir.h"

using platform::Settings;

namespace {

// Damages a settings file in various ways, opens a store on it and checks what the store reports,
// what it keeps and where the old bytes went. The helpers work on the file behind the store's
// back, as raw bytes or through SQLite directly, and list the copies moved aside. Stores are
// mostly scoped in blocks, because one must be closed before its file is altered or reopened as a
// later run would. Logged messages are counted too, so the captured log is cleared before each
// test and each damage case.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller goes on.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Creates the database when the file is absent, which the foreign table case relies on. A failed
// ASSERT leaves only this helper, not the test that called it.
void Sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The database files moved aside (their logs have the same name plus "-wal").
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal")) found.push_back(e.path());
  }
  // Directory order is unspecified; the damage test takes the last entry as the newest copy.
  std::sort(found.begin(), found.end());
  return found;
}

// A real store with enough rows to span many pages, closed cleanly.
void FillStore(const std::filesystem::path& file) {
  Settings s(file);
  // About 600,000 bytes of values, so cutting or overwriting the file hits stored data. The store
  // closes on return, before the caller damages the file.
  for (int i = 0; i < 300; ++i) s.SetString("record" + std::to_string(i), std::string(2000, char('a' + i % 26)));
}

class SettingsRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Log::ClearCaptured(); }
  TempDir dir{"torvaline-settings-recovery"};
  std::filesystem::path file = dir / "settings.db";
};

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
};

const DamageCase kDamage[] = {
    {"garbage bytes",
     [](const std::filesystem::path& f) {
       std::string bytes(8192, '\0');
       // A fixed formula gives the same bytes on every run. The first is 0, so the file cannot
       // begin with SQLite's header text.
       for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 2654435761u) >> 13);
       WriteFile(f, bytes);
     }},
    {"a short text file", [](const std::filesystem::path& f) { WriteFile(f, "volume=0.8\n"); }},
    {"a database cut in half",
     [](const std::filesystem::path& f) {
       FillStore(f);
       // The header survives in the first half, so the file still looks like a database at its
       // start.
       std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
     }},
    {"pages overwritten in the middle",
     [](const std::filesystem::path& f) {
       FillStore(f);
       std::string bytes = ReadFile(f);
       // Skips the first and last 4096 bytes and replaces 64 bytes with 64, so the header and the
       // file size stay as they were. The subtraction is unsigned and needs a file of at least
       // 4096 bytes, which the filled store ensures.
       for (size_t i = 4096; i < bytes.size() - 4096; i += 4096) bytes.replace(i, 64, std::string(64, '\xff'));
       WriteFile(f, bytes);
     }},
    {"another program's table",
     [](const std::filesystem::path& f) { Sql(f, "CREATE TABLE settings(name TEXT, data BLOB)"); }},
};

TEST_F(SettingsRecoveryTest, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
  for (const DamageCase& c : kDamage) {
    SCOPED_TRACE(c.name);
    platform::Log::ClearCaptured();
    c.damage(file);
    // Taken before the store opens, since opening moves the file.
    const std::string damagedBytes = ReadFile(file);
    const size_t asideBefore = MovedAside(dir.path()).size();
    {
      Settings s(file);
      EXPECT_TRUE(s.IsPersistent());
      EXPECT_NE(s.OpenReport().find("moved aside to"), std::string::npos) << s.OpenReport();
      EXPECT_EQ(platform::Log::CountCaptured("started a fresh one"), 1);
      EXPECT_TRUE(s.Keys().empty());
      s.SetInt("level", 4);
    }
    auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), asideBefore + 1);
    // Compared inside EXPECT_TRUE so that a failure does not print hundreds of kilobytes.
    EXPECT_TRUE(ReadFile(aside.back()) == damagedBytes);  // nothing of it is lost
    {
      Settings fresh(file);
      EXPECT_EQ(fresh.OpenReport(), "");
      EXPECT_EQ(fresh.GetInt("level"), 4);
    }
    // The next case needs an empty place for its file; the copies moved aside stay and add up for
    // the final count.
    std::filesystem::remove(file);
  }
  EXPECT_EQ(MovedAside(dir.path()).size(), std::size(kDamage));  // two in one second get distinct names
}

TEST_F(SettingsRecoveryTest, ItsLogGoesAsideWithIt) {
  {
    Settings s(file);
    s.SetInt("a", 1);
  }
  // A crashed run left a log beside a file that is now damaged.
  const std::filesystem::path wal = file.string() + "-wal";
  WriteFile(wal, "stale log");
  WriteFile(file, std::string(4096, 'z'));
  Settings s(file);
  auto aside = MovedAside(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), "stale log");
  EXPECT_FALSE(std::filesystem::exists(aside[0].string() + "-shm"));
  EXPECT_TRUE(s.Keys().empty());
  s.SetInt("b", 2);
  // A second store on the same file sees "b" alone: the write reached the fresh file, and "a" went
  // aside with the damaged one.
  EXPECT_EQ(Settings(file).Keys(), std::vector<std::string>{"b"});
}

TEST_F(SettingsRecoveryTest, RowsOfTheWrongKindReadAsAbsent) {
  {
    Settings s(file);
    s.SetInt("good", 1);
  }
  // Each row fails in its own way: text where a number belongs, a value above the 32-bit maximum
  // of 2147483647, an unknown kind, and a null text.
  Sql(file,
      "INSERT INTO settings VALUES('text-as-int','int','abc');"
      "INSERT INTO settings VALUES('too-big','int',5000000000);"
      "INSERT INTO settings VALUES('odd-kind','colour',1);"
      "INSERT INTO settings VALUES('null-text','string',NULL);");
  Settings s(file);
  EXPECT_EQ(s.OpenReport(), "");
  // Bad rows are not damage to the file: it stays in place, and the good row remains readable.
  EXPECT_EQ(MovedAside(dir.path()).size(), 0u);
  EXPECT_EQ(s.Keys(), std::vector<std::string>{"good"});
  EXPECT_EQ(platform::Log::CountCaptured("that is not of its kind"), 4);
  s.SetInt("too-big", 2);  // a later write repairs the row
  EXPECT_EQ(Settings(file).GetInt("too-big"), 2);
}

TEST_F(SettingsRecoveryTest, AnUnreachableFolderKeepsTheSettingsInMemory) {
  // A plain file stands where the folder should be, so even root cannot create the database there;
  // permissions alone would not stop root.
  WriteFile(dir / "not-a-folder", "x");
  Settings s(dir / "not-a-folder" / "settings.db");
  EXPECT_FALSE(s.IsPersistent());
  EXPECT_EQ(platform::Log::CountCaptured("kept in memory only"), 1);
  s.SetString("name", "Bence");
  EXPECT_EQ(s.GetString("name"), "Bence");
  // Writes kept in memory do not count as failed.
  EXPECT_EQ(s.WriteErrors(), 0);
}

TEST_F(SettingsRecoveryTest, ALockedFileIsLeftAlone) {
  {
    Settings s(file);
    s.SetInt("coins", 5);
  }
  // Another program holds the file locked in rollback mode, so it cannot even be read.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Leaving write-ahead logging needs sole use of the file, so the store above must be closed by
  // now.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Settings s(file);
    EXPECT_FALSE(s.IsPersistent());
    EXPECT_NE(s.OpenReport().find("locked"), std::string::npos) << s.OpenReport();
    // The stored 5 cannot be read, so the getter gives 0 and does not fail.
    EXPECT_EQ(s.GetInt("coins"), 0);
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(MovedAside(dir.path()).size(), 0u);
  // The lock is gone, and the file is still in place with its value untouched.
  EXPECT_EQ(Settings(file).GetInt("coins"), 5);
}

}  // namespace
