#pragma once
// The terminal front end: plays the live scene in real time (about 30 frames a second, each
// stepped by the real time that passed), drawn from the screen description with ncurses. Keys are
// listed in app/TerminalKeys.h and on the bottom lines. `startNotice` is shown first on the status
// line (the save that cannot be written). Returns the process's exit code.
#include <string>

#include "platform/scene/Engine.h"

namespace app {

int RunTerminal(platform::Engine& engine, const std::string& startNotice = "");

}  // namespace app
