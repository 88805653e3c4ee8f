#include "hub/FreeGift.h"

#include <charconv>

#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Notifications.h"
#include "platform/core/Random.h"
#include "platform/store/Settings.h"
#include "platform/core/WallClock.h"

namespace Debug = platform::Debug;
using platform::LocalNotification;
using platform::NotificationImportance;
using platform::Notifications;
using platform::WallClock;
using platform::kTicksPerSecond;
namespace Random = platform::Random;

namespace torvaline {

namespace {
// The 64-bit type also widens the minute counts multiplied by it, so those products don't overflow
// an int.
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
// The stored number's top two bits are 1 then 0; the low 62 bits hold the UTC ticks.
constexpr uint64_t kKindMask = 0xC000000000000000ull;
constexpr uint64_t kLocalKind = 0x8000000000000000ull;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
// 9999-12-31 23:59:59.9999999, the calendar's last tick.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
}  // namespace

std::string FreeGift::ToStoredText(int64_t utcTicks) {
  // Setting only the top bit equals subtracting 2^63 once the number is read as signed: 600000000
  // ticks, one minute, become -9223372036254775808.
  const uint64_t bits = kLocalKind | (static_cast<uint64_t>(utcTicks) & kTicksMask);
  return std::to_string(static_cast<int64_t>(bits));
}

std::optional<int64_t> FreeGift::FromStoredText(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one number; trailing characters or a value beyond 64 bits count as
  // unreadable.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  const uint64_t bits = static_cast<uint64_t>(value);
  // Rejects numbers with other top bits, so a plain positive tick count is not taken for a due
  // moment.
  if ((bits & kKindMask) != kLocalKind) return std::nullopt;
  const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  if (ticks > kMaxTicks) return std::nullopt;
  return ticks;
}

void FreeGift::LoadData() {
  const std::string text = engine().settings().GetString(kStoredKey);
  if (text.empty()) {
    CreateFreeGift(kFirstGiftMinutes);
    return;
  }
  std::optional<int64_t> due = FromStoredText(text);
  if (!due) {
    Debug::LogError("FreeGift: \"" + std::string(kStoredKey) + "\" holds '" + text +
                    "', not a due moment; the gift is armed again");
    CreateFreeGift(kFirstGiftMinutes);
    return;
  }
  dueUtc_ = *due;
  // The offset is asked for at the due moment, not for now, since the two can differ across a
  // clock change.
  timeRemainingFreeGift = dueUtc_ + engine().wallClock().UtcOffsetTicks(dueUtc_);
}

void FreeGift::CreateFreeGift(int minutes) {
  freeGiftShow = false;
  WallClock& clock = engine().wallClock();
  // At the calendar's end the gift is due at its last moment: a later one could not be stored.
  const int64_t now = clock.UtcNowTicks();
  const int64_t wait = minutes * kTicksPerMinute;
  const int64_t utcDue = now > kMaxTicks - wait ? kMaxTicks : now + wait;
  timeRemainingFreeGift = utcDue + clock.UtcOffsetTicks(utcDue);
  engine().settings().SetString(kStoredKey, ToStoredText(utcDue));
  CreateNotification("FREE GIFT", "COLLECT IN TORVALINE!", minutes);
  dueUtc_ = utcDue;
}

void FreeGift::CreateNotificationChannel() {
  engine().System<Notifications>().RegisterChannel(
      {kChannelId, "Default Channel", "Generic notifications", NotificationImportance::High});
}

void FreeGift::CreateNotification(const std::string& title, const std::string& message, int delay) {
  CreateNotificationChannel();
  LocalNotification n;
  n.title = title;
  n.text = message;
  // The delay is in minutes, and the fire time is local, unlike the stored moment.
  n.fireTimeTicks = engine().wallClock().LocalNowTicks() + delay * kTicksPerMinute;
  n.smallIcon = "icon_small";
  n.largeIcon = "icon_large";
  engine().System<Notifications>().Send(n, kChannelId);
}

void FreeGift::Update() {
  const platform::WallTime now = engine().wallNow();
  currentTime = now.LocalTicks();
  if (freeGiftShow) return;
  // Compared as instants, so a time-zone change while the hub runs moves nothing.
  timeRemainingFreeGift = dueUtc_ + engine().wallClock().UtcOffsetTicks(dueUtc_);
  ts = dueUtc_ - now.utcTicks;
  if (ts <= 0) ShowFreeGift();
}

void FreeGift::ShowFreeGift() {
  // The upper bound is exclusive: 0 or 1 here, then 1 to 3 diamonds or 15 to 29 coins.
  coinOrDiamond = Random::Range(0, 2);
  if (coinOrDiamond == 1) freeGiftDiamond = Random::Range(1, 4);
  else freeGiftCoins = Random::Range(15, 30);
  freeGiftShow = true;
  Debug::Log("FreeGift: a gift of " + std::to_string(coinOrDiamond == 1 ? freeGiftDiamond : freeGiftCoins) +
             (coinOrDiamond == 1 ? " diamonds" : " coins") + " waits");
}

}  // namespace torvaline
