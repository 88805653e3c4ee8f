// One game per save, played with the real binary: while a game runs on a data folder a second
// game refuses to start (exit 3, naming the folder) before it changes anything, `prefs` may read
// but not write, and a killed game's lock never blocks the next start.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/store/SaveLock.h"
#include "tests/app/RunCommand.h"

namespace {

using namespace std::chrono_literals;

std::string Binary() { return ShellQuoted(TORVALINE_BINARY) + " --scene Demo"; }

// A game started in the background on `dataDir`: it holds its save while it waits for its
// script, which arrives `holdSeconds` later.
class BackgroundGame {
 public:
  BackgroundGame(const std::filesystem::path& dataDir, int holdSeconds, const std::string& script) {
    // The game writes its own process id (exec keeps it) for a kill.
    const std::string run = "echo $$ >" + ShellQuoted((io_ / "pid").string()) + "; exec " + Binary() +
                            " --data-dir " + ShellQuoted(dataDir.string()) + " --script -";
    const std::string game = "(sleep " + std::to_string(holdSeconds) + "; printf " + ShellQuoted(script) + ") | " +
                             "timeout -k 5 60 sh -c " + ShellQuoted(run) + " >" + ShellQuoted((io_ / "out").string()) +
                             " 2>" + ShellQuoted((io_ / "err").string()) + "; echo $? >" +
                             ShellQuoted((io_ / "code").string());
    const std::string line = "sh -c " + ShellQuoted(game) + " >/dev/null 2>&1 &";
    started_ = std::system(line.c_str()) == 0;
    // It holds the save once the lock cannot be taken.
    for (auto until = std::chrono::steady_clock::now() + 30s; started_ && std::chrono::steady_clock::now() < until;) {
      if (platform::SaveLock(dataDir, 0ms).InUse()) return;
      std::this_thread::sleep_for(20ms);
    }
    started_ = false;
  }
  bool Holds() const { return started_; }
  // Waits for the game's end; its exit code.
  int Wait() {
    for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
      const std::string code = ReadWhole(io_ / "code");
      if (!code.empty()) return std::stoi(code);
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }
  std::string Err() const { return ReadWhole(io_ / "err"); }
  // Kills the game itself with SIGKILL; true once it is gone.
  bool Kill() {
    const std::string text = ReadWhole(io_ / "pid");
    if (text.empty()) return false;
    const auto pid = static_cast<pid_t>(std::stol(text));
    ::kill(pid, SIGKILL);
    for (auto until = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < until;) {
      if (::kill(pid, 0) != 0) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

 private:
  TempDir io_{"torvaline-background"};
  bool started_ = false;
};

CommandResult Prefs(const std::filesystem::path& dataDir, const std::string& args) {
  return RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs " + args + " --data-dir " + ShellQuoted(dataDir.string()));
}

TEST(OneGamePerSave, ASecondGameAndAPrefsWriteAreRefusedWhileAGameRuns) {
  TempDir data("torvaline-data");
  ASSERT_EQ(RunCommand(Binary() + " --data-dir " + ShellQuoted(data.path().string()), "tap PLUS\n").exitCode, 0);
  BackgroundGame first(data.path(), 4, "tap PLUS\ntap PLUS\n");
  ASSERT_TRUE(first.Holds());

  // The second game would play from its own copy and the last to write would win.
  CommandResult second = RunCommand(Binary() + " --data-dir " + ShellQuoted(data.path().string()),
                                    "tap PLUS\ntap PLUS\ntap PLUS\ntap PLUS\n");
  EXPECT_EQ(second.exitCode, 3) << second.err;
  EXPECT_EQ(second.err, "torvaline: the save in " + data.path().string() +
                            " is in use by another game; close that game first\n");
  EXPECT_EQ(second.out, "");

  const std::pair<const char*, int> kPrefs[] = {
      {"set-int DemoCount 50", 3}, {"set DemoName Bence", 3}, {"set-float DemoVolume 0.5", 3},
      {"delete DemoCount", 3},     {"get DemoCount", 0},      {"list", 0},
  };
  for (auto [args, code] : kPrefs) {
    CommandResult r = Prefs(data.path(), args);
    EXPECT_EQ(r.exitCode, code) << args << ": " << r.err;
    if (code == 3) {
      EXPECT_NE(r.err.find("is in use by another game"), std::string::npos) << args << ": " << r.err;
    }
  }
  EXPECT_EQ(Prefs(data.path(), "get DemoCount").out, "1\n");

  EXPECT_EQ(first.Wait(), 0) << first.Err();
  EXPECT_EQ(Prefs(data.path(), "get DemoCount").out, "3\n") << "the first game's progress is whole";
  EXPECT_EQ(Prefs(data.path(), "set-int DemoCount 7").exitCode, 0) << "once it has ended, prefs writes";
}

TEST(OneGamePerSave, AKilledGamesLockNeverBlocksTheNextStart) {
  TempDir data("torvaline-data");
  BackgroundGame killed(data.path(), 30, "tap PLUS\n");
  ASSERT_TRUE(killed.Holds());
  ASSERT_TRUE(killed.Kill());
  CommandResult r = RunCommand(Binary() + " --data-dir " + ShellQuoted(data.path().string()), "tap PLUS\npref DemoCount\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "DemoCount = 1\n");
  EXPECT_TRUE(std::filesystem::exists(platform::SaveLock::FileIn(data.path())));
}

}  // namespace
