#pragma once
// A career run's options and its report: the milestones with their simulated time, level, coins
// and diamonds, the counts, the fault, and the figures taken from them (the first win, the
// largest step from one competition's play to the next's), printed as one line a milestone and a
// summary line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class CarePace { Human, Fast };
const char* CarePaceName(CarePace pace);  // "human", "fast"

struct CareerOptions {
  uint64_t seed = 1;
  CarePace pace = CarePace::Human;
  std::filesystem::path dataDir;  // created; the save is stored there
  double hoursLimit = 20;         // simulated hours of play before the run gives up
  bool stopAtFirstWin = false;
  int warmUpWorkouts = 0;  // workouts before anything else (a player who trains first)
  // The wall clock's first moment (UTC ticks): 2030-01-01 00:00:00 UTC.
  int64_t startUtcTicks = 640'290'528'000'000'000;
};

struct CareerMilestone {
  std::string what;  // "athlete created", "first workout", "first competition entered", "won Miami"
  double seconds = 0;  // simulated seconds since the game started
  int level = 0, coins = 0, diamonds = 0;
};

struct CareerReport {
  CareerOptions options;
  std::vector<CareerMilestone> milestones;
  int competitions = 0;  // on the map
  int won = 0;           // of them, won in some category
  int entries = 0, workouts = 0, purchases = 0, refills = 0;
  double seconds = 0;
  std::optional<std::string> fault;  // what went wrong, with the seed, the last actions and the screen

  bool Ok() const { return !fault; }
  bool Finished() const { return competitions > 0 && won == competitions; }
  // What the run set out to do: the first win with stopAtFirstWin, else every competition.
  bool Reached() const { return options.stopAtFirstWin ? FirstWin().has_value() : Finished(); }
  // Simulated seconds of the first milestone named `what`; none when it was not reached.
  std::optional<double> SecondsOf(const std::string& what) const;
  std::optional<double> FirstWin() const;
  // The largest ratio of one competition's play (from the win before it, or the start, to its
  // first win) to the play of the one before it; 0 with fewer than two wins.
  double WorstPlayRatio() const;
  // The milestone lines, then one summary line (and the fault).
  std::string Summary() const;
};

}  // namespace app
