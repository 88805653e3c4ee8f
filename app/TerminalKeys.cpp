#include "app/TerminalKeys.h"

#include <curses.h>

namespace app {

namespace {

constexpr int kCtrlC = 3;
constexpr int kTab = '\t';
constexpr int kEscape = 27;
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
    case '<': case ',': return Of(KeyKind::SliderDown);
    case '>': case '.': return Of(KeyKind::SliderUp);
    default: return {};
  }
}

const char* KeyLegend(int width) {
  static const char* const kLegends[] = {
      "1-9/arrows+Enter press | left: WASD swipe, E/Space tap | right: IJKL swipe, O tap | q quit",
      "1-9/arrows+Enter press | L: WASD swipe E/Spc tap | R: IJKL swipe O tap | q quit",
      "1-9 press | WASD+E left | IJKL+O right | q quit",
      "1-9 WASD/E IJKL/O q",
  };
  for (const char* l : kLegends) {
    int n = 0;
    while (l[n]) ++n;
    if (n <= width) return l;
  }
  return "";
}

int NumberEntry::Digit(int digit, int buttonCount, double now) {
  if (buttonCount <= 0) return 0;
  int number = (count_ == buttonCount ? pending_ : 0) * 10 + digit;
  pending_ = 0;
  count_ = buttonCount;
  if (number <= 0 || number > buttonCount) return 0;
  if (number * 10 > buttonCount) return number;  // no longer number starts like this one
  pending_ = number;
  since_ = now;
  return 0;
}

int NumberEntry::Poll(double now) {
  if (pending_ == 0 || now - since_ + 1e-9 < kWaitSeconds) return 0;
  int n = pending_;
  pending_ = 0;
  return n;
}

}  // namespace app
