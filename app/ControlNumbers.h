#pragma once
// The numbers a player types to press a control. A control keeps its number for as long as it
// stays on the screen; a control that appears takes the lowest free number, never one freed in the
// last few seconds (so a key typed for a control that just left answers instead of pressing
// another); the numbers start again only when the screen (the top block) changes.
//
// The numbers are prefix-free, so each presses as soon as it is typed: 1-9 (then 0) while a screen
// has few controls; with more, two-digit numbers take the first digits away from the single ones
// (2-9 then 10-19; 3-9 then 10-29; ...). The scheme is chosen when the screen changes, with room
// for a couple of controls that come and go (a head icon's text box); a screen that outgrows it
// is numbered again from the start.
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Fwd.h"

namespace app {

class ControlNumbers {
 public:
  static constexpr int kNone = -1;
  // A freed number is not given again for this long.
  static constexpr double kFreedSeconds = 5;
  // Controls a screen may gain after it opens before it is numbered again.
  static constexpr int kHeadroom = 2;

  // Starts a look at the screen: `screen` is the top block's object (none for the bare screen),
  // `pressable` how many controls can be pressed on it now.
  void Begin(const platform::Handle<platform::GameObject>& screen, int pressable, double now);
  // The control's number, seen on the screen now: the one it has, else (when `assign`) the next
  // free one. kNone when it has none.
  int NumberOf(const platform::Handle<platform::GameObject>& control, bool assign);
  // Ends the look: the numbers of controls not seen since Begin are freed.
  void End(double now);
  // Forgets every number (a new scene).
  void Reset();
  // True when the last look found more controls than numbers: the next one numbers the screen
  // again, even a screen that shows the same.
  bool Outgrown() const { return outgrown_; }

  // True when `digits` starts longer numbers of the scheme (the 1 of 10-19): typing waits for the
  // next digit.
  bool IsPrefix(int digits) const;
  // True when `number` belonged to a control that left the screen within kFreedSeconds of `now`.
  bool JustFreed(int number, double now) const;
  // The two-digit numbers the scheme gives, for the wait's message: "10-19".
  std::string TwoDigitRange() const;

 private:
  struct Held {
    platform::Handle<platform::GameObject> control;
    int number = 0;
    bool seen = false;
  };
  struct Freed {
    int number = 0;
    double at = 0;
  };
  std::vector<int> Sequence() const;
  void Restart(int pressable);

  platform::Handle<platform::GameObject> screen_;
  bool started_ = false;
  bool outgrown_ = false;
  int groups_ = 0;  // first digits taken by two-digit numbers
  double now_ = 0;
  std::vector<Held> held_;
  std::vector<Freed> freed_;
};

}  // namespace app
