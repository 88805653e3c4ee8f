#pragma once
// The hub's timed free gift: a few coins or diamonds due at a stored moment, 45 minutes after the
// first hub start and 40 to 119 minutes after each collection. A local notification is scheduled
// for the same moment each time the gift is armed. While no gift waits, every frame compares the
// clock with the due moment and draws the gift when it has come; the main screen's head icon then
// offers it (nothing is refreshed here).
//
// "timeRemainingFreeGift" holds the due moment as the decimal text of its UTC tick count since
// 0001-01-01 minus 2^63 (a negative number). A missing, empty or unreadable text arms the gift
// again at 45 minutes. The instant is what counts: a change of time zone moves the local clock,
// not the gift.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace torvaline {

class FreeGift : public platform::Component {
 public:
  static constexpr const char* kStoredKey = "timeRemainingFreeGift";
  static constexpr const char* kChannelId = "torvaline_id";
  static constexpr int kFirstGiftMinutes = 45;

  // The local due moment of the next gift, in local ticks; one per run.
  static inline int64_t timeRemainingFreeGift = 0;
  int64_t currentTime = 0;  // local ticks, every frame
  int64_t ts = 0;           // due moment minus currentTime, in ticks, while no gift waits
  bool freeGiftShow = false;
  int freeGiftCoins = 0;
  int freeGiftDiamond = 0;
  int coinOrDiamond = 0;  // 0 coins, 1 diamonds

  // Before the hub's first frame.
  void Start() override { LoadData(); }
  void Update() override;

  void LoadData();
  void CreateFreeGift(int minutes);
  void ShowFreeGift();
  void CreateNotification(const std::string& title, const std::string& message, int delay);
  void CreateNotificationChannel();

  // The due instant in UTC ticks.
  int64_t DueUtcTicks() const { return dueUtc_; }

  // The stored form of a UTC moment, and back (none for a text that is not such a moment).
  static std::string ToStoredText(int64_t utcTicks);
  static std::optional<int64_t> FromStoredText(const std::string& text);

 private:
  int64_t dueUtc_ = 0;
};

}  // namespace torvaline
