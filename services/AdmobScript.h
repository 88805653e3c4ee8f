#pragma once
// The ad network's service. When its scene starts it initialises the network with the
// application identifier and preloads one rewarded ad and one interstitial, logging the outcome
// of each load; nothing in the game shows an ad. A scene that carries it preloads afresh each
// time it loads. Notices that arrive after the service is gone are dropped.
//
// Scene data: an object of the scene with this component and `settings` (the AdSettings asset).
#include <memory>

#include "platform/device/Ads.h"
#include "platform/scene/Component.h"
#include "services/AdSettings.h"

namespace torvaline {

class AdmobScript : public platform::Component {
 public:
  static inline platform::Handle<AdmobScript> instance;

  std::unique_ptr<platform::InterstitialAd> interstitial;
  std::unique_ptr<platform::RewardedAd> rewardedAd;
  std::shared_ptr<const AdSettings> settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CreateAndLoadRewardedAd();
  void RequestInterstitial();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const platform::AdError& error);
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const platform::AdError& error);

 private:
  const AdSettings& Settings() const;
};

}  // namespace torvaline
