#pragma once
// The real game on a fresh data folder and the simulated clock, driven as a player drives it:
// through the screen description and taps. The scene benchmarks enter a place with it, then
// time its frames.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Engine.h"

namespace bench {

class GameRun {
 public:
  GameRun();  // a fresh data folder (removed at the end), every scene registered, seed 0
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  platform::Engine& engine() { return *engine_; }
  // Taps the control as a person does, then lets `settle` seconds pass; false when it cannot.
  bool Tap(const std::string& label, double settle = 0.5);
  bool CanTap(const std::string& label);
  // What went wrong on the way, for a benchmark that could not reach its place.
  const std::string& Failure() const { return failure_; }
  bool Fail(const std::string& why);

  // The hub on a fresh save: loaded, its loading screen walked through, on the main screen.
  bool EnterHubMainScreen();
  // The seed and the starting moment the career test plays with, on the simulated clock.
  void StartAsTheCareer();
  // The career script (tests/scripts/career.txt), whole or up to and with its line `last`.
  static std::string CareerScript(std::string_view last = {});

 private:
  std::filesystem::path dir_;
  std::unique_ptr<platform::Engine> engine_;
  std::string failure_;
};

}  // namespace bench
