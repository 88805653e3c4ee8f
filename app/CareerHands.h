#pragma once
// The career player's hands at its pace: taps, moves, typing and waits on the running game, each
// kept as a script line (the last of them replay a failure), with the moment of the last press
// for the stuck watch. A tap goes through the same hands as a script's (app/PlayerHands.h), so it
// presses only what a person could.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/CareerPlayer.h"
#include "app/CareerView.h"
#include "app/HeadlessGame.h"
#include "app/PlayerHands.h"
#include "app/ScriptParser.h"

namespace app {

struct CarePaceTimes {
  double react = 0;  // from a row of moves showing to the first key
  double key = 0;    // from one key to the next
  double tap = 0;    // from a menu tap to the next look
  double read = 0;   // a talk's bubble, read before its NEXT
  static CarePaceTimes Of(CarePace pace);
};

class CareerHands {
 public:
  CareerHands(HeadlessGame& game, CarePace pace, int trace);

  const CarePaceTimes& pace() const { return pace_; }
  platform::Engine& engine() { return game_.engine(); }
  double Now() const { return game_.Elapsed(); }

  // Time passes (a `wait` line).
  void Pass(double seconds);
  // Presses the control and looks again after `after` seconds (the pace's tap time when negative).
  // False when the control refused a tap it was described as taking: then `refused()` says why.
  bool Tap(const platform::ScreenItem& control, double after = -1);
  bool TapIf(const CareerView& view, std::string_view label, double after = -1);
  // The gesture, then the rest of a key's time (a frame at the least).
  void Move(const ScriptCommand& move);
  // The workout's and the stage's rows while a hint names the move: the pace's reaction, each
  // move the hints name, then the next row watched for frame by frame while the move tiles stay.
  // False, doing nothing, when no hint shows.
  bool FollowHints();
  void Type(const std::string& text);
  // A press that is not a tap on a named control (the talk's NEXT), noted as a comment.
  void Pressed(const std::string& what);

  double SincePress() const { return Now() - lastPress_; }
  const std::string& refused() const { return refused_; }
  // The last actions, oldest first, as script lines (waits in a row summed).
  std::vector<std::string> Trail() const { return {trail_.begin(), trail_.end()}; }

 private:
  void Note(std::string line);
  bool MoveGameGoesOn();

  HeadlessGame& game_;
  CarePaceTimes pace_;
  int trace_;  // 1: every action on standard error; 2: every wait too
  std::deque<std::string> trail_;
  double pendingWait_ = 0, lastPress_ = 0;
  std::string refused_;
  HintReader hints_;
};

}  // namespace app
