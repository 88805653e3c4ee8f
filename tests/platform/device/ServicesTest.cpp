// The local stand-ins for the device's services: share sheet, local notifications, ad networks.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/device/Ads.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Notifications.h"
#include "platform/device/Share.h"
#include "platform/core/WallClock.h"
#include "tests/TempDir.h"

using platform::AdError;
using platform::kNoAdNetwork;
using platform::AdInitStatus;
namespace AdNetwork = platform::AdNetwork;
using platform::AdRequest;
using platform::Engine;
using platform::InterstitialAd;
using platform::LocalNotification;
namespace Log = platform::Log;
using platform::ManualWallClock;
using platform::NotificationImportance;
using platform::Notifications;
using platform::RewardedAd;
using platform::ScheduledNotification;
using platform::Share;
using platform::ShareRequest;
namespace VideoAds = platform::VideoAds;
using platform::kTicksPerSecond;

// Runs the share, notification and ad services with no real device behind them, and checks what
// they record, log and call back. Share requests, the share presenter, the captured log and both
// ad namespaces are reached through static or free calls rather than an object the test owns, so
// tests clear or reset them around use. Notifications belong to an Engine and fall due by its wall
// clock, which the test moves by hand. Ad results wait for an engine step after the request.
TEST(ServicesTest, ShareRecordsOneFileWithSubjectAndTextAndPresentsIt) {
  Share::ClearRequests();
  std::vector<std::string> shown;
  Share::SetPresenter([&](const ShareRequest& r) { shown.push_back(r.file.string()); });
  Log::ClearCaptured();
  TempDir dir("torvaline-share");
  const auto file = dir / "Shot.png";
  { std::ofstream(file) << "x"; }
  // The temporary stream above has already closed, so the file is on disk when Open runs and no
  // error gets logged.
  Share().AddFile(file).SetSubject("Subject line").SetText("LEVEL 12").Open();
  ASSERT_EQ(Share::Requests().size(), 1u);
  EXPECT_EQ(Share::Requests()[0].file, file);
  EXPECT_EQ(Share::Requests()[0].subject, "Subject line");
  EXPECT_EQ(Share::Requests()[0].text, "LEVEL 12");
  EXPECT_EQ(shown, std::vector<std::string>{file.string()});
  EXPECT_EQ(Log::CountCaptured("error"), 0);

  // One file per share; a missing file is reported but the request still stands.
  Share().AddFile(file).AddFile(file.parent_path() / "missing.png").Open();
  // The request list accumulates: the first share plus this one make 2.
  EXPECT_EQ(Share::Requests().size(), 2u);
  EXPECT_EQ(Log::CountCaptured("one file per share"), 1);
  EXPECT_EQ(Log::CountCaptured("does not exist"), 1);
  // The presenter refers to the local vector, so it is removed before that vector goes out of
  // scope; a later Open would otherwise write to a dead object.
  Share::SetPresenter(nullptr);
  Share::ClearRequests();
}

TEST(ServicesTest, NotificationsKeepTheirScheduleAndAnnounceWhenDue) {
  Engine engine;
  const int64_t start = 638'000'000'000'000'000;
  auto clock = std::make_unique<ManualWallClock>(start, 2 * 3600 * kTicksPerSecond);
  // The engine takes ownership of the clock on the next line; this raw pointer stays usable
  // because the engine keeps the clock until the test ends.
  ManualWallClock* c = clock.get();
  engine.SetWallClock(std::move(clock));
  auto& n = engine.System<Notifications>();
  std::vector<std::string> shown;
  n.SetPresenter([&](const ScheduledNotification& s) { shown.push_back(s.notification.title); });

  n.RegisterChannel({"game_id", "Default Channel", "Generic notifications", NotificationImportance::High});
  // Registering the same id again must leave one channel, not two.
  n.RegisterChannel({"game_id", "Default Channel", "Generic notifications", NotificationImportance::High});
  ASSERT_EQ(n.Channels().size(), 1u);
  const int64_t now = engine.wallClock().LocalNowTicks();
  const int64_t minute = 60 * kTicksPerSecond;
  // Sent in the reverse of their due order, 45 minutes before 10, so the order seen at delivery
  // cannot simply be the order of sending.
  LocalNotification later{"LATER", "second", now + 45 * minute, "icon_small", "icon_large"};
  LocalNotification soon{"SOON", "first", now + 10 * minute, "icon_small", "icon_large"};
  EXPECT_GT(n.Send(later, "game_id"), 0);
  EXPECT_GT(n.Send(soon, "game_id"), 0);
  Log::ClearCaptured();
  // A refused send returns -1 and adds nothing, so the schedule still holds two entries below.
  EXPECT_EQ(n.Send(soon, "no_channel"), -1);
  EXPECT_EQ(Log::CountCaptured("no channel 'no_channel'"), 1);
  ASSERT_EQ(n.Schedule().size(), 2u);
  EXPECT_EQ(n.Schedule()[0].notification.smallIcon, "icon_small");

  engine.RunFrames(3);
  EXPECT_TRUE(shown.empty());
  // Fifty minutes passes both the 10 and the 45 minute mark, so both fall due in a single jump.
  c->AddSeconds(50 * 60);
  Log::ClearCaptured();
  engine.RunFrames(3);
  EXPECT_EQ(shown, (std::vector<std::string>{"SOON", "LATER"})) << "in fire-time order, each once";
  EXPECT_EQ(Log::CountCaptured("notification: SOON | first"), 1);
  EXPECT_EQ(n.Schedule().size(), 2u) << "kept, marked delivered";
  EXPECT_TRUE(n.Pending().empty());

  n.Send(LocalNotification{"X", "y", now + 100 * minute, "", ""}, "game_id");
  n.CancelAll();
  // The clock stood at now + 50 minutes, so X was still pending when cancelled. This moves it to
  // now + 250, well past X's time of now + 100, so silence comes from the cancel and not from the
  // time.
  c->AddSeconds(200 * 60);
  engine.RunFrames(2);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(n.Schedule().empty());
}

TEST(ServicesTest, AdLoadsFailOnALaterFrameWithTheNoNetworkMessage) {
  Engine engine;
  AdNetwork::ResetForTests();
  std::vector<std::string> heard;
  AdNetwork::Initialize("app-id-from-settings", [&](const AdInitStatus& s) {
    heard.push_back("init:" + std::string(s.ready ? "ready" : s.message));
  });
  // Being initialized only means the call was made: it holds even though the status delivered
  // later is not ready.
  EXPECT_TRUE(AdNetwork::IsInitialized());
  EXPECT_EQ(AdNetwork::AppId(), "app-id-from-settings");

  auto rewarded = std::make_unique<RewardedAd>("rewarded-unit");
  auto interstitial = std::make_unique<InterstitialAd>("interstitial-unit");
  // Listens for success too, so that an unexpected load would show up as an extra entry in the
  // list.
  rewarded->OnAdLoaded.AddListener([&] { heard.push_back("rewarded loaded"); });
  rewarded->OnAdFailedToLoad.AddListener([&](const AdError& e) { heard.push_back("rewarded failed:" + e.message); });
  interstitial->OnAdFailedToLoad.AddListener([&](const AdError& e) { heard.push_back("interstitial failed:" + e.message); });
  rewarded->LoadAd(AdRequest{});
  interstitial->LoadAd();
  EXPECT_TRUE(heard.empty()) << "never from inside the request";

  // One step delivers all three notices, in the order the calls were made.
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"init:no ad network on this device",
                                             "rewarded failed:no ad network on this device",
                                             "interstitial failed:no ad network on this device"}));
  EXPECT_FALSE(rewarded->IsLoaded());
  engine.RunFrames(3);
  EXPECT_EQ(heard.size(), 3u) << "each notice once";

  // A destroyed or deleted ad hears nothing.
  heard.clear();
  // Both loads are still waiting when their ads go away, one through Destroy with the object still
  // alive, the other through deletion.
  interstitial->LoadAd();
  interstitial->Destroy();
  rewarded->LoadAd();
  rewarded.reset();
  engine.RunFrames(2);
  EXPECT_TRUE(heard.empty());

  VideoAds::ResetForTests();
  std::string videoError;
  VideoAds::Initialize("1234567", false, [&](const std::string& e) { videoError = e; });
  EXPECT_TRUE(VideoAds::IsInitialized());
  EXPECT_EQ(VideoAds::GameId(), "1234567");
  EXPECT_FALSE(VideoAds::TestMode());
  EXPECT_FALSE(VideoAds::IsReady());
  // The error callback is deferred as well: the string stays empty until the next step.
  EXPECT_EQ(videoError, "");
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(videoError, kNoAdNetwork);
}
