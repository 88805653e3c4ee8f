#include "app/CareerReport.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/core/Format.h"

namespace app {

namespace Format = platform::Format;

const char* CarePaceName(CarePace pace) { return pace == CarePace::Human ? "human" : "fast"; }

std::optional<double> CareerReport::SecondsOf(const std::string& what) const {
  for (const CareerMilestone& m : milestones)
    if (m.what == what) return m.seconds;
  return std::nullopt;
}

std::optional<double> CareerReport::FirstWin() const {
  for (const CareerMilestone& m : milestones)
    if (m.what.starts_with("won ")) return m.seconds;
  return std::nullopt;
}

double CareerReport::WorstPlayRatio() const {
  double worst = 0, before = 0, last = -1;
  for (const CareerMilestone& m : milestones) {
    if (!m.what.starts_with("won ")) continue;
    const double play = m.seconds - before;
    if (last > 0) worst = std::max(worst, play / last);
    last = play;
    before = m.seconds;
  }
  return worst;
}

std::string CareerReport::Summary() const {
  std::ostringstream s;
  auto clock = [](double seconds) {
    const long t = static_cast<long>(seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", t / 3600, t / 60 % 60, t % 60);
    return std::string(buffer);
  };
  for (const CareerMilestone& m : milestones)
    s << "seed " << options.seed << " " << clock(m.seconds) << " level " << m.level << ", " << m.coins << " coins, "
      << m.diamonds << " diamonds: " << m.what << '\n';
  s << "career: seed " << options.seed << ", " << CarePaceName(options.pace) << " pace, " << won << " of "
    << competitions << " competitions won in " << clock(seconds) << " (" << entries << " entries, " << workouts
    << " workouts, " << refills << " refills, " << purchases << " purchases; worst play ratio " << Format::F1(WorstPlayRatio())
    << ")" << (fault ? ": FAULT" : Reached() ? "" : ": unfinished") << '\n';
  if (fault) s << "FAULT: " << *fault;
  return s.str();
}

}  // namespace app
