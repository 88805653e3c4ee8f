#include "app/Cli.h"

#include <charconv>

#include <string_view>

#include "platform/core/Format.h"
#include "platform/core/WallClock.h"

namespace app {

namespace {

// "--name VALUE" or "--name=VALUE". Returns false when `arg` is not this option; sets `error`
// when it is but the value is missing.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string_view name, std::string& value,
               std::string& error) {
  std::string_view arg = args[i];
  if (arg == name) {
    // The result is true even though no value was read, because the argument was recognised.
    // Callers therefore have to look at `error` before they use `value`.
    if (i + 1 >= args.size()) {
      error = std::string(name) + " needs a value";
      return true;
    }
    // Moves the caller's index onto the value, so the caller's loop continues after it. The value
    // is taken as it stands: in `--script --headless` the script is named "--headless".
    value = args[++i];
    return true;
  }
  // The '=' has to follow the name directly. "--seed=5" gives "5" and "--seed=" gives an empty
  // value, while "--seeds" is not this option and ends up as an unknown argument.
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
    value = std::string(arg.substr(name.size() + 1));
    return true;
  }
  return false;
}

}  // namespace

const char* UsageText() {
  return "usage: torvaline [--data-dir DIR] [--script FILE|-] [--seed N] [--clock-start SECONDS] [--headless]\n"
         "                 [--scene NAME]\n"
         "       torvaline prefs <list|get KEY|set KEY TEXT|set-int KEY N|set-float KEY X|delete KEY> [--data-dir DIR]\n"
         "       torvaline --help\n"
         "\n"
         "With a terminal on stdin and stdout the game plays in the terminal in real time.\n"
         "With --script FILE, --script - or a non-terminal stdin it runs the script headless\n"
         "on the simulated clock (see the README).\n"
         "  --data-dir DIR  where the save and the log live (default: TORVALINE_DATA_DIR,\n"
         "                  then the XDG data home)\n"
         "  --script FILE   run the script in FILE headless (- reads it from stdin)\n"
         "  --seed N        seed of the game's random generator (scripts use 0 without it)\n"
         "  --clock-start SECONDS  the game's wall clock starts at this moment, in seconds since\n"
         "                  1970-01-01 00:00:00 UTC, and then follows the game's clock\n"
         "                  (default: the real moment; the terminal then keeps real time)\n"
         "  --headless      never start the terminal front end; read the script from stdin\n"
         "  --scene NAME    start with this scene instead of the game's first (\"Demo\": the demo)\n"
         "  --help, -h      this text\n"
         "  prefs ...       inspect or edit the save without playing (exit 0 done, 1 no such key\n"
         "                  or no save, 2 usage, 3 the save could not be used or written)\n"
         "The game's content is found through TORVALINE_ASSET_DIR, else beside the install prefix\n"
         "(<prefix>/share/torvaline/assets); without it the game does not start (exit 2).\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult r;
  CommandLine& c = r.line;
  bool prefs = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (TakeValue(args, i, "--data-dir", value, r.error)) {
      if (!r.error.empty()) return r;
      if (value.empty()) {
        r.error = "--data-dir needs a directory";
        return r;
      }
      c.dataDir = value;
      continue;
    }
    if (prefs) {
      // Everything else after "prefs" belongs to it, even words that look like options.
      c.prefsArgs.push_back(arg);
      continue;
    }
    if (TakeValue(args, i, "--script", value, r.error)) {
      if (!r.error.empty()) return r;
      if (value.empty()) {
        r.error = "--script needs a file name or -";
        return r;
      }
      c.script = value;
    } else if (TakeValue(args, i, "--seed", value, r.error)) {
      if (!r.error.empty()) return r;
      uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size()) {
        r.error = "--seed needs a whole number, not '" + value + "'";
        return r;
      }
      c.seed = seed;
    } else if (TakeValue(args, i, "--clock-start", value, r.error)) {
      if (!r.error.empty()) return r;
      int64_t seconds = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      if (ec != std::errc() || end != value.data() + value.size() || seconds < platform::kEarliestUnixSeconds ||
          seconds > platform::kLatestUnixSeconds) {
        r.error = "--clock-start needs seconds since 1970-01-01 UTC (years 1 to 9999), not '" + value + "'";
        return r;
      }
      c.clockStart = seconds;
    } else if (TakeValue(args, i, "--scene", value, r.error)) {
      if (!r.error.empty()) return r;
      if (value.empty()) {
        r.error = "--scene needs a scene name";
        return r;
      }
      c.scene = value;
    } else if (arg == "--headless") {
      c.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      c.mode = CommandLine::Mode::Help;
    } else if (arg == "prefs") {
      if (c.script || c.seed || c.clockStart || c.headless || c.scene || c.mode != CommandLine::Mode::Play) {
        r.error = "prefs takes no option but --data-dir";
        return r;
      }
      prefs = true;
      c.mode = CommandLine::Mode::Prefs;
    } else {
      r.error = std::string(arg.starts_with("-") ? "unknown option '" : "unknown argument '") + arg + "'";
      return r;
    }
  }
  if (prefs && c.prefsArgs.empty()) {
    r.error = "prefs needs a command: list, get KEY, set KEY TEXT, set-int KEY N, set-float KEY X or delete KEY";
    return r;
  }
  r.ok = true;
  return r;
}

std::string UsageErrorLine(const std::string& error) {
  return "torvaline: " + platform::Format::ControlsEscaped(error) + "; see torvaline --help";
}

CommandLineResult ParseCommandLine(int argc, char** argv) {
  std::vector<std::string> args;
  // Starts at 1 because argv[0] is the program's name, not an argument.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseCommandLine(args);
}

// A script option outranks everything else: `--headless --script run.txt` still reads the file.
// Without one, the terminal is chosen only when both stdin and stdout are terminals.
FrontEnd ChooseFrontEnd(const CommandLine& line, bool stdinIsTerminal, bool stdoutIsTerminal) {
  if (line.script) return *line.script == "-" ? FrontEnd::ScriptStdin : FrontEnd::ScriptFile;
  if (line.headless || !stdinIsTerminal || !stdoutIsTerminal) return FrontEnd::ScriptStdin;
  return FrontEnd::Terminal;
}

}  // namespace app
