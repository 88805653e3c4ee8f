#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t WallClock::UtcNowTicks() const {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

int64_t WallClock::UtcOffsetTicks(int64_t utcTicks) const {
  const int64_t second = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
  for (int i = 0; i < 2; ++i)
    if (known_[i].known && known_[i].second == second) {
      nextKnown_ = 1 - i;  // the other one is the older
      return known_[i].offsetTicks;
    }
  std::time_t t = static_cast<std::time_t>(second);
  std::tm local{};
  localtime_r(&t, &local);
  const int64_t offset = static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
  known_[nextKnown_] = {second, offset, true};
  nextKnown_ = 1 - nextKnown_;
  return offset;
}

std::unique_ptr<ManualWallClock> SimulatedWallClock(int64_t startUtcTicks, std::function<double()> seconds) {
  const WallClock zone;
  // The offset is taken once, so a daylight-saving change during the run does not shift it.
  auto clock = std::make_unique<ManualWallClock>(startUtcTicks, zone.UtcOffsetTicks(startUtcTicks));
  clock->Follow(std::move(seconds));
  return clock;
}

}  // namespace platform
