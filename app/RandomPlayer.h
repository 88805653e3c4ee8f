#pragma once
// The careless player: plays the real game on the simulated clock with a fixed seed, doing only
// what a person could do through the screen description: press a visible, interactable,
// uncovered control, tap anywhere, swipe or tap either half, follow the move hint when one shows,
// type (hostile texts included) into a focused field, wait, go back, and now and then quit and
// start the game again on the same data folder. After every action a FaultWatch looks for faults;
// a screen with nothing to press and no move asked for, for longer than kStuckSeconds, is a scene
// the player cannot leave. The first fault ends the run with the seed and the last actions, so
// it replays: the same options give the same actions.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/PreparedSaves.h"

namespace app {

struct RandomPlayOptions {
  uint64_t seed = 1;
  int actions = 1000;
  PreparedSave save = PreparedSave::Fresh;
  std::filesystem::path dataDir;  // the run's data folder (created; the save is stored there)
  // The wall clock's first moment (UTC ticks); it then follows the simulated clock.
  int64_t startUtcTicks = kDefaultStartTicks;
  // Chance per action that the game is quit and started again on the same data folder.
  double restartChance = 0.003;

  // 2030-01-01 00:00:00 UTC, a Tuesday morning.
  static constexpr int64_t kDefaultStartTicks = 640'290'528'000'000'000;
};

struct RandomPlayFault {
  int action = 0;           // 1-based index of the action after which it showed
  std::string scene;
  std::string what;
  std::vector<std::string> lastActions;  // oldest first, as script lines (restarts as comments)
  std::string screen;                    // the screen description when it showed
};

struct RandomPlayReport {
  RandomPlayOptions options;
  int actions = 0;
  int restarts = 0;
  double simulatedSeconds = 0;
  std::map<std::string, int> actionsPerScene;
  std::map<std::string, int> pressesPerLabel;  // every control label the player pressed
  std::optional<RandomPlayFault> fault;

  bool Ok() const { return !fault; }
  // One paragraph: the options (the replay line), the figures, and the fault with its trail.
  std::string Summary() const;
};

// Seconds of simulated time with nothing to press and no move asked for that count as stuck.
constexpr double kStuckSeconds = 240;

RandomPlayReport PlayRandomly(const RandomPlayOptions& options);

}  // namespace app
