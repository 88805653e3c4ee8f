#include "app/ControlNumbers.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace app {

namespace {
constexpr int kDigits = 10;
constexpr int kMaxGroups = 9;

// How many numbers a scheme with `groups` two-digit groups gives: 1-9 and 0 without any, else
// the single digits after the groups' first digits and ten numbers per group.
int Capacity(int groups) { return groups == 0 ? kDigits : (kDigits - 1 - groups) + kDigits * groups; }
}  // namespace

std::vector<int> ControlNumbers::Sequence() const {
  std::vector<int> s;
  if (groups_ == 0) {
    for (int d = 1; d < kDigits; ++d) s.push_back(d);
    s.push_back(0);
    return s;
  }
  for (int d = groups_ + 1; d < kDigits; ++d) s.push_back(d);
  for (int n = kDigits; n < kDigits * (groups_ + 1); ++n) s.push_back(n);
  return s;
}

void ControlNumbers::Restart(int pressable) {
  held_.clear();
  freed_.clear();
  outgrown_ = false;
  groups_ = 0;
  while (groups_ < kMaxGroups && Capacity(groups_) < pressable + kHeadroom) ++groups_;
}

void ControlNumbers::Begin(const platform::Handle<platform::GameObject>& screen, int pressable, double now) {
  now_ = now;
  if (!started_ || !(screen == screen_) || outgrown_ || pressable > Capacity(groups_)) Restart(pressable);
  started_ = true;
  screen_ = screen;
  for (Held& h : held_) h.seen = false;
}

int ControlNumbers::NumberOf(const platform::Handle<platform::GameObject>& control, bool assign) {
  for (Held& h : held_)
    if (h.control == control) {
      h.seen = true;
      return h.number;
    }
  if (!assign || !control) return kNone;
  auto taken = [&](int n) {
    return std::any_of(held_.begin(), held_.end(), [n](const Held& h) { return h.number == n; });
  };
  const std::vector<int> sequence = Sequence();
  int pick = -1;
  for (int n : sequence)
    if (!taken(n) && !JustFreed(n, now_)) {
      pick = n;
      break;
    }
  if (pick < 0) {  // every free number left recently: the longest gone goes first
    double since = 0;
    for (const Freed& f : freed_)
      if (!taken(f.number) && (pick < 0 || f.at < since)) {
        pick = f.number;
        since = f.at;
      }
  }
  if (pick < 0) {
    outgrown_ = true;  // numbered again from the next look
    return kNone;
  }
  std::erase_if(freed_, [pick](const Freed& f) { return f.number == pick; });
  held_.push_back({control, pick, true});
  return pick;
}

void ControlNumbers::End(double now) {
  for (const Held& h : held_)
    if (!h.seen) freed_.push_back({h.number, now});
  std::erase_if(held_, [](const Held& h) { return !h.seen; });
  std::erase_if(freed_, [now](const Freed& f) { return now - f.at >= kFreedSeconds * 4; });
}

void ControlNumbers::Reset() {
  started_ = false;
  held_.clear();
  freed_.clear();
}

bool ControlNumbers::IsPrefix(int digits) const { return digits >= 1 && digits <= groups_; }

bool ControlNumbers::JustFreed(int number, double now) const {
  return std::any_of(freed_.begin(), freed_.end(),
                     [&](const Freed& f) { return f.number == number && now - f.at < kFreedSeconds; });
}

std::string ControlNumbers::TwoDigitRange() const {
  if (groups_ == 0) return "";
  return std::to_string(kDigits) + "-" + std::to_string(kDigits * (groups_ + 1) - 1);
}

}  // namespace app
