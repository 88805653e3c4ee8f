// torvaline_career_player: the career player over many seeds, outside the test suite.
//   torvaline_career_player [--seed N] [--seeds COUNT] [--pace human|fast] [--hours H]
//                           [--first-win] [--warm-up WORKOUTS] [--keep]
// Plays seeds N, N+1, ... N+COUNT-1 (with --warm-up, a player who trains that many workouts
// before anything else), each from a fresh data folder under the temp folder (kept
// with --keep, and always after a fault), printing each milestone as it is reached, each run's
// summary, and the figures over all runs. Exit 0 when every run finished (every competition won,
// or the first win with --first-win) without a fault, 1 otherwise, 2 for a bad command line.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CareerPlayer.h"

namespace {

int Usage(const std::string& why) {
  std::cerr << "torvaline_career_player: " << why
            << "\nusage: torvaline_career_player [--seed N] [--seeds COUNT] [--pace human|fast] [--hours H] "
               "[--first-win] [--warm-up WORKOUTS] [--keep]\n";
  return 2;
}

std::string Minutes(std::vector<double> seconds, size_t runs) {
  if (seconds.empty()) return "none";
  std::sort(seconds.begin(), seconds.end());
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "median %.1f, worst %.1f min (%zu of %zu runs)",
                seconds[(seconds.size() - 1) / 2] / 60, seconds.back() / 60, seconds.size(), runs);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  app::CareerOptions base;
  int seeds = 1;
  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (a == "--keep") keep = true;
      else if (a == "--first-win") base.stopAtFirstWin = true;
      else if (a == "--seed" && hasValue) base.seed = std::stoull(argv[++i]);
      else if (a == "--seeds" && hasValue) seeds = std::stoi(argv[++i]);
      else if (a == "--hours" && hasValue) base.hoursLimit = std::stod(argv[++i]);
      else if (a == "--warm-up" && hasValue) base.warmUpWorkouts = std::stoi(argv[++i]);
      else if (a == "--pace" && hasValue) {
        const std::string pace = argv[++i];
        if (pace == "human") base.pace = app::CarePace::Human;
        else if (pace == "fast") base.pace = app::CarePace::Fast;
        else return Usage("no pace named '" + pace + "'");
      } else return Usage("unknown option '" + a + "'");
    } catch (const std::exception&) {
      return Usage("'" + std::string(argv[i]) + "' is not a number");
    }
  }
  if (seeds < 1 || base.hoursLimit <= 0) return Usage("--seeds and --hours take a count above 0");

  std::vector<double> entered, won, last;
  int faults = 0, unfinished = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < seeds; ++k) {
    app::CareerOptions o = base;
    o.seed = base.seed + static_cast<uint64_t>(k);
    o.dataDir = std::filesystem::temp_directory_path() /
                ("torvaline-career-" + std::to_string(::getpid()) + "-" + std::to_string(o.seed));
    std::filesystem::remove_all(o.dataDir);
    std::cerr << "playing: --seed " << o.seed << " --pace " << app::CarePaceName(o.pace) << std::endl;
    const app::CareerReport r = app::PlayCareer(o);
    std::cout << r.Summary() << std::flush;
    if (auto s = r.SecondsOf("first competition entered")) entered.push_back(*s);
    if (auto s = r.FirstWin()) won.push_back(*s);
    if (r.Finished()) last.push_back(r.milestones.back().seconds);
    const bool finished = r.Reached();
    if (!r.Ok()) ++faults;
    else if (!finished) ++unfinished;
    if (!r.Ok() || keep) std::cout << "its data folder is kept: " << o.dataDir.string() << "\n";
    else std::filesystem::remove_all(o.dataDir);
  }
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const size_t runs = static_cast<size_t>(seeds);
  std::cout << "total: " << seeds << " runs at " << app::CarePaceName(base.pace) << " pace in "
            << static_cast<long>(real) << " s; first entry " << Minutes(entered, runs) << "; first win "
            << Minutes(won, runs) << "; every competition won " << Minutes(last, runs) << "; " << unfinished
            << " unfinished, " << faults << " with a fault\n";
  return faults == 0 && unfinished == 0 ? 0 : 1;
}
