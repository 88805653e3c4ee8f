#include "app/TerminalKeys.h"

#include <curses.h>

#include <algorithm>

namespace app {

namespace {

constexpr int kCtrlC = 3;
constexpr int kTab = '\t';
constexpr int kEscape = 27;
// Terminals differ in what Backspace sends, so this, Ctrl-H and KEY_BACKSPACE are treated alike.
constexpr int kDelete = 127;
constexpr int kCtrlH = 8;

KeyAction Of(KeyKind k) {
  KeyAction a;
  a.kind = k;
  return a;
}

KeyAction SwipeOf(ScriptSide side, ScriptDirection d) {
  KeyAction a = Of(KeyKind::Swipe);
  a.side = side;
  a.direction = d;
  return a;
}

KeyAction TapOf(ScriptSide side) {
  KeyAction a = Of(KeyKind::Tap);
  a.side = side;
  return a;
}

}  // namespace

KeyAction MapKey(int key, bool typingIntoField) {
  switch (key) {
    case kCtrlC: return Of(KeyKind::Quit);
    case KEY_RESIZE: return Of(KeyKind::Resize);
    case KEY_UP:
    case KEY_LEFT:
    case KEY_BTAB: return Of(KeyKind::Previous);
    case KEY_DOWN:
    case KEY_RIGHT:
    case kTab: return Of(KeyKind::Next);
    case '\n':
    case '\r':
    case KEY_ENTER: return Of(KeyKind::Enter);
    case kEscape: return Of(KeyKind::Escape);
    case KEY_PPAGE: return Of(KeyKind::PageUp);
    case KEY_NPAGE: return Of(KeyKind::PageDown);
    default: break;
  }
  if (typingIntoField) {
    if (key == KEY_BACKSPACE || key == kDelete || key == kCtrlH) return Of(KeyKind::Backspace);
    if ((key >= 32 && key < 127) || (key >= 128 && key < 256)) {
      KeyAction a = Of(KeyKind::Character);
      a.character = key;
      return a;
    }
    return {};
  }
  if (key == KEY_BACKSPACE || key == kDelete || key == kCtrlH) return Of(KeyKind::Backspace);
  if (key >= '0' && key <= '9') {
    KeyAction a = Of(KeyKind::Digit);
    a.digit = key - '0';
    return a;
  }
  switch (key) {
    case 'w': case 'W': return SwipeOf(ScriptSide::Left, ScriptDirection::Up);
    case 'a': case 'A': return SwipeOf(ScriptSide::Left, ScriptDirection::Left);
    case 's': case 'S': return SwipeOf(ScriptSide::Left, ScriptDirection::Down);
    case 'd': case 'D': return SwipeOf(ScriptSide::Left, ScriptDirection::Right);
    case ' ': case 'e': case 'E': return TapOf(ScriptSide::Left);
    case 'i': case 'I': return SwipeOf(ScriptSide::Right, ScriptDirection::Up);
    case 'j': case 'J': return SwipeOf(ScriptSide::Right, ScriptDirection::Left);
    case 'k': case 'K': return SwipeOf(ScriptSide::Right, ScriptDirection::Down);
    case 'l': case 'L': return SwipeOf(ScriptSide::Right, ScriptDirection::Right);
    case 'o': case 'O': return TapOf(ScriptSide::Right);
    case 'q': case 'Q': return Of(KeyKind::Quit);
    case 't': case 'T': return Of(KeyKind::LogTail);
    case 'r': case 'R': return Of(KeyKind::Turn);
    case 'm': case 'M': return Of(KeyKind::Messages);
    case '?': return Of(KeyKind::KeyHelp);
    case '<': case ',': return Of(KeyKind::SliderDown);
    case '>': case '.': return Of(KeyKind::SliderUp);
    default: return {};
  }
}

namespace {
// Legends from the fullest to the shortest; the first that fits the width is drawn.
const std::vector<std::vector<std::string>>& Legends() {
  static const std::vector<std::vector<std::string>> kLegends = {
      {"0-9 press  Tab/arrows select  Enter press  < > slider  PgUp/PgDn page  ? keys",
       "left: WASD swipe, E tap  right: IJKL swipe, O tap  Esc close  t log  m messages  q quit"},
      {"0-9 press  Tab/arrows select  Enter press  < > slider  PgUp/PgDn page  ? keys",
       "L: WASD swipe E tap  R: IJKL swipe O tap  Esc close  t log  m messages  q quit"},
      {"0-9/arrows+Enter press | L: WASD swipe E tap | R: IJKL swipe O tap | q quit"},
      {"0-9 press | WASD+E left | IJKL+O right | m msgs | ? keys | q quit"},
      {"0-9 WASD/E IJKL/O ? q"},
  };
  return kLegends;
}
// Below this height the legend takes one line, so the screen keeps some room.
constexpr int kTwoLineLegendHeight = 16;

int Widest(const std::vector<std::string>& lines) {
  size_t w = 0;
  // Bytes equal columns here because the legends are plain ASCII.
  for (const std::string& l : lines) w = std::max(w, l.size());
  return static_cast<int>(w);
}
}  // namespace

// At 80 by 24 the first legend fits, its widest line being 77 columns. At 80 by 15 both two-line
// legends are passed over and the 79-column line is used; at 78 by 15 the next shorter one.
std::vector<std::string> KeyLegend(int width, int height) {
  if (height < 2) return {};
  for (const std::vector<std::string>& legend : Legends()) {
    if (legend.size() > 1 && height < kTwoLineLegendHeight) continue;
    if (Widest(legend) <= width) return legend;
  }
  // Too narrow even for the shortest legend: one blank line still holds the legend's place.
  return {""};
}

std::vector<std::string> KeyHelp() {
  return {
      "0-9            press the control with that number: it presses as soon as it is",
      "               typed (past eight controls they run 2-9, then 10-19)",
      "Tab, arrows    select the next or previous control; Enter presses it",
      "W A S D        swipe up, left, down, right on the left half of the screen",
      "Space, E       tap on the left half",
      "I J K L        swipe up, left, down, right on the right half",
      "O              tap on the right half (so does Enter when nothing is selected)",
      "< > (or , .)   move the selected slider down or up a tenth",
      "PgUp, PgDn     the previous or next page of a long screen",
      "Esc            leave the text field, close the top dialog or panel (as its",
      "               close, no or OK button would), or clear the selection",
      "m              the messages: the last 100 the game told you, with their time",
      "r              hold the turn key: a show-piece turns while r is held down",
      "t              the log tail: what the game wrote to its log; t or Esc returns",
      "?              this list; ? or Esc returns",
      "q              quit; while a workout, its results or a contest runs it asks",
      "               first (quit? y/n)",
      "Ctrl-C         quit at once",
      "In a text field every printable key types; Backspace erases; Enter or Esc ends it.",
  };
}

NumberEntry::Result NumberEntry::Digit(int digit, const ControlNumbers& numbers) {
  Result r;
  const int number = pending_ * 10 + digit;
  pending_ = 0;
  if (number < 10 && numbers.IsPrefix(number)) {
    pending_ = number;
    r.waiting = number;
  } else {
    r.number = number;
  }
  return r;
}

}  // namespace app
