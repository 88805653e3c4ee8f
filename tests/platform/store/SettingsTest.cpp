#include "platform/store/Settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "platform/core/Log.h"
#include "tests/TempDir.h"

using platform::Settings;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Captured lines outlive a single test, and the exact counts below would include those of
  // earlier tests without this.
  void SetUp() override { platform::Log::ClearCaptured(); }
  TempDir dir{"torvaline-settings"};
  // Declared after dir because its initializer uses dir, and members are initialized in
  // declaration order.
  std::filesystem::path file = dir / "settings.db";
};

// One kind of value: how to write it, and how to read it with a default.
struct KindCase {
  const char* kind;
  std::function<void(Settings&, const std::string&)> set;
  // True when the key reads as the set value; false when it reads as the default.
  std::function<bool(const Settings&, const std::string&)> readsSetValue;
};

// In each row the set value and the default differ, so the returned bool tells which of them came
// back. A third value fails the EXPECT inside the reader instead of passing as the default.
const KindCase kKindCases[] = {
    {"string", [](Settings& s, const std::string& k) { s.SetString(k, "Hu\"ba"); },
     [](const Settings& s, const std::string& k) {
       std::string v = s.GetString(k, "dflt");
       EXPECT_TRUE(v == "Hu\"ba" || v == "dflt") << v;
       return v == "Hu\"ba";
     }},
    {"int", [](Settings& s, const std::string& k) { s.SetInt(k, -42); },
     [](const Settings& s, const std::string& k) {
       int v = s.GetInt(k, 7);
       EXPECT_TRUE(v == -42 || v == 7) << v;
       return v == -42;
     }},
    {"float", [](Settings& s, const std::string& k) { s.SetFloat(k, 81.25f); },
     [](const Settings& s, const std::string& k) {
       // 81.25 and 0.5 are exact in binary, so comparing with == is sound here.
       float v = s.GetFloat(k, 0.5f);
       EXPECT_TRUE(v == 81.25f || v == 0.5f) << v;
       return v == 81.25f;
     }},
};

TEST_F(SettingsTest, EachKindSetsReadsAndDeletes) {
  for (const KindCase& c : kKindCases) {
    SCOPED_TRACE(c.kind);
    for (bool onFile : {false, true}) {
      // The three kinds share one file. The absent-key checks below hold for int and float because
      // the pass before deleted "k" on file as well.
      Settings s(onFile ? file : std::filesystem::path{});
      EXPECT_FALSE(s.HasKey("k"));
      EXPECT_FALSE(c.readsSetValue(s, "k"));
      EXPECT_EQ(s.KindOf("k"), "");
      c.set(s, "k");
      EXPECT_TRUE(s.HasKey("k"));
      EXPECT_TRUE(c.readsSetValue(s, "k"));
      EXPECT_EQ(s.KindOf("k"), c.kind);
      s.DeleteKey("k");
      EXPECT_FALSE(s.HasKey("k"));
      EXPECT_FALSE(c.readsSetValue(s, "k"));
      s.DeleteKey("k");  // deleting an absent key is harmless
      EXPECT_EQ(s.WriteErrors(), 0);
    }
  }
}

TEST_F(SettingsTest, ReadingAnotherKindGivesTheDefault) {
  Settings s(file);
  for (const KindCase& held : kKindCases) {
    held.set(s, held.kind);
    for (const KindCase& asked : kKindCases) {
      SCOPED_TRACE(std::string(held.kind) + " read as " + asked.kind);
      // Both references point into the same array, so the addresses match for equal kinds alone: 3
      // of the 9 pairs read the set value.
      EXPECT_EQ(asked.readsSetValue(s, held.kind), &held == &asked);
    }
  }
  // Writing another kind replaces both value and kind, on file too.
  s.SetInt("string", 5);
  // s is still open here, so the new value has to be on file as soon as SetInt returns, not when s
  // is destroyed.
  Settings reopened(file);
  EXPECT_EQ(reopened.KindOf("string"), "int");
  EXPECT_EQ(reopened.GetInt("string"), 5);
  EXPECT_EQ(reopened.GetString("string", "gone"), "gone");
}

TEST_F(SettingsTest, ValuesSurviveReopeningExactly) {
  // Values that a text form or a rounding step could change: 0.1f is inexact, -0.0f equals 0 under
  // ==, and 1e-38f lies below the smallest normal float. 16777217 itself rounds to 16777216 as a
  // float.
  const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(), 16777217.0f, 1e-38f};
  {
    Settings s(file);
    EXPECT_TRUE(s.IsPersistent());
    s.SetInt("min", INT_MIN);
    s.SetInt("max", INT_MAX);
    for (size_t i = 0; i < std::size(floats); ++i) s.SetFloat("f" + std::to_string(i), floats[i]);
    s.SetString("name", "Zoltan");
    s.SetString("gone", "x");
    s.DeleteKey("gone");
  }
  Settings s(file);
  EXPECT_EQ(s.OpenReport(), "");
  EXPECT_EQ(s.GetInt("min"), INT_MIN);
  EXPECT_EQ(s.GetInt("max"), INT_MAX);
  // Bits are compared because == would accept 0.0f in place of -0.0f.
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(s.GetFloat("f" + std::to_string(i), 3)), std::bit_cast<uint32_t>(floats[i])) << i;
  EXPECT_EQ(s.GetString("name"), "Zoltan");
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4", "f5", "f6", "max", "min", "name"}));

  s.DeleteAll();
  EXPECT_TRUE(s.Keys().empty());
  EXPECT_TRUE(Settings(file).Keys().empty());
}

TEST_F(SettingsTest, HostileKeysAndValuesRoundTrip) {
  const std::string big(1 << 20, 'x');
  const std::map<std::string, std::string> cases = {
      {"", "the empty key"},
      {"'", "'"},
      {"\"", "\"\"\""},
      {"'; DROP TABLE settings; --", "'); DELETE FROM settings; --"},
      {"key\"); DROP TABLE settings; --", "Robert'); DROP TABLE Students;--"},
      {"?1", "?2"},
      {":key @key $key", "%s%n%d"},
      {"back\\slash", "C:\\Users\\\\"},
      {"line\nbreak\ttab\rcr", "two\nlines\n"},
      {"Ünőke 💪 雪", "Árvíztűrő tükörfúrógép — “quoted” 🏋️"},
      {"big", big},
      {"plain", ""},
  };
  {
    Settings s(file);
    for (auto& [k, v] : cases) s.SetString(k, v);
    s.SetInt("'; DROP TABLE settings; --", 1);  // changes that key's kind
    EXPECT_EQ(s.WriteErrors(), 0);
  }
  // The map iterates in byte order with the empty key first, and Keys() has to give that same
  // order.
  Settings s(file);
  std::vector<std::string> keys;
  for (auto& [k, v] : cases) keys.push_back(k);
  EXPECT_EQ(s.Keys(), keys);
  for (auto& [k, v] : cases) {
    if (k == "'; DROP TABLE settings; --") continue;
    EXPECT_EQ(s.GetString(k, "absent"), v) << k;
  }
  EXPECT_EQ(s.GetInt("'; DROP TABLE settings; --"), 1);
  s.DeleteKey("'; DROP TABLE settings; --");
  s.DeleteKey("");
  EXPECT_EQ(Settings(file).Keys().size(), cases.size() - 2);
}

TEST_F(SettingsTest, NaNIsRefusedAndTheOldValueKept) {
  Settings s(file);
  s.SetFloat("weight", 80);
  s.SetFloat("weight", std::nanf(""));
  EXPECT_EQ(s.GetFloat("weight"), 80);
  EXPECT_EQ(platform::Log::CountCaptured("refused to store NaN in 'weight'"), 1);
  EXPECT_EQ(Settings(file).GetFloat("weight"), 80);
}

TEST_F(SettingsTest, AWriteThatCannotCommitIsLoggedKeptAndStoredWithTheNext) {
  Settings s(file);
  s.SetInt("coins", 10);
  // Another connection holds the write lock past the busy timeout.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.SetInt("coins", 11);
  EXPECT_EQ(s.GetInt("coins"), 11);
  EXPECT_EQ(s.WriteErrors(), 1);
  EXPECT_EQ(platform::Log::CountCaptured("could not store 'coins'"), 1);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(Settings(file, Settings::Access::Inspect).GetInt("coins"), 10);

  // The store goes on once the lock is gone, and the refused write goes with the next one: the
  // file never holds the later level without the earlier coins.
  s.SetInt("level", 3);
  EXPECT_EQ(s.WriteErrors(), 1);
  Settings reopened(file);
  EXPECT_EQ(reopened.GetInt("coins"), 11);
  EXPECT_EQ(reopened.GetInt("level"), 3);
}

}  // namespace
