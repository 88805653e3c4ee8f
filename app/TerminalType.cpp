#include "app/TerminalType.h"

#include <curses.h>
#include <term.h>  // its macros stay in this file

namespace app {

bool TerminalCanDraw(int outputFd) {
  int error = 0;
  if (setupterm(nullptr, outputFd, &error) != OK) return false;
  const char* cup = tigetstr("cup");
  const bool addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return addressable;
}

}  // namespace app
