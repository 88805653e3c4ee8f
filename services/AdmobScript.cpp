/*
 * Preloads the two ads and reports through the log how their loads went. Start initialises the
 * network first, then builds the ads, and every identifier is read through Settings(), which copes
 * with a missing asset. The load handlers only log, so a failed load is not tried again from here.
 * OnDestroy ends whichever ads exist.
 */
#include "services/AdmobScript.h"

#include "platform/core/Log.h"

namespace Debug = platform::Debug;

namespace torvaline {

// With no asset this logs an error and returns an empty AdSettings, static so that the reference
// outlives the call. Start leads here three times, so one missing asset logs three errors.
const AdSettings& AdmobScript::Settings() const {
  static const AdSettings none;
  if (!settings) Debug::LogError("AdmobScript: no ad settings; the ads have no identifiers");
  return settings ? *settings : none;
}

void AdmobScript::Awake() { instance = this; }

void AdmobScript::Start() {
  platform::AdNetwork::Initialize(Settings().appId);
  CreateAndLoadRewardedAd();
  RequestInterstitial();
}

void AdmobScript::OnDestroy() {
  // Neither ad may call back into a service that is gone.
  if (rewardedAd) rewardedAd->Destroy();
  if (interstitial) interstitial->Destroy();
}

void AdmobScript::CreateAndLoadRewardedAd() {
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = std::make_unique<platform::RewardedAd>(Settings().rewardedAdUnitId);
  // Both listeners are attached before LoadAd, so an outcome reported during that call is still
  // heard.
  rewardedAd->OnAdLoaded.AddListener(this, [this] { HandleRewardedAdLoaded(); });
  rewardedAd->OnAdFailedToLoad.AddListener(this, [this](const platform::AdError& e) { HandleRewardedAdFailedToLoad(e); });
  rewardedAd->LoadAd(platform::AdRequest{});
}

void AdmobScript::RequestInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial = std::make_unique<platform::InterstitialAd>(Settings().interstitialAdUnitId);
  interstitial->OnAdLoaded.AddListener(this, [this] { HandleInterstitialLoaded(); });
  interstitial->OnAdFailedToLoad.AddListener(this,
                                             [this](const platform::AdError& e) { HandleInterstitialFailedToLoad(e); });
  interstitial->LoadAd(platform::AdRequest{});
}

void AdmobScript::HandleRewardedAdLoaded() { Debug::Log("HandleRewardedAdLoaded event received"); }

void AdmobScript::HandleRewardedAdFailedToLoad(const platform::AdError& error) {
  Debug::Log("HandleRewardedAdFailedToLoad event received with message: " + error.message);
}

void AdmobScript::HandleInterstitialLoaded() { Debug::Log("HandleInterstitialLoaded event received"); }

void AdmobScript::HandleInterstitialFailedToLoad(const platform::AdError& error) {
  Debug::Log("HandleInterstitialFailedToLoad event received with message: " + error.message);
}

}  // namespace torvaline
