#pragma once
// The headless script language: one command per line, '#' starts a comment line, blank lines
// are ignored. The language is described for players in the README.
#include <optional>
#include <string>
#include <string_view>

namespace app {

enum class ScriptVerb {
  Wait, Follow, Talk, Frames, Tap, TapAt, Swipe, Touch, Type, Turn, Screen, View, Expect, ExpectNot, Pref, Scene,
  Log, Quit
};

enum class ScriptSide { Left, Right };
enum class ScriptDirection { Up, Down, Left, Right };

// The terminal size `view` draws at when the script names none.
constexpr int kViewColumns = 100;
constexpr int kViewRows = 30;

struct ScriptCommand {
  int line = 0;
  ScriptVerb verb = ScriptVerb::Screen;
  double seconds = 0;  // wait, follow, turn
  int frames = 0;      // frames
  float x = 0, y = 0;  // tapat, in reference-screen pixels from the lower-left corner
  ScriptSide side = ScriptSide::Left;
  ScriptDirection direction = ScriptDirection::Up;
  std::string text;    // tap, type, expect, expect-not, pref
  int columns = kViewColumns, rows = kViewRows;  // view: the terminal's size
};

struct ScriptParse {
  enum class Kind { Nothing, Command, Error };
  Kind kind = Kind::Nothing;
  ScriptCommand command;
  std::string error;  // without the line number
};

// Parses one line. A blank line or comment gives Kind::Nothing.
ScriptParse ParseScriptLine(std::string_view text, int lineNumber);

const char* ScriptVerbName(ScriptVerb verb);
// The command as a script line would say it, e.g. `tap "PLAY"` or `swipe left up`.
std::string DescribeCommand(const ScriptCommand& command);
const char* ScriptSideName(ScriptSide side);
const char* ScriptDirectionName(ScriptDirection direction);

}  // namespace app
