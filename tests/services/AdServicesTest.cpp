// The ad services start with the scenes that carry them: the ad network is initialised with the
// configured application and preloads a rewarded ad and an interstitial, the video ads start with
// the configured game; without a network both loads fail, are logged with the network's message,
// and the game goes on.
#include <gtest/gtest.h>

#include "hub/HubFixture.h"
#include "platform/core/AssetLoad.h"
#include "platform/device/Ads.h"
#include "services/AdmobScript.h"
#include "services/MenuAdController.h"

namespace torvaline {

namespace {
constexpr const char* kRewardedFailed =
    "HandleRewardedAdFailedToLoad event received with message: no ad network on this device";
constexpr const char* kInterstitialFailed =
    "HandleInterstitialFailedToLoad event received with message: no ad network on this device";
}  // namespace

class AdServicesTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    platform::AdNetwork::ResetForTests();
    platform::VideoAds::ResetForTests();
  }
};

TEST_F(AdServicesTest, TheHubStartsBothServicesWithTheConfiguredIdentifiersAndLogsTheFailedLoads) {
  StoreRecord(0);
  EnterHub();
  const AdSettings& settings = *platform::Assets::Load<AdSettings>(AdSettings::kResourcePath);
  ASSERT_FALSE(settings.appId.empty());
  EXPECT_TRUE(AdmobScript::instance);
  EXPECT_TRUE(MenuAdController::instance);
  EXPECT_EQ(platform::AdNetwork::AppId(), settings.appId);
  EXPECT_EQ(AdmobScript::instance->rewardedAd->AdUnitId(), settings.rewardedAdUnitId);
  EXPECT_EQ(AdmobScript::instance->interstitial->AdUnitId(), settings.interstitialAdUnitId);
  EXPECT_EQ(platform::VideoAds::GameId(), settings.videoGameId);
  EXPECT_FALSE(platform::VideoAds::TestMode());
  EXPECT_EQ(platform::Log::CountCaptured(kRewardedFailed), 1);
  EXPECT_EQ(platform::Log::CountCaptured(kInterstitialFailed), 1);
  EXPECT_TRUE(CanTap("COMPETITION")) << "the game goes on\n" << Screen();
}

// Each scene that carries the services preloads afresh when it loads.
TEST_F(AdServicesTest, TheMapAndTheStadiumPreloadAgainWhenTheyLoad) {
  for (const char* scene : {"Map", "Stadium"}) {
    SCOPED_TRACE(scene);
    platform::Log::ClearCaptured();
    engine().LoadSceneNow(scene);
    engine().RunFrames(3);
    ASSERT_NE(engine().FindObject("AdServices"), nullptr);
    EXPECT_EQ(&AdmobScript::instance->gameObject(), engine().FindObject("AdServices"));
    EXPECT_EQ(platform::Log::CountCaptured(kRewardedFailed), 1);
    EXPECT_EQ(platform::Log::CountCaptured(kInterstitialFailed), 1);
  }
}

TEST_F(AdServicesTest, NoticesArrivingAfterTheServiceIsGoneAreDropped) {
  platform::GameObject* g = engine().CreateObject("AdServices");
  AdmobScript* ads = g->AddComponent<AdmobScript>();
  ads->settings = platform::Assets::Load<AdSettings>(AdSettings::kResourcePath);
  engine().RunFrames(1);  // started: both loads asked for, their notices due on a later frame
  ASSERT_TRUE(ads->rewardedAd);
  platform::Destroy(g);
  engine().RunFrames(3);
  EXPECT_EQ(platform::Log::CountCaptured("event received"), 0);
}

}  // namespace torvaline
