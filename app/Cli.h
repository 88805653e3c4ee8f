#pragma once
// The torvaline command line:
//   torvaline [--data-dir DIR] [--script FILE|-] [--seed N] [--clock-start SECONDS] [--headless] [--scene NAME]
//   torvaline prefs <list|get KEY|set KEY TEXT|set-int KEY N|set-float KEY X|delete KEY> [--data-dir DIR]
//   torvaline --help
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  enum class Mode { Play, Prefs, Help };
  Mode mode = Mode::Play;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> script;  // a file name, or "-" for standard input
  std::optional<uint64_t> seed;
  std::optional<int64_t> clockStart;  // the wall clock's first moment, seconds since 1970 (UTC)
  bool headless = false;
  std::optional<std::string> scene;  // the scene to start with instead of the game's first
  std::vector<std::string> prefsArgs;  // what follows "prefs", options removed
};

struct CommandLineResult {
  bool ok = false;
  CommandLine line;
  std::string error;  // why parsing failed, ready to print
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
CommandLineResult ParseCommandLine(int argc, char** argv);
const char* UsageText();
// What a command line the parser refused prints: one line naming the fault, e.g.
// "torvaline: unknown option '--frobnicate'; see torvaline --help".
std::string UsageErrorLine(const std::string& error);

// How a play run is driven, from the options and whether stdin/stdout are terminals.
enum class FrontEnd { Terminal, ScriptFile, ScriptStdin };
FrontEnd ChooseFrontEnd(const CommandLine& line, bool stdinIsTerminal, bool stdoutIsTerminal);

}  // namespace app
