#pragma once
// The terminal's key map, apart from the drawing so it can be checked on its own. KeyHelp() is
// the full list (the `?` page and the README's table say the same):
//   1-9 (more digits for a long list)  press the control with that number
//   Tab / arrows                       select the next or previous control; Enter presses it
//   left half:  W A S D swipe up/left/down/right, Space or E tap
//   right half: I J K L swipe up/left/down/right, O tap (Enter too, when nothing is selected)
//   < and > (or , and .)               move the selected slider down or up a tenth
//   PgUp / PgDn                        page through a long screen
//   Esc                                leave the text field, close the top dialog or panel, or
//                                      clear the selection
//   t                                  the log tail;  ?  every key;  q or Ctrl-C quit
// While a text field is focused, printable keys, Backspace and Enter go to it; Esc leaves it.
#include <string>
#include <vector>

#include "app/ScriptParser.h"

namespace app {

enum class KeyKind {
  None, Digit, Previous, Next, Enter, Swipe, Tap, Quit, Character, Backspace, Escape, Resize, PageUp, PageDown,
  SliderDown, SliderUp, LogTail, KeyHelp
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

// Numbers typed to press a control. With nine controls or fewer a digit presses at once; with
// more, digits gather into a number that presses as soon as no longer number could follow
// ("3" of 12), or on Enter ("1" then Enter). Nothing waits on a clock.
class NumberEntry {
 public:
  struct Result {
    int press = 0;         // the number to press now (1-based), 0 for none
    bool unknown = false;  // `number` is one no control has
    int number = 0;        // the number typed so far
  };
  Result Digit(int digit, int controlCount);
  // The number gathered so far, pressed by Enter (0 for none); the entry is cleared.
  int Enter();
  int Pending() const { return pending_; }
  void Clear() { pending_ = 0; }

 private:
  int pending_ = 0;
  int count_ = 0;
};

}  // namespace app
