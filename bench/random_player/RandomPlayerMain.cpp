// torvaline_random_player: the careless player for as long as asked, outside the test suite.
//   torvaline_random_player [--seed N] [--seeds COUNT] [--actions N] [--save fresh|athlete|rich|all]
//                           [--restart-chance P] [--keep] [--verbose]
// Plays seeds N, N+1, ... N+COUNT-1 from each save asked for (all three by default), each run in
// a fresh data folder under the temp folder (kept with --keep, and always after a fault), and
// prints each run's summary and the totals. Exit 0 when no run found a fault, 1 otherwise, 2 for
// a bad command line. A crash or sanitizer report follows the "playing" line naming its run.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/RandomPlayer.h"

namespace {

int Usage(const std::string& why) {
  std::cerr << "torvaline_random_player: " << why
            << "\nusage: torvaline_random_player [--seed N] [--seeds COUNT] [--actions N] "
               "[--save fresh|athlete|rich|all] [--restart-chance P] [--keep] [--verbose]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t firstSeed = 1;
  int seeds = 1, actions = 5000;
  double restartChance = app::RandomPlayOptions{}.restartChance;
  bool keep = false, verbose = false;
  std::vector<app::PreparedSave> saves(std::begin(app::kPreparedSaves), std::end(app::kPreparedSaves));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (a == "--keep") keep = true;
      else if (a == "--verbose") verbose = true;
      else if (a == "--seed" && hasValue) firstSeed = std::stoull(argv[++i]);
      else if (a == "--seeds" && hasValue) seeds = std::stoi(argv[++i]);
      else if (a == "--actions" && hasValue) actions = std::stoi(argv[++i]);
      else if (a == "--restart-chance" && hasValue) restartChance = std::stod(argv[++i]);
      else if (a == "--save" && hasValue) {
        const std::string name = argv[++i];
        if (name == "all") continue;
        auto save = app::PreparedSaveNamed(name);
        if (!save) return Usage("no save named '" + name + "'");
        saves = {*save};
      } else return Usage("unknown option '" + a + "'");
    } catch (const std::exception&) {
      return Usage("'" + std::string(argv[i]) + "' is not a number");
    }
  }
  if (seeds < 1 || actions < 1) return Usage("--seeds and --actions take a count of at least 1");

  long total = 0, runs = 0, faults = 0, restarts = 0;
  double simulated = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < seeds; ++k) {
    for (app::PreparedSave save : saves) {
      app::RandomPlayOptions o;
      o.seed = firstSeed + static_cast<uint64_t>(k);
      o.actions = actions;
      o.save = save;
      o.restartChance = restartChance;
      o.dataDir = std::filesystem::temp_directory_path() /
                  ("torvaline-random-" + std::to_string(::getpid()) + "-" + std::to_string(o.seed) + "-" +
                   app::PreparedSaveName(save));
      std::filesystem::remove_all(o.dataDir);
      std::cerr << "playing: --seed " << o.seed << " --save " << app::PreparedSaveName(save) << " --actions "
                << actions << std::endl;
      const app::RandomPlayReport r = app::PlayRandomly(o);
      std::cout << r.Summary();
      if (verbose)
        for (const auto& [label, n] : r.pressesPerLabel) std::cout << "  pressed " << n << "x " << label << '\n';
      std::cout << std::flush;
      ++runs;
      total += r.actions;
      restarts += r.restarts;
      simulated += r.simulatedSeconds;
      if (!r.Ok()) {
        ++faults;
        std::cout << "its data folder is kept: " << o.dataDir.string() << "\n";
      } else if (!keep) {
        std::filesystem::remove_all(o.dataDir);
      }
    }
  }
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "total: " << runs << " runs, " << total << " actions, " << restarts << " restarts, "
            << static_cast<long>(simulated) << " s simulated in " << static_cast<long>(real) << " s, " << faults
            << " with a fault\n";
  return faults == 0 ? 0 : 1;
}
