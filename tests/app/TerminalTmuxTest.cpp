// The terminal front end played for real: the binary runs in a detached tmux session of 80x24,
// keys are sent to it and the drawn pane is read back. Skipped where tmux is missing.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "RoadScript.h"
#include "platform/core/Json.h"
#include "progress/SaveData.h"

namespace {

using namespace std::chrono_literals;

// A wait for the program under a sanitizer on a busy machine; reached only when something is wrong.
constexpr auto kPatience = 40s;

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
  }
  void TearDown() override {
    if (started_) Tmux("kill-server");
  }

  // Starts the game in a pane of `columns` x `rows` (80x24 unless told) with `args`; `env` goes
  // before the command.
  void Start(const std::string& args, const std::string& env = "", int columns = 80, int rows = 24) {
    // The pane's shell writes the game's exit code where the test can read it.
    // A UTF-8 locale, as a player's terminal has, so accented names are drawn as characters.
    const std::string game = "LC_ALL=C.UTF-8 " + env + " " + ShellQuoted(TORVALINE_BINARY) + " " + args +
                             "; echo $? > " + ShellQuoted((dir_ / "exit").string()) + "; sleep 60";
    CommandResult r = Tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
                           " -s game " + ShellQuoted(game));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    started_ = true;
  }
  std::string DataDir() const { return " --data-dir " + ShellQuoted(data_); }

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

  // The game's own process: the child of the pane's shell.
  pid_t GamePid() {
    const std::string shell = Tmux("display -p -t game '#{pane_pid}'").out;
    const std::string line = "sh -c " + ShellQuoted("for p in /proc/[0-9]*; do [ \"$(cut -d' ' -f4 $p/stat)\" = " +
                                                    std::to_string(std::atoi(shell.c_str())) + " ] && basename $p; done");
    return static_cast<pid_t>(std::atoi(RunCommand(line).out.c_str()));
  }

  bool WaitForExit() {
    return PollUntil([&] { return std::filesystem::exists(dir_ / "exit") && !ReadWhole(dir_ / "exit").empty(); });
  }

  std::string Pref(const std::string& key) {
    return RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs get " + key + DataDir()).out;
  }

  TempDir dir_{"torvaline-tmux"};
  std::string socket_, data_;
  bool started_ = false;
};

TEST_F(TmuxGame, PressesButtonsSwipesTypesAndQuits) {
  Start("--scene Demo" + DataDir());
  std::string pane = WaitFor("[1] PLUS");
  EXPECT_NE(pane.find("Torvaline | TORVALINE DEMO"), std::string::npos) << pane;
  EXPECT_NE(pane.find("IJKL swipe"), std::string::npos) << pane;

  Press("1", "Count: 1");
  Press("w", "Last gesture: left swipe Up");
  Press("l", "Last gesture: right swipe Right");
  Press("o", "Last gesture: right tap");
  Press("9", "controls 1-6 only");

  // A dialog takes the numbers; its button is pressed with the arrow keys and Enter.
  pane = Press("3", "-- covered --");
  EXPECT_NE(pane.find("[1] OK"), std::string::npos) << pane;
  EXPECT_NE(pane.find("[-] PLUS"), std::string::npos) << pane;
  Press("Down Enter", "[1] PLUS");
  // Esc closes a dialog as its OK would.
  Press("3", "[1] OK");
  Press("Escape", "[1] PLUS");

  // Letters go to the focused field; Esc leaves it and the name is stored.
  Press("6", "Name: [_]");
  // Letters that are keys elsewhere, a space, and an accented letter.
  Press("-l " + ShellQuoted("q wÁ"), "Name: [q wÁ_]");
  Press("Escape", "Name: [q wÁ]");

  // The key list and the log tail cover the screen until Esc.
  Press("?", "keys (Esc returns)");
  Press("Escape", "[1] PLUS");
  Press("t", "log tail (Esc returns)");
  Press("Escape", "[1] PLUS");

  Keys("q");
  ASSERT_TRUE(WaitForExit()) << Pane();
  EXPECT_EQ(ReadWhole(dir_ / "exit"), "0\n");
  EXPECT_EQ(Pref("DemoCount"), "1\n");
  EXPECT_EQ(Pref("DemoName"), "q wÁ\n");
}

TEST_F(TmuxGame, RedrawsWhenTheTerminalIsResized) {
  Start("--scene Demo" + DataDir());
  WaitFor("[1] PLUS");
  ASSERT_EQ(Tmux("resize-window -t game -x 40 -y 10").exitCode, 0);
  std::string pane = WaitFor("0-9 WASD/E IJKL/O ? q");
  EXPECT_NE(pane.find("[1] PLUS   [2] RESET   [3] INFO"), std::string::npos) << pane;
  ASSERT_EQ(Tmux("resize-window -t game -x 120 -y 30").exitCode, 0);
  pane = WaitFor("left: WASD swipe, E tap");
  EXPECT_NE(pane.find("Last gesture: none"), std::string::npos) << pane;
  Keys("C-c");  // quits like q
  ASSERT_TRUE(WaitForExit()) << Pane();
  EXPECT_EQ(ReadWhole(dir_ / "exit"), "0\n");
}

// HOME with SETTINGS over it, played at 80x24: the panels are whole blocks, topmost first; the
// screen is longer than the terminal, and its two pages hold every line of it.
TEST_F(TmuxGame, StackedPanelsDrawAsBlocksAndPageWithNoLineLost) {
  torvaline::SaveData d;
  d.Name = "Zoli";
  d.Money = 120;
  d.Diamond = 2;
  d.Energy = 100;
  d.basicWeightKg = 60;
  d.Muscles = torvaline::DefaultMuscles();
  ASSERT_TRUE(StorePref(data_, "GameData", platform::ToJsonText(d)));
  Start(DataDir());
  WaitFor("[1] TAP TO START");
  std::string pane = Press("1", "coins 120");
  EXPECT_NE(pane.find("Torvaline | The Beach | energy 100% | coins 120 | diamonds 2"), std::string::npos) << pane;
  EXPECT_NE(pane.find("[2] MENU"), std::string::npos) << "eleven controls number 2-9, then 10-19\n" << pane;
  pane = Press("2", "[12] CLOSE");
  pane = Press("8", "[4] CLOSE");

  const std::vector<std::string> first = SplitLines(pane);
  auto at = [](const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(at(first, "SETTINGS"), at(first, "[1] [x] Sound")) << pane;
  EXPECT_LT(at(first, "[4] CLOSE"), at(first, "-- covered --")) << pane;
  EXPECT_LT(at(first, "-- covered --"), at(first, "HOME")) << pane;
  EXPECT_LT(at(first, "HOME"), at(first, "[-] FOOD TRUCK (NEW)")) << pane;
  ASSERT_NE(at(first, "-- more below (PgDn) --"), -1) << pane;

  const std::vector<std::string> second = SplitLines(Press("NPage", "-- more above (PgUp) --"));
  // The whole screen at once, on a tall terminal: every one of its lines was on a page.
  ASSERT_EQ(Tmux("resize-window -t game -x 80 -y 60").exitCode, 0);
  const std::vector<std::string> whole = SplitLines(WaitFor("[-] INSIDE GYM\n"));
  std::set<std::string> paged(first.begin(), first.end());
  paged.insert(second.begin(), second.end());
  for (int i = 1; i < at(whole, "0-9 press") - 1; ++i) {
    const std::string& line = whole[static_cast<size_t>(i)];
    if (!line.empty()) {
      EXPECT_TRUE(paged.count(line)) << "on no page: " << line;
    }
  }

  // Esc closes the top panel as its CLOSE would, then the next.
  pane = Press("Escape", "[12] CLOSE");
  EXPECT_EQ(pane.find("SETTINGS\n"), std::string::npos) << pane;
  Press("Escape", "[2] MENU (NEW)");
  Keys("q");
  ASSERT_TRUE(WaitForExit()) << Pane();
  EXPECT_EQ(ReadWhole(dir_ / "exit"), "0\n");
}

// The number drawn before `label` ("[6] DETAILS" gives 6), -1 when the pane shows none.
int NumberBefore(const std::string& pane, const std::string& label) {
  for (size_t at = pane.find("] " + label); at != std::string::npos; at = pane.find("] " + label, at + 1)) {
    const size_t open = pane.rfind('[', at);
    if (open == std::string::npos) continue;
    const std::string digits = pane.substr(open + 1, at - open - 1);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) return std::stoi(digits);
  }
  return -1;
}

// Every number the pane draws before a control.
std::vector<int> NumbersShown(const std::string& pane) {
  std::vector<int> numbers;
  for (size_t open = pane.find('['); open != std::string::npos; open = pane.find('[', open + 1)) {
    const size_t close = pane.find(']', open);
    if (close == std::string::npos || close == open + 1) continue;
    const std::string digits = pane.substr(open + 1, close - open - 1);
    if (digits.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(std::stoi(digits));
  }
  return numbers;
}

class TmuxHub : public TmuxGame, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The main screen at a player's sizes: a head icon's text box comes and goes without moving a
// number, the numbers are prefix-free (none waits for a second digit), a just-freed number
// answers, the messages page lists what was said, and `q` asks only while the workout runs.
TEST_P(TmuxHub, NumbersStayPutAndQuitAsksOnlyDuringAWorkout) {
  const auto [columns, rows] = GetParam();
  torvaline::SaveData d;
  d.Name = "Zoli";
  d.Energy = 100;
  d.basicWeightKg = 60;
  d.Muscles = torvaline::DefaultMuscles();
  ASSERT_TRUE(StorePref(data_, "GameData", platform::ToJsonText(d)));
  Start(DataDir(), "", columns, rows);
  WaitFor("[1] TAP TO START");
  std::string pane = Press("1", "street workout");
  const char* kSteady[] = {"MENU", "DETAILS", "COMPETITION", "POSES", "INSIDE GYM"};
  std::map<std::string, int> before;
  for (const char* label : kSteady) before[label] = NumberBefore(pane, label);
  const int icon = NumberBefore(pane, "street workout");
  ASSERT_GT(icon, 0) << pane;

  pane = Press(std::to_string(icon), "New workout: SIT UPS!");
  const int box = NumberBefore(pane, "New workout: SIT UPS!");
  for (const char* label : kSteady) EXPECT_EQ(NumberBefore(pane, label), before[label]) << label << "\n" << pane;
  for (const auto& [label, number] : before) EXPECT_NE(box, number) << "the box takes a free number\n" << pane;
  const std::vector<int> shown = NumbersShown(pane);
  for (int a : shown) {
    for (int b : shown) {
      if (a != b) {
        EXPECT_NE(std::to_string(b).rfind(std::to_string(a), 0), 0u) << a << " would wait for a digit\n" << pane;
      }
    }
  }

  // The box goes after its time; nothing moves, and its number answers instead of pressing.
  ASSERT_TRUE(PollUntil([&] { return (pane = Pane()).find("New workout") == std::string::npos; })) << pane;
  for (const char* label : kSteady) EXPECT_EQ(NumberBefore(pane, label), before[label]) << label << "\n" << pane;
  const std::string boxKey = std::to_string(box);
  Press(boxKey.size() == 2 ? std::string(1, boxKey[0]) + " " + boxKey[1] : boxKey,
        "control " + boxKey + " has just gone");

  // The messages page: what the status line said, with the game's time.
  pane = Press("m", "messages, newest last (Esc returns)");
  EXPECT_NE(pane.find("pressed street workout"), std::string::npos) << pane;
  EXPECT_NE(pane.find("has just gone"), std::string::npos) << pane;
  Press("Escape", "street workout");

  // Through the trainer's talk to the selector, and into the workout.
  Press(std::to_string(icon), "New workout: SIT UPS!");
  pane = Press(std::to_string(NumberBefore(Pane(), "New workout: SIT UPS!")), "NEXT");
  for (int i = 0; i < 10 && NumberBefore(pane, "START") < 0; ++i) {
    if (const int next = NumberBefore(pane, "NEXT"); next >= 0) Keys(std::to_string(next));
    std::this_thread::sleep_for(800ms);
    pane = Pane();
  }
  const int start = NumberBefore(pane, "START");
  ASSERT_GT(start, 0) << pane;
  Press(std::to_string(start), "time");
  std::this_thread::sleep_for(3s);  // the start animation, then the rows
  // The workout's numbers say what they count, beside its tiles; the title line keeps none.
  pane = WaitFor("timer [");
  const size_t time = pane.find("time ");
  ASSERT_NE(time, std::string::npos) << pane;
  const size_t digits = pane.find_first_not_of("0123456789", time + 5);
  EXPECT_EQ(pane.substr(digits, 2), " s") << "time NN s\n" << pane;
  EXPECT_NE(pane.find("XP "), std::string::npos) << pane;
  EXPECT_EQ(SplitLines(pane)[0].find_last_not_of(' '), std::string("Torvaline").size() - 1) << pane;
  Press("q", "quit? y/n");
  Press("n", "playing on");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "exit")) << "n plays on";
  Press("q", "quit? y/n");
  Keys("y");
  ASSERT_TRUE(WaitForExit()) << Pane();
  EXPECT_EQ(ReadWhole(dir_ / "exit"), "0\n");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TmuxHub, ::testing::Values(std::pair{80, 24}, std::pair{100, 30}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// A terminal that cannot place its cursor gets the same clear message as an unknown one.
TEST_F(TmuxGame, ATerminalWithoutCursorAddressingIsRefusedClearly) {
  for (const char* term : {"dumb", "no-such-terminal"}) {
    SCOPED_TRACE(term);
    std::filesystem::remove(dir_ / "exit");
    if (started_) Tmux("kill-server");
    started_ = false;
    Start("--scene Demo" + DataDir(), std::string("TERM=") + term);
    WaitFor(std::string("cannot draw on this terminal (TERM=") + term + ")");
    ASSERT_TRUE(WaitForExit()) << Pane();
    EXPECT_EQ(ReadWhole(dir_ / "exit"), "2\n");
  }
}

// A save that cannot be written is said where the player looks, and the game still plays.
TEST_F(TmuxGame, ASaveThatCannotBeWrittenIsSaidOnTheStatusLine) {
  std::ofstream(dir_ / "not-a-folder") << "a file";
  Start("--scene Demo --data-dir " + ShellQuoted((dir_ / "not-a-folder").string()));
  std::string pane = WaitFor("progress will not be saved:");
  EXPECT_NE(pane.find("[1] PLUS"), std::string::npos) << pane;
  Press("1", "Count: 1");
  Keys("q");
  ASSERT_TRUE(WaitForExit()) << Pane();
  EXPECT_EQ(ReadWhole(dir_ / "exit"), "0\n");
}

// Every signal that ends the game gives the terminal back: no alternate screen, the cursor shown.
TEST_F(TmuxGame, EverySignalThatEndsTheGameRestoresTheTerminal) {
  for (const int sig : {SIGQUIT, SIGTERM, SIGUSR1}) {
    SCOPED_TRACE(strsignal(sig));
    std::filesystem::remove(dir_ / "exit");
    if (started_) Tmux("kill-server");
    started_ = false;
    Start("--scene Demo" + DataDir());
    WaitFor("[1] PLUS");
    EXPECT_EQ(Tmux("display -p -t game '#{alternate_on} #{cursor_flag}'").out, "1 0\n");
    const pid_t game = GamePid();
    ASSERT_GT(game, 0);
    ASSERT_EQ(::kill(game, sig), 0);
    ASSERT_TRUE(WaitForExit()) << Pane();
    EXPECT_EQ(Tmux("display -p -t game '#{alternate_on} #{cursor_flag}'").out, "0 1\n");
  }
}

// A damaged save moved aside is said where the player looks, with where the old one is kept.
TEST_F(TmuxGame, ADamagedSaveIsSaidOnTheStatusLine) {
  std::filesystem::create_directories(data_);
  std::ofstream(std::filesystem::path(data_) / "settings.db") << std::string(4096, 'x');
  Start("--scene Demo" + DataDir());
  const std::string pane = WaitFor("the save was damaged: a new game starts");
  EXPECT_NE(pane.find("[1] PLUS"), std::string::npos) << pane;
}

}  // namespace
