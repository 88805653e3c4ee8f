#pragma once
// The terminal's key map, apart from the drawing so it can be checked on its own. KeyHelp() is
// the full list (the `?` page and the README's table say the same):
//   0-9 (two digits from 10 on)        press the control with that number
//   Tab / arrows                       select the next or previous control; Enter presses it
//   left half:  W A S D swipe up/left/down/right, Space or E tap
//   right half: I J K L swipe up/left/down/right, O tap (Enter too, when nothing is selected)
//   < and > (or , and .)               move the selected slider down or up a tenth
//   PgUp / PgDn                        page through a long screen
//   Esc                                leave the text field, close the top dialog or panel, or
//                                      clear the selection
//   r                                  hold the turn key (a show-piece turns while r repeats)
//   m  the messages;  t  the log tail;  ?  every key;  q quit (asking first while a workout,
//   its results or a contest runs);  Ctrl-C quit
// While a text field is focused, printable keys, Backspace and Enter go to it; Esc leaves it.
#include <string>
#include <vector>

#include "app/ControlNumbers.h"
#include "app/ScriptParser.h"

namespace app {

enum class KeyKind {
  None, Digit, Previous, Next, Enter, Swipe, Tap, Quit, Character, Backspace, Escape, Resize, PageUp, PageDown,
  SliderDown, SliderUp, LogTail, KeyHelp, Messages, Turn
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

// The bottom lines' legend for a terminal of this size: two lines that name every key where the
// terminal is wide and tall enough, else one shorter line (none below two rows).
std::vector<std::string> KeyLegend(int width, int height);
// Every key and what it does, one line each.
std::vector<std::string> KeyHelp();

// Numbers typed to press a control. The numbers are prefix-free (app/ControlNumbers.h): a digit
// that starts two-digit numbers waits for the next one, any other completes a number at once.
// Nothing waits on a clock or for Enter.
class NumberEntry {
 public:
  struct Result {
    int number = ControlNumbers::kNone;  // the number typed, complete; kNone while a digit waits
    int waiting = 0;                     // the first digit that waits for its second
  };
  Result Digit(int digit, const ControlNumbers& numbers);
  int Pending() const { return pending_; }
  void Clear() { pending_ = 0; }

 private:
  int pending_ = 0;
};

}  // namespace app
