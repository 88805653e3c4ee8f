#pragma once
// The terminal's status line: what a player must hear (sounds, notifications, links and shares,
// the save's failures, what a key did), one message at a time. A message stays for its time; a
// less important one arriving meanwhile is added after it instead of replacing it. The game's
// debug log never comes here: the log tail (the `t` page) keeps its last lines instead. Every
// message is also kept, with the game's time it came at, for the messages page (`m`).
#include <deque>
#include <string>
#include <vector>

namespace app {

class TerminalStatus {
 public:
  // From the least to the most important: a player's own key always answers.
  enum class Importance { Sound, Notice, Warning, Player };
  static constexpr size_t kLogLines = 500;
  static constexpr size_t kHistory = 100;

  // `now` is the terminal's clock (how long it shows), `gameTime` the game's (what the page says).
  void Say(const std::string& text, Importance importance, double now, double gameTime = 0);
  // The message showing at `now` ("" once its time has passed).
  std::string Showing(double now) const;

  void Remember(const std::vector<std::string>& logLines);
  const std::deque<std::string>& LogLines() const { return log_; }
  // The last kHistory messages, oldest first, each after its game time ("  1:05  pressed MENU").
  std::vector<std::string> HistoryLines() const;

 private:
  std::string text_;
  Importance importance_ = Importance::Sound;
  double until_ = -1;
  std::deque<std::string> log_;
  struct Said {
    double gameTime = 0;
    std::string text;
  };
  std::deque<Said> history_;
};

}  // namespace app
