/*
 * Converts system time and the local zone's offset into calendar ticks, and builds a manual clock
 * that advances with a supplied seconds function.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t WallClock::UtcNowTicks() const {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

int64_t WallClock::UtcOffsetTicks(int64_t utcTicks) const {
  std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is seconds east of UTC: 3600 becomes 36,000,000,000 ticks.
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::unique_ptr<ManualWallClock> SimulatedWallClock(int64_t startUtcTicks, std::function<double()> seconds) {
  const WallClock zone;
  // The offset is taken once, so a daylight-saving change during the run does not shift it.
  auto clock = std::make_unique<ManualWallClock>(startUtcTicks, zone.UtcOffsetTicks(startUtcTicks));
  clock->Follow(std::move(seconds));
  return clock;
}

}  // namespace platform
