#pragma once
// Whether the terminal named by TERM can show the game: the system knows it and it can place its
// cursor (TERM=dumb cannot). Asked before curses takes the screen, so a refusal leaves nothing
// drawn and nothing allocated behind.
namespace app {

bool TerminalCanDraw(int outputFd);

}  // namespace app
