// The torvaline command line: options, the prefs subcommand, and which front end runs.
#include <gtest/gtest.h>

#include "app/Cli.h"
#include "RunCommand.h"

namespace {

using app::CommandLine;
using app::FrontEnd;

TEST(CommandLine, ReadsEveryPlayOptionInBothForms) {
  // The two spellings are mixed in one call. The clock start of -86400, one day before the Unix
  // epoch, shows that a value may begin with a minus sign.
  auto r = app::ParseCommandLine({"--data-dir", "/d", "--script=run.txt", "--seed", "42", "--headless", "--scene", "Demo",
                                  "--clock-start=-86400"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.line.mode, CommandLine::Mode::Play);
  EXPECT_EQ(r.line.dataDir, std::filesystem::path("/d"));
  EXPECT_EQ(r.line.script, "run.txt");
  EXPECT_EQ(r.line.seed, 42u);
  EXPECT_TRUE(r.line.headless);
  EXPECT_EQ(r.line.scene, "Demo");
  EXPECT_EQ(r.line.clockStart, -86400);
}

TEST(CommandLine, PrefsTakesItsWordsAndTheDataDirAnywhere) {
  // The folder is given on both sides of the subcommand and the later one, /e, wins. After "prefs"
  // the word --seed is plain text, while --data-dir is still taken out of the words.
  auto r = app::ParseCommandLine({"--data-dir=/d", "prefs", "set", "Name", "--seed", "--data-dir", "/e"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.line.mode, CommandLine::Mode::Prefs);
  EXPECT_EQ(r.line.dataDir, std::filesystem::path("/e"));
  // A value that looks like an option is still the value.
  EXPECT_EQ(r.line.prefsArgs, (std::vector<std::string>{"set", "Name", "--seed"}));
}

TEST(CommandLine, RefusesWhatItCannotRun) {
  // The two long clock values sit one second outside the range: 253402300800 opens year 10000 and
  // -62135596801 is the last second before year 1. Play options such as --seed are refused ahead
  // of "prefs", although --data-dir is accepted there.
  const std::vector<std::vector<std::string>> bad = {
      {"--script"}, {"--data-dir"}, {"--data-dir="}, {"--seed", "x"}, {"--seed", "-1"}, {"--seed", "12ab"},
      {"--frobnicate"}, {"play"}, {"prefs"}, {"--seed", "3", "prefs", "list"}, {"--scene"}, {"--scene="},
      // the wall clock counts from year 1 to year 9999
      {"--clock-start"}, {"--clock-start", "noon"}, {"--clock-start", "1.5"}, {"--clock-start", "253402300800"},
      {"--clock-start", "-62135596801"}, {"--clock-start", "0", "prefs", "list"},
  };
  // Every row needs at least one word, because the failure message reads args[0].
  for (const auto& args : bad) {
    auto r = app::ParseCommandLine(args);
    EXPECT_FALSE(r.ok) << args[0];
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(CommandLine, ChoosesTheFrontEnd) {
  struct Case {
    std::vector<std::string> args;
    bool stdinTty, stdoutTty;
    FrontEnd expected;
  };
  // The terminal front end needs both streams to be terminals and no option against it. A named
  // script file wins whatever the streams are, and "-" means standard input even at a terminal.
  const Case cases[] = {
      {{}, true, true, FrontEnd::Terminal},
      {{}, false, true, FrontEnd::ScriptStdin},
      {{}, true, false, FrontEnd::ScriptStdin},
      {{"--headless"}, true, true, FrontEnd::ScriptStdin},
      {{"--script", "-"}, true, true, FrontEnd::ScriptStdin},
      {{"--script", "a.txt"}, true, true, FrontEnd::ScriptFile},
      {{"--script", "a.txt"}, false, false, FrontEnd::ScriptFile},
  };
  for (const Case& c : cases) {
    auto r = app::ParseCommandLine(c.args);
    // A failed parse ends the test here, so the choice below is made only from a valid line.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(app::ChooseFrontEnd(r.line, c.stdinTty, c.stdoutTty), c.expected)
        << (c.args.empty() ? "" : c.args[0]) << " " << c.stdinTty << c.stdoutTty;
  }
}

// A wrong option says what was wrong in one line and where the usage is, not the whole usage.
TEST(CommandLine, AWrongOptionIsOneLineNamingIt) {
  struct Case {
    std::string args;
    std::string line;
  };
  const Case cases[] = {
      {"--frobnicate", "torvaline: unknown option '--frobnicate'; see torvaline --help\n"},
      {"play", "torvaline: unknown argument 'play'; see torvaline --help\n"},
      {"--seed nine", "torvaline: --seed needs a whole number, not 'nine'; see torvaline --help\n"},
      {"$'--\\e[2J'", "torvaline: unknown option '--\\u001b[2J'; see torvaline --help\n"},
  };
  for (const Case& c : cases) {
    CommandResult r = RunCommand("bash -c " + ShellQuoted(ShellQuoted(TORVALINE_BINARY) + " " + c.args));
    EXPECT_EQ(r.exitCode, 2) << c.args;
    EXPECT_EQ(r.err, c.line) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
  }
  CommandResult help = RunCommand(ShellQuoted(TORVALINE_BINARY) + " --help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, app::UsageText());
}

}  // namespace
