#pragma once
// The roads of the game as the real binary plays them: `tests/scripts/NAME.txt` is a script, run
// headless on the simulated clock with a fixed seed on a prepared data folder; `NAME.out` next to
// it is what the script must print (its `pref`, `scene` and `screen` lines). A road test prepares
// the save (with `prefs set` or by writing settings), plays the road, then checks the stored
// settings it cares about.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunCommand.h"
#include "platform/core/Json.h"

inline std::filesystem::path RoadScriptPath(const std::string& name) {
  return std::filesystem::path(TORVALINE_TEST_DIR) / "scripts" / (name + ".txt");
}

inline std::string RoadExpectedOutput(const std::string& name) {
  return ReadWhole(std::filesystem::path(TORVALINE_TEST_DIR) / "scripts" / (name + ".out"));
}

// `prefs set KEY TEXT` on the data folder; true when it was stored.
inline bool StorePref(const std::filesystem::path& dataDir, const std::string& key, const std::string& text) {
  return RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs set " + ShellQuoted(key) + " " + ShellQuoted(text) +
                    " --data-dir " + ShellQuoted(dataDir.string()))
             .exitCode == 0;
}

// The stored text of KEY as `prefs get` prints it (without the final newline), or "" when unset.
inline std::string StoredPref(const std::filesystem::path& dataDir, const std::string& key) {
  std::string out = RunCommand(ShellQuoted(TORVALINE_BINARY) + " prefs get " + ShellQuoted(key) + " --data-dir " +
                               ShellQuoted(dataDir.string()))
                        .out;
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The stored text of KEY read as a record of type T; text that does not read fails the test.
template <class T>
T StoredRecord(const std::filesystem::path& dataDir, const std::string& key) {
  T stored;
  EXPECT_TRUE(platform::FromJsonText(StoredPref(dataDir, key), stored)) << key;
  return stored;
}

// Plays the road's script on the data folder with seed `seed`; `options` go on the command line
// as they are (e.g. "--clock-start 1767225600").
inline CommandResult PlayRoad(const std::string& name, const std::filesystem::path& dataDir, int seed = 1,
                              int timeoutSeconds = 120, const std::string& options = "") {
  return RunCommand(ShellQuoted(TORVALINE_BINARY) + " --script " + ShellQuoted(RoadScriptPath(name).string()) +
                        " --seed " + std::to_string(seed) + " --data-dir " + ShellQuoted(dataDir.string()) +
                        (options.empty() ? "" : " " + options),
                    "", timeoutSeconds);
}
