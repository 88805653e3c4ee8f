#pragma once
// The terminal's key map, apart from the drawing so it can be checked on its own.
//   1-9 (more digits for a long list)  press the button with that number
//   arrows / Tab                       select the previous or next button; Enter presses it
//   left half:  W A S D swipe up/left/down/right, Space or E tap
//   right half: I J K L swipe up/left/down/right, O tap (Enter too, when nothing is selected)
//   < and > (or , and .)               move the selected slider down or up a tenth
//   PgUp / PgDn                        scroll a long screen
//   q or Ctrl-C                        quit
// While a text field is focused, printable keys, Backspace and Enter go to it; Esc leaves it.
#include "app/ScriptParser.h"

namespace app {

enum class KeyKind {
  None, Digit, Previous, Next, Enter, Swipe, Tap, Quit, Character, Backspace, Escape, Resize, PageUp, PageDown,
  SliderDown, SliderUp
};

struct KeyAction {
  KeyKind kind = KeyKind::None;
  int digit = 0;
  ScriptSide side = ScriptSide::Left;
  ScriptDirection direction = ScriptDirection::Up;
  int character = 0;  // a byte of the typed text (UTF-8 arrives byte by byte)
};

// `key` is an ncurses key code.
KeyAction MapKey(int key, bool typingIntoField);

// The bottom line's legend, as wide as fits in `width` columns.
const char* KeyLegend(int width);

// Numbers typed to press a button. With nine buttons or fewer a digit presses at once; with
// more, a digit waits for the next one while a longer number could still follow.
class NumberEntry {
 public:
  static constexpr double kWaitSeconds = 0.8;

  // Returns the number to press now (1-based), or 0 while waiting or when it fits no button.
  int Digit(int digit, int buttonCount, double now);
  // The number whose wait has run out, or 0.
  int Poll(double now);
  int Pending() const { return pending_; }
  void Clear() { pending_ = 0; }

 private:
  int pending_ = 0;
  int count_ = 0;
  double since_ = 0;
};

}  // namespace app
