#pragma once
// The ad services' identifiers: the build's own configuration, one data asset at kResourcePath.
// The values in the repository are placeholders in the networks' forms; a release build replaces
// the asset with the publisher's account data. No code holds an identifier of its own.
//
//   {"appId": "ca-app-pub-...~...", "rewardedAdUnitId": "ca-app-pub-.../...",
//    "interstitialAdUnitId": "ca-app-pub-.../...", "videoGameId": "0000000", "videoTestMode": false}
#include <string>

namespace torvaline {

struct AdSettings {
  static constexpr const char* kResourcePath = "Config/AdSettings";

  std::string appId;                 // the ad network's application
  std::string rewardedAdUnitId;      // its rewarded ad unit
  std::string interstitialAdUnitId;  // its interstitial ad unit
  std::string videoGameId;           // the video-ad service's game (a decimal number as text)
  bool videoTestMode = false;

  template <class V>
  void Visit(V& v) {
    v("appId", appId);
    v("rewardedAdUnitId", rewardedAdUnitId);
    v("interstitialAdUnitId", interstitialAdUnitId);
    v("videoGameId", videoGameId);
    v("videoTestMode", videoTestMode);
  }
};

}  // namespace torvaline
