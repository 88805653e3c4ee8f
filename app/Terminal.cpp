#include "app/Terminal.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <string>
#include <thread>

#include "app/LogTail.h"
#include "app/PlayerHands.h"
#include "app/TerminalKeys.h"
#include "app/TerminalLayout.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenModel.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 30.0;
// A stalled terminal (a suspended process, a slow link) must not jump the game ahead.
constexpr float kMaxStepSeconds = 0.25f;
constexpr double kStatusSeconds = 3.0;
constexpr int kSliderTouchId = 7001;

volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int) { gStopSignal = 1; }

// Owns the curses screen: the terminal is restored however the loop ends.
class CursesScreen {
 public:
  CursesScreen() {
    std::setlocale(LC_ALL, "");
    screen_ = newterm(nullptr, stdout, stdin);
    if (!screen_) return;
    set_term(screen_);
    raw();  // Ctrl-C arrives as a key, so quitting runs the game's quit path
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(25);
    curs_set(0);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGHUP, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
  }
  ~CursesScreen() {
    if (!screen_) return;
    endwin();
    delscreen(screen_);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
  }
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  // False when the terminal type is unknown (TERM unset or without a description).
  bool Open() const { return screen_ != nullptr; }

 private:
  SCREEN* screen_ = nullptr;
};

attr_t AttrOf(LineStyle s) {
  switch (s) {
    case LineStyle::Normal: return A_NORMAL;
    case LineStyle::Header: return A_REVERSE | A_BOLD;
    case LineStyle::Emphasis: return A_BOLD;
    case LineStyle::Dim: return A_DIM;
    case LineStyle::Selected: return A_REVERSE;
    case LineStyle::Status: return A_BOLD;
    case LineStyle::Legend: return A_REVERSE;
  }
  return A_NORMAL;
}

void Paint(const std::vector<TerminalLine>& lines, int width) {
  erase();
  for (size_t y = 0; y < lines.size(); ++y) {
    move(static_cast<int>(y), 0);
    int used = 0;
    LineStyle last = LineStyle::Normal;
    for (const LineSegment& seg : lines[y]) {
      attrset(AttrOf(seg.style));
      addstr(seg.text.c_str());
      used += TextColumns(seg.text);
      last = seg.style;
    }
    // Bars (header, legend) run the full width.
    if (last == LineStyle::Header || last == LineStyle::Legend)
      for (; used < width; ++used) addch(' ');
    attrset(A_NORMAL);
  }
  refresh();
}

class TerminalLoop {
 public:
  explicit TerminalLoop(platform::Engine& engine) : engine_(engine) {}

  int Run() {
    CursesScreen screen;
    if (!screen.Open()) {
      const char* term = std::getenv("TERM");
      std::fprintf(stderr, "torvaline: cannot draw on this terminal (TERM=%s); play with --headless or --script\n",
                   term ? term : "");
      return 2;
    }
    Clock::time_point last = Clock::now();
    const Clock::time_point start = last;
    Describe();
    while (!quit_ && !gStopSignal && !engine_.QuitRequested()) {
      const Clock::time_point frameStart = Clock::now();
      now_ = std::chrono::duration<double>(frameStart - start).count();
      if (int n = numbers_.Poll(now_)) Activate(n - 1);
      for (int key = getch(); key != ERR && !quit_; key = getch()) Handle(key);
      const float dt = std::min(kMaxStepSeconds, std::chrono::duration<float>(frameStart - last).count());
      last = frameStart;
      if (quit_ || engine_.QuitRequested()) break;
      engine_.Step(dt);
      // Log lines (notifications, shares, errors) win the status line over sounds.
      HearSounds();
      for (const std::string& line : log_.Drain()) Say(line);
      Describe();
      if (now_ > statusUntil_) ui_.status.clear();
      Paint(ComposeTerminal(view_, ui_, COLS, LINES), COLS);
      std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(kFrameSeconds)));
    }
    if (!engine_.QuitRequested()) engine_.Quit();
    return 0;
  }

 private:
  void Describe() {
    view_ = BuildTerminalView(platform::DescribeScreen(engine_), engine_.ActiveScene());
    // A new scene starts with nothing selected.
    if (engine_.ActiveScene() != scene_) {
      scene_ = engine_.ActiveScene();
      ui_.selected = -1;
      ui_.scroll = 0;
    }
  }

  void Say(std::string text) {
    ui_.status = std::move(text);
    statusUntil_ = now_ + kStatusSeconds;
  }

  void HearSounds() {
    std::string heard;
    for (const std::string& clip : sounds_.TakeNewAudible()) heard += (heard.empty() ? "" : ", ") + clip;
    if (!heard.empty()) Say("sound: " + heard);
  }

  int BodyHeight() const { return std::max(1, LINES - 3); }

  void Handle(int key) {
    platform::Input& input = platform::Input::Of(engine_);
    platform::InputField* field = input.FocusedField();
    const KeyAction a = MapKey(key, field != nullptr);
    const int count = static_cast<int>(view_.controls.size());
    if (a.kind != KeyKind::Digit && a.kind != KeyKind::None) numbers_.Clear();
    switch (a.kind) {
      case KeyKind::None: break;
      case KeyKind::Digit:
        if (int n = numbers_.Digit(a.digit, count, now_)) Activate(n - 1);
        else if (numbers_.Pending()) Say("press " + std::to_string(numbers_.Pending()) + "...");
        break;
      case KeyKind::Previous:
        if (count > 0) ui_.selected = ui_.selected <= 0 ? count - 1 : ui_.selected - 1;
        break;
      case KeyKind::Next:
        if (count > 0) ui_.selected = ui_.selected < 0 || ui_.selected >= count - 1 ? 0 : ui_.selected + 1;
        break;
      case KeyKind::Enter:
        if (field) input.SubmitText();
        else if (ui_.selected >= 0) Activate(ui_.selected);
        else Report(TapHalf(engine_, ScriptSide::Right), "right tap");
        break;
      case KeyKind::Escape:
        if (field) field->DeactivateInputField();
        else ui_.selected = -1;
        break;
      case KeyKind::Swipe:
        Report(SwipeHalf(engine_, a.side, a.direction),
               std::string(ScriptSideName(a.side)) + " swipe " + ScriptDirectionName(a.direction));
        break;
      case KeyKind::Tap: Report(TapHalf(engine_, a.side), std::string(ScriptSideName(a.side)) + " tap"); break;
      case KeyKind::Quit: quit_ = true; break;
      case KeyKind::Character: TypeByte(input, static_cast<char>(a.character)); break;
      case KeyKind::Backspace: input.Backspace(); break;
      case KeyKind::Resize: clearok(stdscr, TRUE); break;
      case KeyKind::PageUp: ui_.scroll = std::max(0, ui_.scroll - BodyHeight()); ui_.selected = -1; break;
      case KeyKind::PageDown: ui_.scroll += BodyHeight(); ui_.selected = -1; break;
      case KeyKind::SliderDown: MoveSlider(-0.1f); break;
      case KeyKind::SliderUp: MoveSlider(0.1f); break;
    }
  }

  // UTF-8 arrives a byte at a time; a field gets whole characters.
  void TypeByte(platform::Input& input, char byte) {
    pendingText_ += byte;
    const unsigned char lead = static_cast<unsigned char>(pendingText_[0]);
    const size_t need = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (pendingText_.size() < need) return;
    input.TypeText(pendingText_);
    pendingText_.clear();
  }

  void Report(const HandResult& r, const std::string& what) { Say(r.ok ? what : what + ": " + r.why); }

  void Activate(int index) {
    if (index < 0 || index >= static_cast<int>(view_.controls.size())) return;
    const TerminalControl& c = view_.controls[static_cast<size_t>(index)];
    ui_.selected = index;
    if (c.kind == platform::ScreenItemKind::Slider) {
      Say(c.label + ": < and > move it");
      return;
    }
    Report(PressLabel(engine_, c.tapName), "pressed " + c.label);
  }

  // A person moves a slider by touching it further along; the slider follows the touch.
  void MoveSlider(float step) {
    if (ui_.selected < 0 || ui_.selected >= static_cast<int>(view_.controls.size())) return;
    const TerminalControl& c = view_.controls[static_cast<size_t>(ui_.selected)];
    if (c.kind != platform::ScreenItemKind::Slider) return;
    const float span = c.maxValue - c.minValue;
    float t = span > 0 ? (c.value - c.minValue) / span : 0;
    t = std::clamp(t + step, 0.0f, 1.0f);
    const platform::Vector2 at{c.rect.x + t * c.rect.width, c.center.y};
    platform::Input& input = platform::Input::Of(engine_);
    input.TouchDown(kSliderTouchId, at);
    input.TouchUp(kSliderTouchId, at);
  }

  platform::Engine& engine_;
  TerminalView view_;
  TerminalUiState ui_;
  NumberEntry numbers_;
  LogTail log_;
  SoundTail sounds_;
  std::string scene_;
  std::string pendingText_;
  double now_ = 0;
  double statusUntil_ = 0;
  bool quit_ = false;
};

}  // namespace

int RunTerminal(platform::Engine& engine) { return TerminalLoop(engine).Run(); }

}  // namespace app
