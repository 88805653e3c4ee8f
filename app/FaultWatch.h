#pragma once
// Watches a running game for the faults a careless player, a killed process or hostile data must
// never cause: an error log line that means a fault, a stored record or inventory that does not
// parse, coins or diamonds below zero (stored or in play). Soak runs (the random player) check
// after every action.
//
// Which error lines are faults: every "error: " line is, but for the few listed in
// kExpectedErrors, each of which the game's design logs on purpose and recovers from.
// Keep that list short and say why each line is there; a line that starts to show in play and is
// not a fault of the game goes there with its reason, never by widening a pattern.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/LogTail.h"
#include "platform/scene/Engine.h"

namespace app {

struct ExpectedError {
  std::string_view start;  // the line, after "error: ", starts with this
  std::string end;         // and ends with this
  std::string_view why;    // why it is not a fault of the game
};
extern const std::vector<ExpectedError> kExpectedErrors;

// True for a log line that reports a fault of the game.
bool IsFaultLine(std::string_view line);

// What is wrong with the stored data: "" when the record (if any) parses with coins and diamonds
// at zero or more, every inventory is a JSON object and the free gift's moment (if any) reads.
std::string StoredDataFault(platform::Settings& settings);

class FaultWatch {
 public:
  // Watches the log from now on (platform::Log capture must be on; the watch drains it).
  FaultWatch();
  // The first fault seen since the last call, or none. Reads the new log lines, the stored data of
  // `engine` and the record in play.
  std::optional<std::string> Check(platform::Engine& engine);

 private:
  LogTail log_;
};

}  // namespace app
