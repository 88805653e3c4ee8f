#include "app/PrefsCommand.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "tests/TempDir.h"
#include "tests/app/RunCommand.h"

using app::RunPrefsCommand;
using platform::Settings;

namespace {

// Quotes, a newline and a four-byte UTF-8 character make the raw text that get prints differ from
// the quoted form in list.
const std::string kName = "Zoli \"The Oak\"\nKiss \xf0\x9f\x92\xaa";

// Writes the entries that kList spells out, so the two change together. The store is closed on
// return, before the command opens the same file.
void Fill(const std::filesystem::path& dataDir) {
  Settings s(dataDir / "settings.db");
  s.SetString("name", kName);
  s.SetInt("coins", 120);
  s.SetFloat("volume", 0.8f);
  s.SetString("best lift", "200 kg");
  s.SetString("", "e");
}

// Entries come sorted by key, the empty key first. A key is quoted when it is empty or holds a
// space, string values are always quoted, and 0.8f prints in its short form.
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
  // An empty fragment is a check of its own: the error stream must then be empty.
  std::string errFragment;                // "" : nothing on err
  std::function<void(Settings&)> after = nullptr;  // checks on the store afterwards
};

// The key with DROP TABLE in it must be stored as plain data: the five filled entries and this one
// make 6. For set-int the lowest int is accepted, while 99999999999 is refused rather than clamped
// or wrapped.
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
       // Plain set stores text even over an int, so the kind of the key changes with its value.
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
    // Brackets keep an empty argument visible in a failure: get with an empty key shows as [get]
    // [].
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
    // The case without arguments exits with 2, so the first test settles the condition and args[0]
    // is never read from an empty vector. Failed and read-only commands must leave the listing as
    // it was.
    if (c.exitCode != 0 || c.args[0] == "get" || c.args[0] == "list") {
      std::ostringstream unchanged, ignored;
      RunPrefsCommand({"list"}, dir.path(), unchanged, ignored);
      EXPECT_EQ(unchanged.str(), kList);
    }
  }
}

TEST(PrefsCommandTest, ListedValuesReadBackExactlyAsJson) {
  TempDir dir("torvaline-prefs");
  // The literal is split after \x07 because a hex escape takes every hex digit that follows, and
  // the d and e of del would become part of it.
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
  // A raw newline inside the value would break the rule of one line per entry.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  auto parsed = platform::ParseJson(line);
  ASSERT_TRUE(parsed && parsed->is_string());
  EXPECT_EQ(parsed->get<std::string>(), hostile);
}

TEST(PrefsCommandTest, ADamagedFileIsReportedAndReplaced) {
  TempDir dir("torvaline-prefs");
  std::ofstream(dir / "settings.db") << "not a database at all, but long enough to have a header......................";
  std::ostringstream out, err;
  // The write succeeds in a new file, so the exit code is 0 and only the error stream tells of the
  // damage.
  EXPECT_EQ(RunPrefsCommand({"set-int", "coins", "3"}, dir.path(), out, err), 0);
  EXPECT_NE(err.str().find("moved aside"), std::string::npos) << err.str();
  EXPECT_EQ(Settings(dir / "settings.db").GetInt("coins"), 3);
}

// Looking at a damaged store reports the damage and changes nothing; only a change moves it aside.
TEST(PrefsCommandTest, GetAndListOnADamagedStoreChangeNoFile) {
  TempDir dir("torvaline-prefs");
  const std::string garbage(8192, 'x');
  std::ofstream(dir / "settings.db", std::ios::binary) << garbage;
  for (const std::vector<std::string>& args : {std::vector<std::string>{"get", "coins"}, {"list"}}) {
    SCOPED_TRACE(args[0]);
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsCommand(args, dir.path(), out, err), 3);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    // The exact list of names also rules out a moved copy or a leftover side file.
    EXPECT_EQ(names, std::vector<std::string>{"settings.db"});
    EXPECT_EQ(ReadWhole(dir / "settings.db"), garbage);
  }
}

TEST(PrefsCommandTest, ListedTextsAreValidJsonWhateverTheyHold) {
  const std::pair<std::string, std::string> kTexts[] = {
      {"plain \xc3\xa9 \xf0\x9f\x92\xaa", "\"plain \xc3\xa9 \xf0\x9f\x92\xaa\""},
      {"cut \xc3", "\"cut \\ufffd\""},
      {"overlong \xc0\xaf", "\"overlong \\ufffd\\ufffd\""},
      {"surrogate \xed\xa0\x80", "\"surrogate \\ufffd\\ufffd\\ufffd\""},
      {"past U+10FFFF \xf4\x90\x80\x80", "\"past U+10FFFF \\ufffd\\ufffd\\ufffd\\ufffd\""},
      {"C1 \xc2\x9b[2J", "\"C1 \\u009b[2J\""},
      {"esc \x1b bell \x07 del \x7f", "\"esc \\u001b bell \\u0007 del \\u007f\""},
  };
  for (auto& [text, quoted] : kTexts) {
    SCOPED_TRACE(quoted);
    EXPECT_EQ(app::JsonQuoted(text), quoted);
    EXPECT_TRUE(platform::ParseJson(app::JsonQuoted(text)).has_value());
  }
}

// Real processes on a fresh folder at once: two prefs commands, and the game with one. Every
// write that answered 0 is in the file and nothing is moved aside (TORVALINE_TRIALS runs more).
TEST(PrefsCommandTest, ConcurrentFirstCreationByRealProcessesLosesNoWrite) {
  const char* trialsText = std::getenv("TORVALINE_TRIALS");
  // atoi gives 0 for text that is not a number, so an unset, unreadable, zero or negative value
  // all end in 4 trials.
  const int trials = trialsText && std::atoi(trialsText) > 0 ? std::atoi(trialsText) : 4;
  TempDir scripts("torvaline-prefs-race");
  std::ofstream(scripts / "play.txt") << "wait 0.3\n";
  const std::string bin = ShellQuoted(TORVALINE_BINARY);
  int lost = 0, failed = 0, moved = 0;
  // Even rounds race two prefs commands and odd rounds the game against one, so the default of 4
  // makes 8 rounds.
  for (int trial = 0; trial < 2 * trials; ++trial) {
    const bool withGame = trial % 2 == 1;
    TempDir dir("torvaline-prefs-race");
    const std::string d = ShellQuoted(dir.path().string());
    const std::string first = withGame ? bin + " --data-dir " + d + " --script " + ShellQuoted((scripts / "play.txt").string())
                                       : bin + " prefs --data-dir " + d + " set first 1";
    // Both commands run in the background and wait holds the shell until they end. Each echoes its
    // own exit code, since the shell's code would not tell them apart, and the first one's output
    // is dropped to keep the game's lines out of the result.
    CommandResult r = RunCommand("sh -c " + ShellQuoted("(" + first + " >/dev/null; echo a=$?) & (" + bin + " prefs --data-dir " +
                                                        d + " set second 2; echo b=$?) & wait"));
    // The two codes may arrive in either order, so each is searched for; a missing one counts as a
    // failure too.
    failed += r.out.find("a=0") == std::string::npos;
    failed += r.out.find("b=0") == std::string::npos;
    Settings s(dir / "settings.db");
    lost += !s.HasKey(withGame ? "GameData" : "first") + !s.HasKey("second");
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
      moved += e.path().filename().string().find("corrupt") != std::string::npos;
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(moved, 0);
  std::printf("%d trials of two prefs set and %d of the game with a prefs set: %d lost, %d failed, %d moved aside\n",
              trials, trials, lost, failed, moved);
}

TEST(PrefsCommandTest, AnUnusableFolderFailsWithoutPretending) {
  TempDir dir("torvaline-prefs");
  std::ofstream(dir / "file") << "x";
  std::ostringstream out, err;
  // The data folder is a regular file here, so no settings file can be created under it. A value
  // held only in memory is gone when the command ends, hence 3 and not 0.
  EXPECT_EQ(RunPrefsCommand({"set", "name", "x"}, dir / "file", out, err), 3);
  EXPECT_NE(err.str().find("kept in memory only"), std::string::npos) << err.str();
}

// Looking at a save that is not there creates nothing and says so; the first `set` makes it.
TEST(PrefsCommandTest, AMissingSaveIsSaidAndNothingIsCreated) {
  TempDir dir("torvaline-prefs");
  const std::filesystem::path missing = dir / "no" / "such folder";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"list"}, {"get", "Music"}, {"delete", "Music"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsCommand(args, missing, out, err), 1) << args[0];
    EXPECT_EQ(out.str(), "") << args[0];
    EXPECT_EQ(err.str(), "prefs: no save in " + missing.string() + "\n") << args[0];
    EXPECT_FALSE(std::filesystem::exists(dir / "no")) << args[0];
  }
  // The real binary, which finds the folder before the command runs.
  CommandResult r = RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs list --data-dir " + ShellQuoted(missing.string()));
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("prefs: no save in "), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
  // An empty folder holds no save either.
  std::filesystem::create_directories(missing);
  r = RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs list --data-dir " + ShellQuoted(missing.string()));
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_TRUE(std::filesystem::is_empty(missing));
  std::filesystem::remove_all(dir / "no");
  r = RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs set Music 0 --data-dir " + ShellQuoted(missing.string()));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(missing / "settings.db"));
}

}  // namespace
