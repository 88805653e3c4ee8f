// The free gift over a clock and time zone the test controls: the stored due moment, the
// notification, the draw, and collecting it through the main screen's head icon.
#include <algorithm>
#include <limits>

#include "platform/core/Json.h"
#include "hub/FreeGift.h"
#include "hub/FreeGiftScreen.h"
#include "hub/HeadIconItem.h"
#include "hub/HeadIcons.h"
#include "hub/MenuMain.h"
#include "platform/device/Notifications.h"
#include "platform/core/WallClock.h"
#include "progress/startup/HubLoadingFixture.h"

using platform::FromJsonText;
namespace Log = platform::Log;
using platform::ManualWallClock;
using platform::NotificationChannel;
using platform::NotificationImportance;
using platform::Notifications;
using platform::ScheduledNotification;
using platform::kTicksPerSecond;
using platform::kUnixEpochTicks;
namespace Random = platform::Random;

namespace torvaline {

namespace {

// Moments are whole ticks, so these constants can be added to kStart without rounding.
constexpr int64_t kMinute = 60 * kTicksPerSecond;
constexpr int64_t kHour = 60 * kMinute;
// 2026-03-01 10:00:00 UTC.
constexpr int64_t kStart = kUnixEpochTicks + 1'772'359'200LL * kTicksPerSecond;

// What "timeRemainingFreeGift" holds for a UTC moment: its ticks minus 2^63.
std::string StoredFor(int64_t utc) { return std::to_string(utc + std::numeric_limits<int64_t>::min()); }

// The wall clock moves only through Pass, while engine frames leave it alone. A test can therefore
// run many frames and still measure from kStart.
class FreeGiftTest : public HubLoadingFixture {
 protected:
  // The base creates the engine, so it must run first, and the clock must be in place before a hub
  // loads and arms the gift. The engine owns the clock; clock_ only borrows it. The two-hour
  // offset keeps local and UTC moments apart, so mixing them up fails a test.
  void SetUp() override {
    HubLoadingFixture::SetUp();
    auto clock = std::make_unique<ManualWallClock>(kStart, 2 * kHour);
    clock_ = clock.get();
    engine().SetWallClock(std::move(clock));
  }
  FreeGift& gift() { return *hub().freeGift; }
  const std::vector<ScheduledNotification>& Schedule() { return engine().System<Notifications>().Schedule(); }
  // Lets `seconds` pass on the wall clock, then runs one frame.
  void Pass(double seconds) {
    // The wall clock jumps in one go, then a single frame lets the gift compare its due moment
    // with the new time.
    clock_->AddSeconds(seconds);
    engine().Advance(1.0 / 60);
  }
  HeadIconItem* Slot(int i) { return MainScreen()->headIcons->HeadIconItems[static_cast<size_t>(i)].get(); }
  MenuMain* MainScreen() { return hub().menuMain->GetComponent<MenuMain>(); }

  ManualWallClock* clock_ = nullptr;
};

TEST_F(FreeGiftTest, TheFirstStartArmsTheGiftAt45MinutesWithOneNotification) {
  StoreRecord(0);
  LoadHub();
  // The setting holds the UTC moment, while the static field and the notification below hold local
  // time. Starting at 10:00 UTC, the stored moment is 10:45 and the local one is 12:45.
  EXPECT_EQ(prefs().GetString("timeRemainingFreeGift"), StoredFor(kStart + 45 * kMinute));
  // Subtracting 2^63 from a tick count between 0 and 2^63 always gives a negative number, hence
  // the leading minus.
  EXPECT_EQ(prefs().GetString("timeRemainingFreeGift").front(), '-');
  EXPECT_EQ(FreeGift::timeRemainingFreeGift, kStart + 2 * kHour + 45 * kMinute) << "the local due moment";
  ASSERT_EQ(Schedule().size(), 1u);
  const ScheduledNotification& n = Schedule()[0];
  EXPECT_EQ(n.channelId, "torvaline_id");
  EXPECT_EQ(n.notification.title, "FREE GIFT");
  EXPECT_EQ(n.notification.text, "COLLECT IN TORVALINE!");
  EXPECT_EQ(n.notification.smallIcon, "icon_small");
  EXPECT_EQ(n.notification.largeIcon, "icon_large");
  EXPECT_EQ(n.notification.fireTimeTicks, kStart + 2 * kHour + 45 * kMinute);
  const NotificationChannel* channel = engine().System<Notifications>().FindChannel("torvaline_id");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Default Channel");
  EXPECT_EQ(channel->description, "Generic notifications");
  EXPECT_EQ(channel->importance, NotificationImportance::High);

  // 44 min 59 s is still too early; one more second lands exactly on the due moment, which already
  // counts as due.
  Pass(45 * 60 - 1);
  EXPECT_FALSE(gift().freeGiftShow);
  EXPECT_EQ(Log::CountCaptured("notification: FREE GIFT | COLLECT IN TORVALINE!"), 0);
  Pass(1);
  EXPECT_TRUE(gift().freeGiftShow);
  EXPECT_EQ(Log::CountCaptured("notification: FREE GIFT | COLLECT IN TORVALINE!"), 1);
}

TEST_F(FreeGiftTest, AGiftThatCameDueWhileTheGameWasClosedIsDrawnOnTheFirstFrame) {
  StoreRecord(0);
  prefs().SetString("timeRemainingFreeGift", StoredFor(kStart - 5 * kMinute));
  // The scene is loaded directly and given a single frame, so the gift has to be drawn by the
  // hub's first update.
  engine().LoadSceneNow("Sziget");
  engine().Advance(1.0 / 60);
  EXPECT_TRUE(gift().freeGiftShow);
  EXPECT_TRUE(Schedule().empty()) << "a stored moment arms nothing new";
}

TEST_F(FreeGiftTest, AChangedTimeZoneMovesTheLocalClockNotTheGift) {
  StoreRecord(0);
  prefs().SetString("timeRemainingFreeGift", StoredFor(kStart + 30 * kMinute));
  clock_->SetOffset(5 * kHour);  // the device travelled while the game was closed
  LoadHub();
  // 10:00 UTC plus five hours plus 30 minutes: 15:30 local under the offset in force at loading.
  EXPECT_EQ(FreeGift::timeRemainingFreeGift, kStart + 5 * kHour + 30 * kMinute);
  // The local clock now falls back eight hours against the moment computed at loading. Comparing
  // the two local values would delay the gift by those eight hours; comparing UTC keeps it at 30
  // minutes.
  clock_->SetOffset(-3 * kHour);  // and again while it runs
  Pass(30 * 60 - 10);
  EXPECT_FALSE(gift().freeGiftShow);
  Pass(10);
  EXPECT_TRUE(gift().freeGiftShow);
}

TEST_F(FreeGiftTest, AStoredTextThatIsNoDueMomentArmsTheGiftAgain) {
  StoreRecord(0);
  LoadHub();
  EXPECT_EQ(FreeGift::FromStoredText(StoredFor(kStart)), kStart);
  // Each text breaks the format in its own way: no number, a positive number, -1 (which would
  // decode to 2^63 - 1, the largest tick count), one below the smallest int64, a leading space,
  // and an exponent.
  const char* bad[] = {"soon", "12345", "-1", "-9223372036854775809", " -8000000000000000000", "9e18"};
  // The count starts from what the log already holds and rises by one per text, so each bad text
  // must log exactly one error.
  int errors = Log::CountCaptured("not a due moment");
  for (const char* text : bad) {
    prefs().SetString("timeRemainingFreeGift", text);
    // LoadData is called without a scene load; as the clock still stands at kStart, every
    // re-arming gives the same 45-minute moment.
    gift().LoadData();
    EXPECT_EQ(prefs().GetString("timeRemainingFreeGift"), StoredFor(kStart + 45 * kMinute)) << text;
    EXPECT_EQ(Log::CountCaptured("not a due moment"), ++errors) << text;
  }
}

// Started in the last 45 minutes of year 9999, the gift is due at the calendar's last moment, stored
// so that it reads back, and comes then.
TEST_F(FreeGiftTest, AtTheEndOfYear9999TheGiftIsDueAtTheCalendarsLastMoment) {
  constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // --clock-start 253402298100: 9999-12-31 23:15:00 UTC, 45 minutes before the end.
  clock_->SetUtc(kUnixEpochTicks + 253'402'298'100LL * kTicksPerSecond);
  StoreRecord(0);
  LoadHub();
  EXPECT_EQ(FreeGift::FromStoredText(prefs().GetString("timeRemainingFreeGift")), kLastTick);
  EXPECT_FALSE(gift().freeGiftShow);
  Pass(45 * 60 - 60);
  EXPECT_FALSE(gift().freeGiftShow);
  Pass(60);
  EXPECT_TRUE(gift().freeGiftShow);
  EXPECT_EQ(Log::CountCaptured("not a due moment"), 0);
}

TEST_F(FreeGiftTest, DrawsAreCoinsFrom15To29OrDiamondsFrom1To3AndTheNextGiftComes40To119MinutesLater) {
  StoreRecord(0);
  EnterMainScreen();
  // The minima start above and the maxima below any expected value, so the first draw of each kind
  // replaces them.
  int coinsMin = 100, coinsMax = 0, diamondsMin = 100, diamondsMax = 0, kinds[2] = {0, 0};
  int minutesMin = 1000, minutesMax = 0;
  for (uint64_t seed = 1; seed <= 600; ++seed) {
    // A fixed seed per round makes the draw and the following delay repeatable, while 600
    // different seeds are enough to reach both ends of each range.
    Random::Seed(seed);
    gift().ShowFreeGift();
    ++kinds[gift().coinOrDiamond];
    if (gift().coinOrDiamond == 1) {
      diamondsMin = std::min(diamondsMin, gift().freeGiftDiamond);
      diamondsMax = std::max(diamondsMax, gift().freeGiftDiamond);
    } else {
      coinsMin = std::min(coinsMin, gift().freeGiftCoins);
      coinsMax = std::max(coinsMax, gift().freeGiftCoins);
    }
    MainScreen()->CreateFreeGiftScreen();
    FreeGiftScreen* screen = FreeGiftScreen::AnyOpen();
    ASSERT_NE(screen, nullptr);
    screen->Collect();
    // The wall clock never moves in this loop, so the delay of every round counts from kStart, not
    // from the round before.
    const int minutes = static_cast<int>((gift().DueUtcTicks() - kStart) / kMinute);
    minutesMin = std::min(minutesMin, minutes);
    minutesMax = std::max(minutesMax, minutes);
    engine().Advance(1.0 / 60);
  }
  EXPECT_EQ(coinsMin, 15);
  EXPECT_EQ(coinsMax, 29);
  EXPECT_EQ(diamondsMin, 1);
  EXPECT_EQ(diamondsMax, 3);
  // The kinds add up to 600, so both above 240 means neither has 360 or more: close to even, with
  // room for chance.
  EXPECT_GT(kinds[0], 240);
  EXPECT_GT(kinds[1], 240);
  EXPECT_EQ(minutesMin, 40);
  EXPECT_EQ(minutesMax, 119);
}

TEST_F(FreeGiftTest, TheGiftIsCollectedOnceThroughItsHeadIcon) {
  StoreRecord(0, 250, 3);
  EnterMainScreen();
  Pass(45 * 60);
  ASSERT_TRUE(gift().freeGiftShow);
  EXPECT_NE(Slot(0)->type, ItemType::FreeGift) << "the icon waits for the main screen to open again";
  hub().SetMenu("Main");
  engine().Advance(0.5);
  ASSERT_EQ(Slot(0)->type, ItemType::FreeGift);
  const bool diamonds = gift().coinOrDiamond != 0;
  const int amount = diamonds ? gift().freeGiftDiamond : gift().freeGiftCoins;
  EXPECT_EQ(Slot(0)->ImageHeadIcon->SpriteName(), diamonds ? "GFX/HUD/bar_diamond" : "GFX/HUD/bar_coin");
  Tap("HeadIcon1");
  Tap("Check For Free Gift!");
  ASSERT_NE(FreeGiftScreen::AnyOpen(), nullptr);
  EXPECT_TRUE(Shows("+" + std::to_string(amount))) << Screen();
  Slot(0)->ShowMenu();  // the text box once more: still one screen
  EXPECT_EQ(engine().FindComponents<FreeGiftScreen>().size(), 1u);
  EXPECT_FALSE(CanTap("WORKOUT")) << "the gift screen covers the main screen";
  // The prize pulses: up to 1.2 times its size in 0.5 s and back, again and again.
  platform::GameObject* prize = engine().FindObject("GiftIcon");
  ASSERT_NE(prize, nullptr);
  float smallest = 2, largest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    engine().RunFrames(1);
    smallest = std::min(smallest, prize->localScale.x);
    largest = std::max(largest, prize->localScale.x);
  }
  EXPECT_LT(smallest, 1.02f);
  EXPECT_GT(largest, 1.18f);

  Tap("COLLECT", 1.2);
  EXPECT_EQ(FreeGiftScreen::AnyOpen(), nullptr);
  SaveData stored;
  ASSERT_TRUE(FromJsonText(prefs().GetString("GameData"), stored));
  EXPECT_EQ(stored.Money, diamonds ? 250 : 250 + amount);
  EXPECT_EQ(stored.Diamond, diamonds ? 3 + amount : 3);
  EXPECT_TRUE(Shows(std::to_string(diamonds ? 3 + amount : 250 + amount))) << "the HUD counted to it";
  EXPECT_FALSE(gift().freeGiftShow);
  EXPECT_EQ(Schedule().size(), 2u) << "the next gift's notification";
  for (int i = 0; i < HeadIcons::kMaxIcons; ++i)
    if (Slot(i)->gameObject().ActiveSelf()) {
      EXPECT_NE(Slot(i)->type, ItemType::FreeGift) << "refreshed at once";
    }

  // A screen left open from before pays nothing once no gift waits.
  MainScreen()->CreateFreeGiftScreen();
  FreeGiftScreen::AnyOpen()->Collect();
  ASSERT_TRUE(FromJsonText(prefs().GetString("GameData"), stored));
  EXPECT_EQ(stored.Money + stored.Diamond, 250 + 3 + amount);
}

TEST_F(FreeGiftTest, CollectingWithoutALiveMainScreenStillPays) {
  StoreRecord(0, 100, 0);
  EnterMainScreen();
  gift().ShowFreeGift();
  MainScreen()->CreateFreeGiftScreen();
  FreeGiftScreen* screen = FreeGiftScreen::AnyOpen();
  const int amount = screen->freeGiftCoins;  // the screen is gone once collected
  hub().DestroyAllMenu();
  screen->Collect();
  engine().Advance(0.1);
  // Summing both currencies makes the check independent of which kind was drawn: 100 coins and no
  // diamonds at the start, plus the amount.
  EXPECT_EQ(save().saveData.Money + save().saveData.Diamond, 100 + amount);
}

}  // namespace

}  // namespace torvaline
