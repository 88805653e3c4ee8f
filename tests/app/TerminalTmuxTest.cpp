// The terminal front end played for real: the binary runs in a detached tmux session of 80x24,
// keys are sent to it and the drawn pane is read back. Skipped where tmux is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RunCommand.h"

namespace {

using namespace std::chrono_literals;

// A wait for the program under a sanitizer on a busy machine; reached only when something is wrong.
constexpr auto kPatience = 30s;

template <class Done>
bool PollUntil(Done done) {
  for (auto until = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < until;) {
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

class TmuxGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunCommand("tmux -V", "", 10).exitCode != 0) GTEST_SKIP() << "tmux is not installed";
    socket_ = (dir_ / "tmux.sock").string();
    data_ = (dir_ / "data").string();
    // The pane's shell writes the game's exit code where the test can read it.
    // A UTF-8 locale, as a player's terminal has, so accented names are drawn as characters.
    const std::string game = "LC_ALL=C.UTF-8 " + ShellQuoted(TORVALINE_BINARY) + " --scene Demo --data-dir " +
                             ShellQuoted(data_) + "; echo $? > " + ShellQuoted((dir_ / "exit").string());
    CommandResult r = Tmux("new-session -d -x 80 -y 24 -s game " + ShellQuoted(game));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    started_ = true;
  }
  void TearDown() override {
    if (started_) Tmux("kill-server");
  }

  CommandResult Tmux(const std::string& args) {
    // A terminal type tmux knows, whatever the environment (CI may have none).
    return RunCommand("env TERM=xterm tmux -S " + ShellQuoted(socket_) + " " + args, "", 10);
  }
  void Keys(const std::string& keys) { ASSERT_EQ(Tmux("send-keys -t game " + keys).exitCode, 0); }
  std::string Pane() { return Tmux("capture-pane -p -t game").out; }

  // Polls the pane until `text` shows; returns the last capture.
  std::string WaitFor(const std::string& text) {
    std::string pane;
    if (!PollUntil([&] { return (pane = Pane()).find(text) != std::string::npos; }))
      ADD_FAILURE() << "never showed \"" << text << "\"; the pane shows:\n" << pane;
    return pane;
  }

  // Sends keys, then waits until `shows` is drawn.
  std::string Press(const std::string& keys, const std::string& shows) {
    Keys(keys);
    return WaitFor(shows);
  }

  bool WaitForExit() {
    return PollUntil([&] { return std::filesystem::exists(dir_ / "exit") && !ReadWhole(dir_ / "exit").empty(); });
  }

  std::string Pref(const std::string& key) {
    return RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs get " + key + " --data-dir " + ShellQuoted(data_)).out;
  }

  TempDir dir_{"torvaline-tmux"};
  std::string socket_, data_;
  bool started_ = false;
};

TEST_F(TmuxGame, PressesButtonsSwipesTypesAndQuits) {
  std::string pane = WaitFor("[1] PLUS");
  EXPECT_NE(pane.find("Demo | TORVALINE DEMO"), std::string::npos) << pane;
  EXPECT_NE(pane.find("IJKL swipe"), std::string::npos) << pane;

  Press("1", "Count: 1");
  Press("w", "Last gesture: left swipe Up");
  Press("l", "Last gesture: right swipe Right");
  Press("o", "Last gesture: right tap");

  // A dialog takes the numbers; its button is pressed with the arrow keys and Enter.
  pane = Press("3", "-- under the dialog --");
  EXPECT_NE(pane.find("[1] OK"), std::string::npos) << pane;
  EXPECT_NE(pane.find("[-] PLUS"), std::string::npos) << pane;
  Press("Down Enter", "[1] PLUS");

  // Letters go to the focused field; Esc leaves it and the name is stored.
  Press("6", "Name: [_]");
  // Letters that are keys elsewhere, a space, and an accented letter.
  Press("-l " + ShellQuoted("q wÁ"), "Name: [q wÁ_]");
  Press("Escape", "Name: [q wÁ]");

  Keys("q");
  ASSERT_TRUE(WaitForExit()) << Pane();
  EXPECT_EQ(ReadWhole(dir_ / "exit"), "0\n");
  EXPECT_EQ(Pref("DemoCount"), "1\n");
  EXPECT_EQ(Pref("DemoName"), "q wÁ\n");
}

TEST_F(TmuxGame, RedrawsWhenTheTerminalIsResized) {
  WaitFor("[1] PLUS");
  ASSERT_EQ(Tmux("resize-window -t game -x 40 -y 10").exitCode, 0);
  std::string pane = WaitFor("1-9 WASD/E IJKL/O q");
  EXPECT_NE(pane.find("[1] PLUS   [2] RESET   [3] INFO"), std::string::npos) << pane;
  ASSERT_EQ(Tmux("resize-window -t game -x 120 -y 30").exitCode, 0);
  pane = WaitFor("left: WASD swipe, E/Space tap");
  EXPECT_NE(pane.find("Last gesture: none"), std::string::npos) << pane;
  Keys("C-c");  // quits like q
  ASSERT_TRUE(WaitForExit()) << Pane();
  EXPECT_EQ(ReadWhole(dir_ / "exit"), "0\n");
}

}  // namespace
