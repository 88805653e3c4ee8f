// Scripts played against the demo scene, in-process and through the real binary: they press
// only what a person could, swipe on the screen halves, and read back the stored settings.
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "DemoFixture.h"
#include "hub/HubFixture.h"
#include "RunCommand.h"
#include "app/DemoScene.h"
#include "app/TerminalLayout.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "training/SpinObj.h"

namespace {

// The runner drives the engine of DemoFixture, so a test can look at the engine's settings and
// clock directly after a script. State carries over between Run calls within one test: presses add
// up and both streams keep their earlier text until they are cleared.
class DemoScript : public DemoFixture {
 protected:
  // The name "test" is what error messages start with, as in `test:4:` for the fourth line.
  int Run(std::string_view script) { return runner.RunText(script, "test"); }

  // Declared before `runner`, which is built from them: members are constructed in this order and
  // destroyed in reverse, so the streams exist for the runner's whole life.
  std::ostringstream out, err;
  app::ScriptRunner runner{engine, out, err};
};

TEST_F(DemoScript, TapsButtonsAndReadsTheScreenAndSettings) {
  EXPECT_EQ(Run("# two presses\n"
                "tap PLUS\n"
                "\n"
                "tap plus\n"  // a label matches ignoring case, as TapLabel allows
                "expect Count: 2\n"
                "expect-not Count: 3\n"
                "pref DemoCount\n"
                "pref Missing\n"
                "scene\n"),
            app::kScriptOk)
      << err.str();
  // The whole output is compared, so this also shows that `tap`, `expect` and `expect-not` print
  // nothing when they succeed. A key that is not set is reported as text and does not fail the
  // script.
  EXPECT_EQ(out.str(), "DemoCount = 2\nMissing is not set\nDemo\n");
  EXPECT_EQ(engine.settings().GetInt("DemoCount"), 2);
  EXPECT_EQ(err.str(), "");
}

TEST_F(DemoScript, SwipesAndTapsReachTheRecognisersOfEachHalf) {
  struct Case {
    const char* command;
    const char* shown;
  };
  // No two rows expect the same text, so a label left over from the previous row cannot satisfy
  // the next one.
  const Case cases[] = {
      {"swipe left up", "left swipe Up"},       {"swipe left down", "left swipe Down"},
      {"swipe left left", "left swipe Left"},   {"swipe right right", "right swipe Right"},
      {"swipe right up", "right swipe Up"},     {"touch left", "left tap"},
      {"touch right", "right tap"},
  };
  for (const Case& c : cases) {
    // For the first row the script is `swipe left up`, then `expect "Last gesture: left swipe
    // Up"`. Both lines run in one script, without a `frames` or `wait` between them.
    EXPECT_EQ(Run(std::string(c.command) + "\nexpect \"Last gesture: " + c.shown + "\"\n"), app::kScriptOk)
        << c.command << "\n" << err.str();
  }
}

TEST_F(DemoScript, WaitAndFramesRunTheSimulatedClock) {
  ASSERT_EQ(Run("frames 3"), app::kScriptOk);
  // Three frames bring the count to 4, so it stood at 1 before the script started.
  EXPECT_EQ(engine.time().frameCount, 4);
  const double before = engine.time().time;
  ASSERT_EQ(Run("wait 0.5"), app::kScriptOk);
  EXPECT_NEAR(engine.time().time - before, 0.5, 1e-6);
  // Half a second at 60 frames a second is 30 frames, on top of the 4 counted above.
  EXPECT_EQ(engine.time().frameCount, 4 + 30);
}

TEST_F(DemoScript, ACoveredButtonFailsWithTheReasonAndStopsTheScript) {
  EXPECT_EQ(Run("tap PLUS\ntap INFO\nframes 1\ntap PLUS\ntap OK\npref DemoCount\n"), app::kScriptFailed);
  EXPECT_NE(err.str().find("test:4: tap \"PLUS\": "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("covered by"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("the screen shows:"), std::string::npos);
  EXPECT_EQ(engine.settings().GetInt("DemoCount"), 1);
  EXPECT_EQ(out.str(), "");  // nothing after the failure ran
  // Closing the dialog makes the button pressable again.
  out.str("");
  // Emptying both streams lets the checks below see the second script alone. The engine is not
  // reset, so the dialog is still open and the count is still 1.
  err.str("");
  EXPECT_EQ(Run("tap OK\ntap PLUS\npref DemoCount\n"), app::kScriptOk) << err.str();
  EXPECT_EQ(out.str(), "DemoCount = 2\n");
}

TEST_F(DemoScript, FailuresNameTheLineAndTheReason) {
  struct Case {
    const char* script;
    int code;
    const char* fragment;
  };
  const Case cases[] = {
      {"tap NOTHING", app::kScriptFailed, "test:1: tap \"NOTHING\": "},
      {"tapat 5 5", app::kScriptFailed, "test:1: tapat 5 5: no control a person could press is at 5,5"},
      {"type Bob", app::kScriptFailed, "no text field is focused"},
      {"turn 1", app::kScriptFailed, "test:1: turn 1: nothing here turns with R"},
      {"expect Count: 9", app::kScriptFailed, "test:1: expect \"Count: 9\": is not on the screen"},
      {"screen\nexpect-not PLUS", app::kScriptFailed, "test:2: expect-not \"PLUS\": is on the screen"},
      {"tap PLUS\nfly away\n", app::kScriptError, "test:2: unknown command 'fly'"},
      {"wait soon", app::kScriptError, "test:1: bad arguments to 'wait' (usage: wait SECONDS, 0 to 86400 (a day))"},
      {"wait 86400.5", app::kScriptError, "test:1: bad arguments to 'wait' (usage: wait SECONDS, 0 to 86400 (a day))"},
      {"frames 5184001", app::kScriptError, "(usage: frames N, 0 to 5184000 (a day of frames))"},
  };
  for (const Case& c : cases) {
    err.str("");
    EXPECT_EQ(Run(c.script), c.code) << c.script;
    EXPECT_NE(err.str().find(c.fragment), std::string::npos) << c.script << " -> " << err.str();
  }
  // A script with a wrong line runs none of its lines.
  EXPECT_FALSE(engine.settings().HasKey("DemoCount"));
}

// Sound starts switched on, so one tap stores 0. The `type` line takes the rest of its line as it
// stands, inner quotes included.
TEST_F(DemoScript, TogglesSlidersAndTheNameFieldStoreWhatThePlayerSet) {
  EXPECT_EQ(Run("tap Sound\n"
                "tapat 1250 570\n"  // the slider's right end
                "tap Name\n"
                "type Árpád \"the\" 2nd\n"
                "tap PLUS\n"  // a tap elsewhere ends the edit
                "pref DemoSound\npref DemoVolume\npref DemoName\n"),
            app::kScriptOk)
      << err.str();
  // Text is printed in quotes with its own quotes escaped, while numbers are printed bare. The
  // doubled backslashes are C++ spelling: the output holds `\"the\"`.
  EXPECT_EQ(out.str(), "DemoSound = 0\nDemoVolume = 1\nDemoName = \"Árpád \\\"the\\\" 2nd\"\n");
}

// `view` draws what the terminal would at that size: the title bar, numbered controls in player
// words, the legend; no line wider than asked.
TEST_F(DemoScript, ViewPrintsTheScreenAsTheTerminalDrawsIt) {
  EXPECT_EQ(Run("tap PLUS\nview\nview 40x12\n"), app::kScriptOk) << err.str();
  const std::string text = out.str();
  std::vector<std::string> lines;
  for (size_t at = 0, end; at < text.size(); at = end + 1) lines.push_back(text.substr(at, (end = text.find('\n', at)) - at));
  ASSERT_EQ(lines.size(), 30u + 12u) << text;
  EXPECT_EQ(lines[0].rfind("Torvaline", 0), 0u) << text;
  EXPECT_EQ(lines[30].rfind("Torvaline", 0), 0u) << text;
  EXPECT_NE(text.find("] PLUS"), std::string::npos) << text;
  EXPECT_NE(text.find("Count: 1"), std::string::npos) << text;
  EXPECT_NE(lines[29].find("q quit"), std::string::npos) << text;
  for (size_t i = 30; i < lines.size(); ++i) EXPECT_LE(app::TextColumns(lines[i]), 40) << lines[i];
}

TEST_F(DemoScript, LogPrintsOnlyNewLinesAndQuitStops) {
  platform::Debug::Log("demo: before the log command");
  // The second `log` has nothing new to print, so the line appears once in the output. Stopping
  // through `quit` is a success, and the press after it never reaches the game.
  EXPECT_EQ(Run("log\nlog\nquit\ntap PLUS\n"), app::kScriptOk);
  EXPECT_EQ(out.str(), "demo: before the log command\n");
  // The request is visible in two places: the engine has been asked to quit, and the runner
  // reports that it takes no more lines.
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_TRUE(runner.Stopped());
  EXPECT_FALSE(engine.settings().HasKey("DemoCount"));
}

// A log line may carry a stored text (a name): its control characters are printed escaped.
TEST_F(DemoScript, LogEscapesControlCharacters) {
  platform::Debug::Log("name: Eve\x1b[2J\a\xc2\x9b!");
  EXPECT_EQ(Run("log\n"), app::kScriptOk);
  EXPECT_EQ(out.str(), "name: Eve\\u001b[2J\\u0007\\u009b!\n");
}

// An error line echoes the script's own bytes: their control characters are escaped, so a hostile
// script cannot drive the terminal of whoever reads its errors.
TEST_F(DemoScript, ErrorLinesEscapeTheScriptsControlCharacters) {
  struct Case {
    std::string script;
    int code;
    std::string shown;
  };
  const Case cases[] = {
      {"tap \"\x1b[2J\x1b]0;owned\a\"", app::kScriptFailed, "tap \"\\u001b[2J\\u001b]0;owned\\u0007\": no control labelled"},
      {std::string("fly\0away", 8), app::kScriptError, ":1: unknown command 'fly\\u0000away'"},
      {"expect \"\xc2\x9b" "31m\"", app::kScriptFailed, "expect \"\\u009b31m\": is not on the screen"},
  };
  // The first line of what was said on `err`, which must hold no raw control character.
  auto firstLine = [&](const std::string& shown) {
    const std::string line = err.str().substr(0, err.str().find('\n'));
    for (char raw : {'\x1b', '\a', '\0'}) EXPECT_EQ(line.find(raw), std::string::npos) << shown;
    EXPECT_EQ(line.find("\xc2\x9b"), std::string::npos) << shown;
    err.str("");
    return line;
  };
  for (const Case& c : cases) {
    err.str("");
    EXPECT_EQ(Run(c.script), c.code) << c.shown;
    EXPECT_NE(firstLine(c.shown).find(c.shown), std::string::npos);
    std::istringstream in(c.script + "\n");
    EXPECT_EQ(runner.RunStream(in, "stdin"), c.code) << c.shown;
    EXPECT_NE(firstLine(c.shown).find(c.shown), std::string::npos);
  }
}

// Editors that mark UTF-8 files start them with a byte-order mark; the first command still runs.
TEST_F(DemoScript, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  // The mark is the three bytes EF BB BF. Both entry points are tried, since a script can arrive
  // as one text or as a stream.
  EXPECT_EQ(Run("\xEF\xBB\xBFtap PLUS\npref DemoCount\n"), app::kScriptOk) << err.str();
  std::istringstream in("\xEF\xBB\xBFtap PLUS\npref DemoCount\n");
  EXPECT_EQ(runner.RunStream(in, "stdin"), app::kScriptOk) << err.str();
  // Both scripts press the same button in the same engine, so the count goes on from 1 to 2.
  EXPECT_EQ(out.str(), "DemoCount = 1\nDemoCount = 2\n");
}

TEST_F(DemoScript, StreamedLinesRunAsTheyArrive) {
  std::istringstream in("tap PLUS\nbogus\ntap PLUS\n");
  EXPECT_EQ(runner.RunStream(in, "stdin"), app::kScriptError);
  EXPECT_NE(err.str().find("stdin:2: unknown command 'bogus'"), std::string::npos);
  EXPECT_EQ(engine.settings().GetInt("DemoCount"), 1);
}

// ---------------------------------------------------------------- the real binary

// The binary starts the game's first scene; these runs ask for the demo.
std::string Binary() { return ShellQuoted(TORVALINE_BINARY) + " --scene Demo"; }

// Three separate processes share nothing but the data folder, so what the second and third find
// must have been written to disk by the first.
TEST(TorvalineBinary, RunsAScriptFileAndKeepsTheSettings) {
  TempDir data("torvaline-data");
  TempDir scripts("torvaline-script");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the binary opens it.
  std::ofstream(scripts / "first.txt") << "tap PLUS\ntap PLUS\nwait 0.2\npref DemoCount\nscene\n";
  CommandResult r = RunCommand(Binary() + " --data-dir " + ShellQuoted(data.path().string()) + " --script " +
                               ShellQuoted((scripts / "first.txt").string()));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "DemoCount = 2\nDemo\n");
  EXPECT_TRUE(std::filesystem::exists(data / "torvaline.log"));

  // The next run, and the prefs command, find what the first stored.
  r = RunCommand(Binary() + " --headless --data-dir " + ShellQuoted(data.path().string()), "expect Count: 2\nlog\n");
  // This run had no `--script`: its commands came from standard input. Exit code 0 means that
  // `expect Count: 2` held, so the demo shows the stored count as soon as it starts.
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Scene loaded: Demo"), std::string::npos) << r.out;
  // The `prefs` command is given to the bare binary, without the `--scene Demo` that Binary()
  // adds. It prints the value alone, unlike the script's `DemoCount = 2`.
  r = RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs get DemoCount --data-dir " + ShellQuoted(data.path().string()));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "2\n");
}

// Code 2 stands for something wrong in what was asked (a bad line, an unreadable script, a bad
// option value, an unknown scene) and code 1 for a well-formed command that failed while the
// script played.
TEST(TorvalineBinary, ExitCodesTellWhatWentWrong) {
  TempDir data("torvaline-data");
  TempDir scripts("torvaline-script");
  std::ofstream(scripts / "bad.txt") << "tap PLUS\njump\n";
  const std::string dir = " --data-dir " + ShellQuoted(data.path().string());
  struct Case {
    std::string args;
    // Becomes the child's standard input. It matters for `--script -`, which reads the script from
    // there and calls it `stdin` in messages.
    std::string input;
    int code;
    std::string fragment;
  };
  const Case cases[] = {
      {dir + " --script " + ShellQuoted((scripts / "bad.txt").string()), "", 2, "bad.txt:2: unknown command 'jump'"},
      {dir + " --script " + ShellQuoted((scripts / "none.txt").string()), "", 2, "cannot read script"},
      {dir + " --script " + ShellQuoted(scripts.path().string()), "", 2, "': it is a folder"},
      {dir + " --script -", "tap NOTHING\n", 1, "stdin:1: tap \"NOTHING\""},
      {dir + " --seed nine", "", 2, "--seed needs a whole number"},
      {dir + " --scene Nowhere", "scene\n", 2, "no scene named 'Nowhere'"},
  };
  for (const Case& c : cases) {
    CommandResult r = RunCommand(Binary() + c.args, c.input);
    EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.fragment), std::string::npos) << c.args << " -> " << r.err;
  }
  // The bad script ran none of its lines.
  CommandResult r = RunCommand(ShellQuoted(TORVALINE_BINARY) + dir + " prefs get DemoCount");
  // `prefs get` exits with 1 for a key that was never stored. All the rows above share this data
  // folder, and the only `tap PLUS` among them is the line ahead of the bad one in bad.txt.
  EXPECT_EQ(r.exitCode, 1);
}

// A save that cannot be written is said on standard error; the script still plays, in memory.
TEST(TorvalineBinary, ASaveThatCannotBeWrittenIsSaidOnStandardError) {
  TempDir dir("torvaline-data");
  // An ordinary file stands where the data folder should be, so nothing can be created beneath it.
  std::ofstream(dir / "a-file") << "not a folder";
  std::filesystem::create_directories(dir / "read-only");
  // Read and execute let the owner list and enter the folder; without write no file can be created
  // in it.
  std::filesystem::permissions(dir / "read-only", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // A stream that failed to open tests as false, so this is true when the probe could not be
  // created. The superuser is not held back by the permission bits, and the read-only row is then
  // skipped because it would save normally.
  const bool readOnlyHolds = !std::ofstream(dir / "read-only" / "probe");  // not for the superuser
  for (const char* folder : {"a-file", "read-only"}) {
    if (std::string(folder) == "read-only" && !readOnlyHolds) continue;
    CommandResult r = RunCommand(Binary() + " --data-dir " + ShellQuoted((dir / folder).string()), "tap PLUS\npref DemoCount\n");
    EXPECT_EQ(r.exitCode, 0) << folder << ": " << r.err;
    EXPECT_EQ(r.out, "DemoCount = 1\n") << folder;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message is the first thing on standard error.
    EXPECT_EQ(r.err.rfind("torvaline: progress will not be saved: ", 0), 0u) << folder << ": " << r.err;
    EXPECT_NE(r.err.find((dir / folder / "settings.db").string()), std::string::npos) << r.err;
  }
  // A folder that takes the save says nothing.
  CommandResult r = RunCommand(Binary() + " --data-dir " + ShellQuoted((dir / "fine").string()), "tap PLUS\n");
  EXPECT_EQ(r.err, "");
  // Gives the owner write access back before `dir` goes out of scope, since entries in a folder
  // without it cannot be deleted.
  std::filesystem::permissions(dir / "read-only", std::filesystem::perms::owner_all);
}

// A stored name holding terminal controls cannot drive the terminal of whoever reads `screen`.
TEST(TorvalineBinary, TheScreenShowsAStoredNameEscaped) {
  TempDir data("torvaline-data");
  // The name travels as JSON escapes: the single quotes from ShellQuoted keep the shell from
  // touching the backslashes, so real control characters appear only once the stored record is
  // parsed.
  ASSERT_EQ(RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs set GameData " +
                       ShellQuoted("{\"Name\":\"Eve\\u001b]0;owned\\u0007\"}") + " --data-dir " + ShellQuoted(data.path().string()))
                .exitCode,
            0);
  CommandResult r = RunCommand(ShellQuoted(TORVALINE_BINARY) + " --data-dir " + ShellQuoted(data.path().string()),
                               "wait 7\ntap \"TAP TO START\"\nwait 4\nscreen\n");
  // This run went without `--scene Demo`, through the game's own start screen, because the stored
  // name belongs to the game's record and not to the demo.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.out.find('\a'), std::string::npos);
  // The escaped form has to be present as well; an output that simply lacked the name would pass
  // the two checks above.
  EXPECT_NE(r.out.find("text \"Eve\\u001b]0;owned\\u0007\""), std::string::npos) << r.out;
}

TEST(TorvalineBinary, SameScriptSameOutput) {
  // Two fresh folders, so the second run does not start from the count the first one saved.
  TempDir a("torvaline-data"), b("torvaline-data");
  const std::string script = "tap PLUS\nswipe right down\nwait 1\nscreen\n";
  CommandResult ra = RunCommand(Binary() + " --seed 7 --data-dir " + ShellQuoted(a.path().string()), script);
  CommandResult rb = RunCommand(Binary() + " --seed 7 --data-dir " + ShellQuoted(b.path().string()), script);
  ASSERT_EQ(ra.exitCode, 0) << ra.err;
  EXPECT_EQ(ra.out, rb.out);
  // Equal outputs alone could both be empty; this shows that the swipe was played and drawn.
  EXPECT_NE(ra.out.find("right swipe Down"), std::string::npos) << ra.out;
}

}  // namespace

namespace torvaline {

// The turn key as a script holds it: the beach bar's trophy turns 10 degrees a second while it is
// held, stands still once it is let go, and makes one turn in all.
class HubScript : public HubFixture {};

TEST_F(HubScript, TurnHoldsTheTurnKeyAndTheBeachBarsTrophyTurnsOnceRound) {
  StoreRecord(0);
  EnterHub();
  std::ostringstream out, err;
  app::ScriptRunner runner{engine(), out, err};
  platform::GameObject* trophy = engine().FindObject("BeachBarTrophy");
  ASSERT_NE(trophy, nullptr);
  SpinObj* spin = trophy->GetComponent<SpinObj>();
  ASSERT_NE(spin, nullptr);
  const platform::Quaternion start = trophy->localRotation;
  ASSERT_EQ(runner.RunText("turn 9\nwait 5\n", "test"), app::kScriptOk) << err.str();
  EXPECT_NEAR(spin->rotationleft, 270, 0.5f);
  EXPECT_FALSE(spin->turnHeld) << "let go after 9 s";
  ASSERT_EQ(runner.RunText("turn 40\n", "test"), app::kScriptOk) << err.str();
  EXPECT_EQ(spin->rotationleft, 0);
  EXPECT_LT(platform::Quaternion::Angle(trophy->localRotation, start), 2.0f) << "back where it started, once round";
}

}  // namespace torvaline
