#pragma once
// Lays the screen description out as terminal lines for a player, apart from ncurses so it can be
// checked:
//   the header    "Torvaline", then the texts along the top of the screen (the place's title, the
//                 HUD counters with what they count: "energy 100%", "coins 120")
//   the body      the screen as blocks, topmost first. A full-screen blocker (the back of a
//                 dialog or a panel) starts a new block over everything drawn before it; the top
//                 block is drawn plainly, the covered ones dimmed below a "-- covered --" line.
//                 Within a block, items are in reading order (items at one height share a line).
//                 Controls a person could press now are numbered: [1] PLAY, [2] [x] Sound,
//                 [3] Volume [#####-----], [4] Name: [text]; the others show [-]. Controls
//                 without text read as their picture or name in player words ("[5] food"), and
//                 a control's markers follow it steadily ("[1] MENU (new)"), flashing or not.
//   the status    a passing message, then the key legend (two lines where the terminal is tall).
// Long bodies page by whole windows: no line is skipped. A text wider than the terminal goes on
// over the next lines; nothing is drawn past the width.
#include <string>
#include <vector>

#include "app/ControlNumbers.h"
#include "platform/ui/ScreenModel.h"

namespace app {

enum class LineStyle { Normal, Header, Emphasis, Dim, Selected, Status, Legend };

struct LineSegment {
  std::string text;
  LineStyle style = LineStyle::Normal;
  bool operator==(const LineSegment&) const = default;
};
using TerminalLine = std::vector<LineSegment>;

// A control a player can press now, in the order the screen shows them.
struct TerminalControl {
  int number = ControlNumbers::kNone;  // what the player types
  platform::ScreenItemKind kind = platform::ScreenItemKind::Button;
  std::string tapName;  // as TapLabel takes it
  std::string label;    // in player words
  platform::Vector2 center;
  platform::Rect rect;
  float value = 0, minValue = 0, maxValue = 0;
  bool focused = false;
};

struct TerminalView {
  std::string header;
  std::vector<TerminalControl> controls;
  struct Row {
    std::vector<LineSegment> segments;
    std::vector<int> controls;  // the index into `controls` of each segment, -1 for none
  };
  std::vector<Row> rows;
  int coveredBlocks = 0;  // blocks under the top one
  int focusedField = -1;  // index into controls
  int closeControl = -1;  // what Esc presses: the top block's close (or no, back, OK) button
  // Numbered controls that cannot be pressed now, with why in player words.
  struct Resting {
    int number = 0;
    std::string label, why;
  };
  std::vector<Resting> resting;

  // The index into `controls` of the control with this number, -1 for none.
  int IndexOfNumber(int number) const;
};

// The view of the screen now, with the numbers `numbers` keeps from one look to the next (the
// terminal's clock at `now` frees them); the second form numbers the screen afresh.
TerminalView BuildTerminalView(const platform::ScreenModel& model, ControlNumbers& numbers, double now);
TerminalView BuildTerminalView(const platform::ScreenModel& model);
// True when the view of `a` is the view of `b` (the numbers kept as they are): they differ at most
// in what the view never reads, an item's opacity (only whether it is visible) and the pictures a
// control owns drawn as items of their own (they are read off the control).
bool SameView(const platform::ScreenModel& a, const platform::ScreenModel& b);
// A page of plain lines (the key help, the log tail) laid out like a screen.
TerminalView TextView(const std::string& title, const std::vector<std::string>& lines);

struct TerminalUiState {
  int selected = -1;  // index into the view's controls, -1 for none
  int scroll = 0;     // first body line shown
  int page = 1;       // body lines a page shows, as last composed (PgUp and PgDn move by it)
  std::string status;
  bool operator==(const TerminalUiState&) const = default;
};

// Exactly `height` lines, none wider than `width` columns. Keeps the selected control in sight
// (adjusting `ui.scroll`) and records the page size in `ui.page`. The body's lines run to
// `bodyWidth` columns when it is given (a panel beside them takes the rest).
std::vector<TerminalLine> ComposeTerminal(const TerminalView& view, TerminalUiState& ui, int width, int height,
                                          int bodyWidth = -1);
void PageDown(TerminalUiState& ui);
void PageUp(TerminalUiState& ui);

// Text columns of a UTF-8 string (one per character), the string cut to `columns`, and the
// string in lines of at most `columns`, broken after a space where one is near the end.
int TextColumns(const std::string& utf8);
std::string CutToColumns(const std::string& utf8, int columns);
std::vector<std::string> WrapToColumns(const std::string& utf8, int columns);

// The plain text of composed lines (tests, and a capture for the log).
std::string LinesToText(const std::vector<TerminalLine>& lines);

}  // namespace app
