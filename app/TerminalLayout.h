#pragma once
// Lays the screen description out as terminal lines, apart from ncurses so it can be checked:
//   line 0        the header: the scene, then the texts along the top of the screen (title, HUD)
//   the body      items in reading order (top to bottom, left to right; items at one height share
//                 a line). When a layer holds a full-screen blocker (a dialog), that layer and the
//                 ones above come first, emphasised, and what lies under them follows, dimmed.
//                 Controls a person could press now are numbered: [1] PLAY, [2] [x] Sound,
//                 [3] Volume [#####-----] 0.5, [4] Name: [text]; the others show [-].
//   line h-2      the status line (a transient message)
//   line h-1      the key legend
// Long bodies scroll; every line is cut to the width.
#include <string>
#include <vector>

#include "platform/ui/ScreenModel.h"

namespace app {

enum class LineStyle { Normal, Header, Emphasis, Dim, Selected, Status, Legend };

struct LineSegment {
  std::string text;
  LineStyle style = LineStyle::Normal;
};
using TerminalLine = std::vector<LineSegment>;

// A numbered control: number i + 1 is controls[i].
struct TerminalControl {
  platform::ScreenItemKind kind = platform::ScreenItemKind::Button;
  std::string tapName;  // as TapLabel takes it
  std::string label;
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
  bool dialog = false;
  int focusedField = -1;  // index into controls
};

TerminalView BuildTerminalView(const platform::ScreenModel& model, const std::string& sceneName);

struct TerminalUiState {
  int selected = -1;  // index into the view's controls, -1 for none
  int scroll = 0;     // first body line shown
  std::string status;
};

// Exactly `height` lines, none wider than `width` columns. Keeps the selected control in sight
// (adjusting `ui.scroll`).
std::vector<TerminalLine> ComposeTerminal(const TerminalView& view, TerminalUiState& ui, int width, int height);

// Text columns of a UTF-8 string (one per character), and the string cut to `columns`.
int TextColumns(const std::string& utf8);
std::string CutToColumns(const std::string& utf8, int columns);

// The plain text of composed lines (tests, and a capture for the log).
std::string LinesToText(const std::vector<TerminalLine>& lines);

}  // namespace app
