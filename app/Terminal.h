#pragma once
// The terminal front end: plays the live scene in real time (about 30 frames a second, each
// stepped by the real time that passed), drawn from the screen description with ncurses. Keys are
// listed in app/TerminalKeys.h and on the bottom line. Returns the process's exit code.
#include "platform/scene/Engine.h"

namespace app {

int RunTerminal(platform::Engine& engine);

}  // namespace app
