#pragma once
// The local wall clock: UTC now and the time-zone offset in force, both replaceable in tests.
// Moments are counted in 100-nanosecond ticks since 0001-01-01 00:00:00 (the calendar's tick).
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

constexpr int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// One reading of a wall clock: UTC now and the zone's offset at that moment.
struct WallTime {
  int64_t utcTicks = 0;
  int64_t offsetTicks = 0;
  int64_t LocalTicks() const { return utcTicks + offsetTicks; }
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t UtcNowTicks() const;
  // The local offset from UTC at the given UTC moment, in ticks. The system's answer is kept for
  // the last two whole seconds asked about (the offset is worked out per second): a frame asks
  // about now and about a due moment.
  virtual int64_t UtcOffsetTicks(int64_t utcTicks) const;
  int64_t LocalNowTicks() const { return Now().LocalTicks(); }
  WallTime Now() const {
    const int64_t u = UtcNowTicks();
    return {u, UtcOffsetTicks(u)};
  }

 private:
  struct KnownOffset {
    int64_t second = 0;
    int64_t offsetTicks = 0;
    bool known = false;
  };
  mutable KnownOffset known_[2];
  mutable int nextKnown_ = 0;
};

// A clock under the test's control: a fixed moment (optionally following another clock such as
// the engine's simulated time) and a fixed offset.
class ManualWallClock : public WallClock {
 public:
  ManualWallClock(int64_t utcTicks, int64_t offsetTicks) : utc_(utcTicks), offset_(offsetTicks) {}
  int64_t UtcNowTicks() const override { return utc_ + (follow_ ? static_cast<int64_t>(follow_() * kTicksPerSecond) : 0); }
  int64_t UtcOffsetTicks(int64_t) const override { return offset_; }
  void SetUtc(int64_t t) { utc_ = t; }
  void AddSeconds(double s) { utc_ += static_cast<int64_t>(s * kTicksPerSecond); }
  void SetOffset(int64_t o) { offset_ = o; }
  // Seconds to add to the fixed moment, read at every call (e.g. the engine's clock).
  void Follow(std::function<double()> seconds) { follow_ = std::move(seconds); }

 private:
  int64_t utc_;
  int64_t offset_;
  std::function<double()> follow_;
};

// Seconds since 1970-01-01 00:00:00 UTC that a wall clock can show: year 1 to year 9999.
constexpr int64_t kEarliestUnixSeconds = -62'135'596'800;
constexpr int64_t kLatestUnixSeconds = 253'402'300'799;
constexpr int64_t UnixSecondsToTicks(int64_t seconds) { return kUnixEpochTicks + seconds * kTicksPerSecond; }

// The clock of a simulated run: it starts at `startUtcTicks` in the local zone of that moment and
// then runs with `seconds` (the engine's clock), so the game's timers follow the simulation.
std::unique_ptr<ManualWallClock> SimulatedWallClock(int64_t startUtcTicks, std::function<double()> seconds);

}  // namespace platform
