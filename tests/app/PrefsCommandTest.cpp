#include "app/PrefsCommand.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "tests/TempDir.h"

using app::RunPrefsCommand;
using platform::Settings;

namespace {

const std::string kName = "Zoli \"The Oak\"\nKiss \xf0\x9f\x92\xaa";

void Fill(const std::filesystem::path& dataDir) {
  Settings s(dataDir / "settings.db");
  s.SetString("name", kName);
  s.SetInt("coins", 120);
  s.SetFloat("volume", 0.8f);
  s.SetString("best lift", "200 kg");
  s.SetString("", "e");
}

const char* const kList =
    "\"\" string \"e\"\n"
    "\"best lift\" string \"200 kg\"\n"
    "coins int 120\n"
    "name string \"Zoli \\\"The Oak\\\"\\nKiss \xf0\x9f\x92\xaa\"\n"
    "volume float 0.8\n";

struct PrefsCase {
  std::vector<std::string> args;
  int exitCode;
  std::string out;
  std::string errFragment;                // "" : nothing on err
  std::function<void(Settings&)> after = nullptr;  // checks on the store afterwards
};

const PrefsCase kCases[] = {
    {{"list"}, 0, kList, ""},
    {{"get", "name"}, 0, kName + "\n", ""},
    {{"get", "coins"}, 0, "120\n", ""},
    {{"get", "volume"}, 0, "0.8\n", ""},
    {{"get", ""}, 0, "e\n", ""},
    {{"get", "missing"}, 1, "", "no key \"missing\""},
    {{"delete", "missing"}, 1, "", "no key \"missing\""},
    {{"set", "name", "Bence\n\"B\""}, 0, "", "", [](Settings& s) { EXPECT_EQ(s.GetString("name"), "Bence\n\"B\""); }},
    {{"set", "coins", "12"}, 0, "", "",
     [](Settings& s) {
       EXPECT_EQ(s.KindOf("coins"), "string");
       EXPECT_EQ(s.GetString("coins"), "12");
     }},
    {{"set", "new", ""}, 0, "", "", [](Settings& s) { EXPECT_TRUE(s.HasKey("new")); }},
    {{"set-int", "coins", "-2147483648"}, 0, "", "", [](Settings& s) { EXPECT_EQ(s.GetInt("coins"), INT_MIN); }},
    {{"set-float", "volume", "0.25"}, 0, "", "", [](Settings& s) { EXPECT_EQ(s.GetFloat("volume"), 0.25f); }},
    {{"set", "'; DROP TABLE settings; --", "x"}, 0, "", "",
     [](Settings& s) { EXPECT_EQ(s.Keys().size(), 6u); }},
    {{"delete", "coins"}, 0, "", "", [](Settings& s) { EXPECT_FALSE(s.HasKey("coins")); }},
    {{"delete", "best lift"}, 0, "", "", [](Settings& s) { EXPECT_EQ(s.Keys().size(), 4u); }},
    {{}, 2, "", "usage: torvaline prefs"},
    {{"frobnicate"}, 2, "", "unknown command \"frobnicate\""},
    {{"get"}, 2, "", "'get' takes 1 argument"},
    {{"set", "k"}, 2, "", "'set' takes 2 argument"},
    {{"list", "extra"}, 2, "", "usage: torvaline prefs"},
    {{"set-int", "coins", "1.5"}, 2, "", "not a whole number"},
    {{"set-int", "coins", "99999999999"}, 2, "", "not a whole number"},
    {{"set-int", "coins", ""}, 2, "", "not a whole number"},
    {{"set-float", "volume", "nan"}, 2, "", "not a finite number"},
    {{"set-float", "volume", "0.5kg"}, 2, "", "not a finite number"},
};

TEST(PrefsCommandTest, CasesTable) {
  for (const PrefsCase& c : kCases) {
    std::string shown;
    for (auto& a : c.args) shown += "[" + a + "] ";
    SCOPED_TRACE(shown);
    TempDir dir("torvaline-prefs");
    Fill(dir.path());
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsCommand(c.args, dir.path(), out, err), c.exitCode);
    EXPECT_EQ(out.str(), c.out);
    if (c.errFragment.empty()) {
      EXPECT_EQ(err.str(), "");
    } else {
      EXPECT_NE(err.str().find(c.errFragment), std::string::npos) << err.str();
    }
    if (c.exitCode == 2) {
      EXPECT_NE(err.str().find("usage:"), std::string::npos);
    }
    Settings s(dir / "settings.db");
    if (c.after) c.after(s);
    if (c.exitCode != 0 || c.args[0] == "get" || c.args[0] == "list") {
      std::ostringstream unchanged, ignored;
      RunPrefsCommand({"list"}, dir.path(), unchanged, ignored);
      EXPECT_EQ(unchanged.str(), kList);
    }
  }
}

TEST(PrefsCommandTest, ListedValuesReadBackExactlyAsJson) {
  TempDir dir("torvaline-prefs");
  const std::string hostile = std::string("tab\tbell\x07" "del\x7f nul-free \\ \"q\" \xc3\xa9 end\n");
  {
    Settings s(dir / "settings.db");
    s.SetString("k", hostile);
  }
  std::ostringstream out, err;
  ASSERT_EQ(RunPrefsCommand({"list"}, dir.path(), out, err), 0);
  const std::string prefix = "k string ";
  ASSERT_TRUE(out.str().starts_with(prefix)) << out.str();
  std::string line = out.str().substr(prefix.size());
  ASSERT_EQ(line.back(), '\n');
  line.pop_back();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  auto parsed = platform::ParseJson(line);
  ASSERT_TRUE(parsed && parsed->is_string());
  EXPECT_EQ(parsed->get<std::string>(), hostile);
}

TEST(PrefsCommandTest, ADamagedFileIsReportedAndReplaced) {
  TempDir dir("torvaline-prefs");
  std::ofstream(dir / "settings.db") << "not a database at all, but long enough to have a header......................";
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand({"set-int", "coins", "3"}, dir.path(), out, err), 0);
  EXPECT_NE(err.str().find("moved aside"), std::string::npos) << err.str();
  EXPECT_EQ(Settings(dir / "settings.db").GetInt("coins"), 3);
}

TEST(PrefsCommandTest, AnUnusableFolderFailsWithoutPretending) {
  TempDir dir("torvaline-prefs");
  std::ofstream(dir / "file") << "x";
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand({"set", "name", "x"}, dir / "file", out, err), 3);
  EXPECT_NE(err.str().find("kept in memory only"), std::string::npos) << err.str();
}

}  // namespace
