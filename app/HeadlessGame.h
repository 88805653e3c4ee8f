#pragma once
// The real game on a data folder, headless on the simulated clock, as the players that drive it
// from outside the tests (the careless player, the career player) start it: the scenes
// registered, the first scene shown for one frame, and the wall clock following the simulated
// clock from a fixed first moment, so a seed replays. A quit and a new start on the same folder
// keep the wall clock going from where the last start left it.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/scene/Engine.h"

namespace app {

class HeadlessGame {
 public:
  // `startUtcTicks`: the wall clock's first moment (UTC ticks).
  HeadlessGame(std::filesystem::path dataDir, int64_t startUtcTicks);
  ~HeadlessGame();

  void Start();
  // Quits the game (its quit callbacks run); nothing when it is not running.
  void Stop();
  bool Running() const { return engine_ != nullptr; }
  platform::Engine& engine() { return *engine_; }
  // Simulated seconds over every start so far.
  double Elapsed() const;

  static constexpr float kFrame = 1.0f / 60.0f;

 private:
  std::filesystem::path dataDir_;
  int64_t startUtcTicks_;
  std::unique_ptr<platform::Engine> engine_;
  double elapsedBefore_ = 0;  // simulated seconds of the earlier starts
};

}  // namespace app
