#include "app/Terminal.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include "app/LogTail.h"
#include "app/PlayerHands.h"
#include "app/PlayerText.h"
#include "app/RunningPlay.h"
#include "app/SaveNotice.h"
#include "app/TerminalFigures.h"
#include "app/TerminalKeys.h"
#include "app/TerminalLayout.h"
#include "app/TerminalStatus.h"
#include "app/TerminalType.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/device/Notifications.h"
#include "platform/device/Share.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenModel.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
using Importance = TerminalStatus::Importance;

constexpr double kFrameSeconds = 1.0 / 30.0;
// A stalled terminal (a suspended process, a slow link) must not jump the game ahead.
constexpr float kMaxStepSeconds = 0.25f;
// Longer than a terminal's first key-repeat delay, so a held r turns without a stop.
constexpr double kTurnHoldSeconds = 0.6;
constexpr int kSliderTouchId = 7001;
constexpr int kCtrlC = 3;

volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int) { gStopSignal = 1; }
// Every signal whose default ends the process without a crash: each ends the loop instead, so
// the terminal is given back as it was (no alternate screen, the cursor shown).
constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2,
                                SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};

// Owns the curses screen: the terminal is restored however the loop ends.
class CursesScreen {
 public:
  CursesScreen() {
    std::setlocale(LC_ALL, "");
    if (!TerminalCanDraw(fileno(stdout))) return;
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
    if (has_colors() && start_color() == OK) {
      use_default_colors();
      colours_ = COLORS >= kPaletteColours;
    }
    for (int sig : kStopSignals) std::signal(sig, OnStopSignal);
  }
  ~CursesScreen() {
    if (!screen_) return;
    endwin();
    delscreen(screen_);
    for (int sig : kStopSignals) std::signal(sig, SIG_DFL);
  }
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  // False when the terminal type is unknown (TERM unset or without a description) or cannot
  // address its cursor.
  bool Open() const { return screen_ != nullptr; }
  // Whether it shows the 256-colour palette the figures are drawn in.
  bool Colours() const { return colours_; }

 private:
  static constexpr int kPaletteColours = 256;
  SCREEN* screen_ = nullptr;
  bool colours_ = false;
};

// Colour pairs for the figures' half blocks, made as they are first needed; 0 once the terminal
// has no more (the cell is then drawn in its plain character).
class ColourPairs {
 public:
  int PairFor(int foreground, int background) {
    const auto key = std::make_pair(foreground, background);
    if (auto it = pairs_.find(key); it != pairs_.end()) return it->second;
    const int id = static_cast<int>(pairs_.size()) + 1;
    if (id >= COLOR_PAIRS || id > SHRT_MAX || init_pair(static_cast<short>(id), static_cast<short>(foreground),
                                                         static_cast<short>(background)) != OK)
      return 0;
    pairs_.emplace(key, id);
    return id;
  }

 private:
  std::map<std::pair<int, int>, int> pairs_;
};

void PaintFigures(const FigurePanel& panel, int width, ColourPairs& pairs) {
  const int left = width - panel.width;
  for (size_t r = 0; r < panel.cells.size(); ++r) {
    const int y = panel.firstLine + static_cast<int>(r);
    if (y >= LINES) break;
    const platform::FigureCellRow& row = panel.cells[r];
    for (size_t x = 0; x < row.size(); ++x) {
      const platform::FigureCell& c = row[x];
      const int pair = c.foreground < 0 && c.background < 0 ? 0 : pairs.PairFor(c.foreground, c.background);
      attr_set(A_NORMAL, static_cast<short>(pair), nullptr);
      const bool plain = pair == 0 && (c.foreground >= 0 || c.background >= 0);
      const std::string glyph = plain ? std::string(1, panel.plain[r][x]) : std::string(c.glyph);
      mvaddstr(y, left + static_cast<int>(x), glyph.c_str());
    }
  }
  attr_set(A_NORMAL, 0, nullptr);
}

// Only video attributes are used, no colour pairs, so curses colour support need not be started.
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
}

class TerminalLoop {
 public:
  // Links opened before the loop existed count as seen and are not announced.
  TerminalLoop(platform::Engine& engine, std::string startNotice)
      : engine_(engine), startNotice_(std::move(startNotice)), save_(engine.settings()),
        linksSeen_(platform::Application::OpenedURLs().size()) {}

  int Run() {
    CursesScreen screen;
    if (!screen.Open()) {
      const char* term = std::getenv("TERM");
      std::fprintf(stderr, "torvaline: cannot draw on this terminal (TERM=%s); play with --headless or --script\n",
                   term ? term : "");
      return 2;
    }
    Listen(true);
    Clock::time_point last = Clock::now();
    const Clock::time_point start = last;
    if (!startNotice_.empty()) status_.Say(startNotice_, Importance::Warning, 0);
    Describe();
    while (!quit_ && !gStopSignal && !engine_.QuitRequested()) {
      const Clock::time_point frameStart = Clock::now();
      now_ = std::chrono::duration<double>(frameStart - start).count();
      for (int key = getch(); key != ERR && !quit_; key = getch()) Handle(key);
      const float dt = std::min(kMaxStepSeconds, std::chrono::duration<float>(frameStart - last).count());
      last = frameStart;
      if (quit_ || engine_.QuitRequested()) break;
      if (asking_ && !RunningPlay(engine_)) asking_ = false;  // it ended while the question stood
      LetGoOfTurnWhenDue();
      engine_.Step(dt);
      HearNews();
      Describe();
      TerminalUiState& ui = page_ == Page::Screen ? ui_ : pageUi_;
      ui.status = asking_ ? std::string(kQuitQuestion) : status_.Showing(now_);
      const FigurePanel& panel = page_ == Page::Screen ? figures_.Compose(engine_, COLS, LINES) : kNoPanel;
      // The lines are composed again only when what they are made of changed, and a terminal
      // that would show what it shows is left alone (curses would only find no change).
      const Composed from{ui, &panel, figures_.Composed(), COLS, LINES};
      if (repaint_ || viewChanged_ || !(from == composed_)) {
        Painted drawn{ComposeBesideFigures(view_, ui, panel, COLS, LINES, !screen.Colours()), &panel,
                      figures_.Composed(), COLS};
        if (repaint_ || !(drawn == painted_)) {
          Paint(drawn.lines, COLS);
          if (screen.Colours()) PaintFigures(panel, COLS, pairs_);
          refresh();
          painted_ = std::move(drawn);
        }
        composed_ = {ui, &panel, figures_.Composed(), COLS, LINES};  // as composing left it
        viewChanged_ = repaint_ = false;
      }
      std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(kFrameSeconds)));
    }
    Listen(false);
    if (!engine_.QuitRequested()) engine_.Quit();
    return 0;
  }

 private:
  enum class Page { Screen, Keys, Log, Messages };
  static constexpr const char* kQuitQuestion = "quit? y/n";

  // What the lines were last composed from.
  struct Composed {
    TerminalUiState ui;
    const FigurePanel* panel = nullptr;
    int panelComposed = 0;
    int columns = 0, rows = 0;
    bool operator==(const Composed&) const = default;
  };
  // What the terminal was last drawn from.
  struct Painted {
    std::vector<TerminalLine> lines;
    const FigurePanel* panel = nullptr;
    int panelComposed = 0;
    int columns = 0;
    bool operator==(const Painted&) const = default;
  };

  // The services that announce themselves tell the status line; nothing of this loop is called
  // once it has ended.
  void Listen(bool on) {
    auto& notifications = engine_.System<platform::Notifications>();
    if (!on) {
      notifications.SetPresenter(nullptr);
      platform::Share::SetPresenter(nullptr);
      return;
    }
    notifications.SetPresenter([this](const platform::ScheduledNotification& n) {
      Tell("notification: " + n.notification.title + ": " + n.notification.text, Importance::Notice);
    });
    platform::Share::SetPresenter([this](const platform::ShareRequest& r) {
      Tell("shared " + r.file.string() + (r.subject.empty() ? "" : " (" + r.subject + ")"), Importance::Notice);
    });
  }

  void Tell(const std::string& text, Importance importance) {
    status_.Say(platform::Format::ControlsEscaped(text), importance, now_, engine_.time().time);
  }

  // What happened during the frame that a player must know; the rest of the log goes to the tail.
  void HearNews() {
    const std::string heard = PlayerText::Sounds(sounds_.TakeNewAudible());
    if (!heard.empty()) Tell(heard, Importance::Sound);
    const std::vector<std::string>& links = platform::Application::OpenedURLs();
    if (links.size() < linksSeen_) linksSeen_ = 0;
    for (; linksSeen_ < links.size(); ++linksSeen_) Tell("link: " + links[linksSeen_], Importance::Notice);
    const std::vector<std::string>& told = platform::Application::ToldPlayer();
    for (; toldSeen_ < told.size(); ++toldSeen_) Tell(told[toldSeen_], Importance::Warning);
    Tell(save_.TakeNew(), Importance::Warning);
    status_.Remember(log_.Drain());
  }

  void Describe() {
    // A new scene starts with nothing selected and its own numbers.
    if (engine_.ActiveScene() != scene_) {
      scene_ = engine_.ActiveScene();
      ui_.selected = -1;
      ui_.scroll = 0;
      numbers_.Reset();
      viewOfModel_ = false;
    }
    // The selection follows its control, wherever the screen's changes move it.
    const int selectedNumber =
        page_ == Page::Screen && ui_.selected >= 0 && ui_.selected < static_cast<int>(view_.controls.size())
            ? view_.controls[static_cast<size_t>(ui_.selected)].number
            : ControlNumbers::kNone;
    switch (page_) {
      case Page::Screen: {
        // The view is made from the description alone: a screen that shows the same keeps its
        // view, its numbers and its selection.
        platform::ScreenModel model = platform::DescribeScreen(engine_);
        if (viewOfModel_ && !numbers_.Outgrown() && SameView(model, model_)) break;
        view_ = BuildTerminalView(model, numbers_, now_);
        model_ = std::move(model);
        viewOfModel_ = viewChanged_ = true;
        if (selectedNumber != ControlNumbers::kNone) ui_.selected = view_.IndexOfNumber(selectedNumber);
        break;
      }
      case Page::Keys: ShowLines("keys (Esc returns)", KeyHelp()); break;
      case Page::Log: {
        std::vector<std::string> lines;
        for (const std::string& l : status_.LogLines()) lines.push_back(platform::Format::ControlsEscaped(l));
        if (lines.empty()) lines.push_back("(nothing logged yet)");
        ShowLines("log tail (Esc returns)", lines);
        break;
      }
      case Page::Messages: {
        std::vector<std::string> lines = status_.HistoryLines();
        if (lines.empty()) lines.push_back("(no messages yet)");
        ShowLines("messages, newest last (Esc returns)", lines);
        break;
      }
    }
  }

  // A page of plain lines in place of the screen.
  void ShowLines(const std::string& title, const std::vector<std::string>& lines) {
    view_ = TextView(title, lines);
    viewOfModel_ = false;
    viewChanged_ = true;
  }

  void Show(Page page) {
    page_ = page_ == page ? Page::Screen : page;
    pageUi_ = TerminalUiState{};
    // The newest lines; PgUp goes back.
    if (page_ == Page::Log || page_ == Page::Messages) pageUi_.scroll = INT_MAX / 2;
    Describe();
  }

  void Handle(int key) {
    platform::Input& input = platform::Input::Of(engine_);
    platform::InputField* field = input.FocusedField();
    const KeyAction a = MapKey(key, field != nullptr);
    if (asking_) {
      Answer(key, a);
      return;
    }
    if (page_ != Page::Screen) {
      HandleOnPage(key, a);
      return;
    }
    const int count = static_cast<int>(view_.controls.size());
    // A half-typed number is forgotten by any other key; Esc says so.
    if (a.kind == KeyKind::Escape && typed_.Pending() && !field) {
      typed_.Clear();
      Tell("number cleared", Importance::Player);
      return;
    }
    if (a.kind != KeyKind::Digit && a.kind != KeyKind::None && a.kind != KeyKind::Resize) typed_.Clear();
    switch (a.kind) {
      case KeyKind::None: break;
      case KeyKind::Digit: TypeDigit(a.digit); break;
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
      case KeyKind::Escape: Escape(field); break;
      case KeyKind::Swipe:
        Report(SwipeHalf(engine_, a.side, a.direction),
               std::string(ScriptSideName(a.side)) + " swipe " + ScriptDirectionName(a.direction));
        break;
      case KeyKind::Tap: Report(TapHalf(engine_, a.side), std::string(ScriptSideName(a.side)) + " tap"); break;
      case KeyKind::Quit: AskToQuit(key); break;
      case KeyKind::Character: TypeByte(input, static_cast<char>(a.character)); break;
      case KeyKind::Backspace:
        if (field) input.Backspace();
        break;
      case KeyKind::Resize: Redraw(); break;
      case KeyKind::PageUp: PageUp(ui_); break;
      case KeyKind::PageDown: PageDown(ui_); break;
      case KeyKind::SliderDown: MoveSlider(-0.1f); break;
      case KeyKind::SliderUp: MoveSlider(0.1f); break;
      case KeyKind::LogTail: Show(Page::Log); break;
      case KeyKind::KeyHelp: Show(Page::Keys); break;
      case KeyKind::Messages: Show(Page::Messages); break;
      case KeyKind::Turn: HoldTurn(); break;
    }
  }

  // The whole terminal drawn again at the next frame (its size changed).
  void Redraw() {
    clearok(stdscr, TRUE);
    repaint_ = true;
  }

  // A terminal hears no key go up: the turn key counts as held while r repeats.
  void HoldTurn() {
    const bool first = turnUntil_ <= now_;
    turnUntil_ = now_ + kTurnHoldSeconds;
    const HandResult held = HoldTurnKey(engine_, true);
    if (first || !held.ok) Report(held, "turning");
  }
  void LetGoOfTurnWhenDue() {
    if (turnUntil_ > 0 && now_ >= turnUntil_) {
      HoldTurnKey(engine_, false);
      turnUntil_ = 0;
    }
  }

  // While a workout, its results or a contest runs, `q` asks once; Ctrl-C and a quiet screen quit.
  void AskToQuit(int key) {
    if (key == kCtrlC || !RunningPlay(engine_)) quit_ = true;
    else asking_ = true;
  }

  void Answer(int key, const KeyAction& a) {
    if (a.kind == KeyKind::Resize) {
      Redraw();
      return;
    }
    asking_ = false;
    if (key == 'y' || key == 'Y' || key == kCtrlC) quit_ = true;
    else Tell("playing on", Importance::Player);
  }

  // The key list, the log tail and the messages page and close; the game waits under them.
  void HandleOnPage(int key, const KeyAction& a) {
    switch (a.kind) {
      case KeyKind::Escape: Show(Page::Screen); break;
      case KeyKind::LogTail: Show(Page::Log); break;
      case KeyKind::KeyHelp: Show(Page::Keys); break;
      case KeyKind::Messages: Show(Page::Messages); break;
      case KeyKind::PageUp: PageUp(pageUi_); break;
      case KeyKind::PageDown: PageDown(pageUi_); break;
      case KeyKind::Quit: AskToQuit(key); break;
      case KeyKind::Resize: Redraw(); break;
      case KeyKind::None: break;
      default: Tell("Esc returns to the game", Importance::Player); break;
    }
  }

  void TypeDigit(int digit) {
    const NumberEntry::Result r = typed_.Digit(digit, numbers_);
    if (r.waiting) {
      Tell(std::to_string(r.waiting) + "_: its second digit (" + numbers_.TwoDigitRange() + ")", Importance::Player);
      return;
    }
    if (const int index = view_.IndexOfNumber(r.number); index >= 0) {
      Activate(index);
      return;
    }
    for (const TerminalView::Resting& c : view_.resting)
      if (c.number == r.number) {
        Tell(c.label + " cannot be pressed now: " + PlayerText::Reason(c.why), Importance::Player);
        return;
      }
    if (numbers_.JustFreed(r.number, now_)) {
      Tell("control " + std::to_string(r.number) + " has just gone", Importance::Player);
      return;
    }
    Tell(NumbersShown(), Importance::Player);
  }

  // "control 4 only", "controls 2-9, 11 only", "nothing to press here".
  std::string NumbersShown() const {
    std::vector<int> shown;
    for (const TerminalControl& c : view_.controls)
      if (c.number != ControlNumbers::kNone) shown.push_back(c.number);
    if (shown.empty()) return "nothing to press here";
    // 0 comes after 9 on the keyboard and among the numbers.
    std::sort(shown.begin(), shown.end(), [](int a, int b) { return (a == 0 ? 10 : a) < (b == 0 ? 10 : b); });
    std::string ranges;
    for (size_t i = 0; i < shown.size();) {
      size_t j = i;
      while (j + 1 < shown.size() && shown[j + 1] == shown[j] + 1) ++j;
      ranges += (ranges.empty() ? "" : ", ") + std::to_string(shown[i]) + (j > i ? "-" + std::to_string(shown[j]) : "");
      i = j + 1;
    }
    return (shown.size() == 1 ? "control " : "controls ") + ranges + " only";
  }

  // Esc answers as a player expects: it leaves a text field, then forgets a half-typed number,
  // then closes the top dialog or panel with its own button, then clears the selection.
  void Escape(platform::InputField* field) {
    if (field) field->DeactivateInputField();
    else if (view_.closeControl >= 0) Activate(view_.closeControl);
    else if (ui_.selected >= 0) ui_.selected = -1;
    else Tell("nothing to close here", Importance::Player);
  }

  // UTF-8 arrives a byte at a time; a field gets whole characters.
  void TypeByte(platform::Input& input, char byte) {
    pendingText_ += byte;
    const unsigned char lead = static_cast<unsigned char>(pendingText_[0]);
    // The lead byte gives the length: 0x41 means 1 byte, 0xC3 means 2, 0xE2 means 3, 0xF0 means 4.
    // A stray continuation byte counts as 1, so it cannot hold up the characters after it.
    const size_t need = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (pendingText_.size() < need) return;
    input.TypeText(pendingText_);
    pendingText_.clear();
  }

  void Report(const HandResult& r, const std::string& what) {
    Tell(r.ok ? what : what + ": " + PlayerText::Reason(r.why), Importance::Player);
  }

  void Activate(int index) {
    if (index < 0 || index >= static_cast<int>(view_.controls.size())) return;
    const TerminalControl& c = view_.controls[static_cast<size_t>(index)];
    ui_.selected = index;
    if (c.kind == platform::ScreenItemKind::Slider) {
      Tell(c.label + ": < and > move it", Importance::Player);
      return;
    }
    const HandResult r = PressLabel(engine_, c.tapName);
    Tell(r.ok ? "pressed " + c.label : c.label + " cannot be pressed now: " + PlayerText::Reason(r.why),
         Importance::Player);
  }

  // A person moves a slider by touching it further along; the slider follows the touch.
  void MoveSlider(float step) {
    if (ui_.selected < 0 || ui_.selected >= static_cast<int>(view_.controls.size())) return;
    const TerminalControl& c = view_.controls[static_cast<size_t>(ui_.selected)];
    if (c.kind != platform::ScreenItemKind::Slider) return;
    const float span = c.maxValue - c.minValue;
    // With a range of 0 to 10 and a value of 4, t is 0.4 and a step of 0.1 makes it 0.5. On a
    // slider at x 100 and 200 wide the touch lands at x 200. An empty range counts as 0, which
    // avoids a division by zero.
    float t = span > 0 ? (c.value - c.minValue) / span : 0;
    t = std::clamp(t + step, 0.0f, 1.0f);
    const platform::Vector2 at{c.rect.x + t * c.rect.width, c.center.y};
    platform::Input& input = platform::Input::Of(engine_);
    // Both calls carry the same id, which makes them the start and end of one touch.
    input.TouchDown(kSliderTouchId, at);
    input.TouchUp(kSliderTouchId, at);
  }

  static inline const FigurePanel kNoPanel{};

  platform::Engine& engine_;
  const std::string startNotice_;
  TerminalFigures figures_;
  ColourPairs pairs_;
  TerminalView view_;
  platform::ScreenModel model_;  // what view_ was made from
  bool viewOfModel_ = false;     // view_ shows model_ with the numbers as they are
  bool viewChanged_ = true;      // view_ was made anew since the lines were composed
  Composed composed_;
  Painted painted_;
  bool repaint_ = true;
  TerminalUiState ui_;      // the game's screen
  TerminalUiState pageUi_;  // the key list or the log tail
  Page page_ = Page::Screen;
  ControlNumbers numbers_;  // the screen's numbers, kept from frame to frame
  NumberEntry typed_;
  TerminalStatus status_;
  LogTail log_{true};  // the log page shows the whole run, the save's open report included
  SoundTail sounds_;
  SaveWatch save_;
  size_t linksSeen_ = 0;
  size_t toldSeen_ = 0;  // from the start: what the opening save told comes first
  std::string scene_;
  std::string pendingText_;
  double now_ = 0;
  double turnUntil_ = 0;  // the turn key is held until then
  bool quit_ = false;
  bool asking_ = false;  // "quit? y/n" waits for its answer
};

}  // namespace

// The loop is a temporary that lives until Run returns, so nothing of it remains for the next
// call.
int RunTerminal(platform::Engine& engine, const std::string& startNotice) {
  return TerminalLoop(engine, startNotice).Run();
}

}  // namespace app
