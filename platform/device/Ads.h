#pragma once
// The ad network and the video-ad service, as local stand-ins: this device has no ad network, so
// every initialisation and every load reports the failure kNoAdNetwork. Identifiers come from the
// caller (the game's settings); nothing here knows any.
//
// Notices (initialised, loaded, failed to load) are never called back from inside the request:
// they arrive on the main thread during a later frame (the engine's next-frame routines), and a
// notice whose ad has been destroyed (or deleted) is dropped.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {

inline constexpr const char* kNoAdNetwork = "no ad network on this device";

struct AdError {
  int code = 0;
  std::string message;
};

struct AdInitStatus {
  bool ready = false;
  std::string message;
};

struct AdRequest {};

namespace AdNetwork {
// Starts the network with the application identifier; `onDone` hears the outcome on a later frame.
void Initialize(const std::string& appId, std::function<void(const AdInitStatus&)> onDone = {});
bool IsInitialized();  // Initialize was called (the network itself is never ready here)
const std::string& AppId();
void ResetForTests();
}  // namespace AdNetwork

// One full-screen ad for an ad-unit identifier. Load it, and listen to its notices.
class AdUnit : public Object {
 public:
  explicit AdUnit(std::string adUnitId, std::string kind);
  const std::string& AdUnitId() const { return unitId_; }
  Event<> OnAdLoaded;
  Event<const AdError&> OnAdFailedToLoad;
  void LoadAd(const AdRequest& request = {});
  bool IsLoaded() const { return false; }
  // No notice reaches the listeners after this.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 private:
  std::string unitId_;
  std::string kind_;
  bool destroyed_ = false;
};

class InterstitialAd : public AdUnit {
 public:
  explicit InterstitialAd(std::string adUnitId) : AdUnit(std::move(adUnitId), "interstitial") {}
};

class RewardedAd : public AdUnit {
 public:
  explicit RewardedAd(std::string adUnitId) : AdUnit(std::move(adUnitId), "rewarded") {}
};

namespace VideoAds {
// Starts the video-ad service; `onFailed` hears kNoAdNetwork on a later frame.
void Initialize(const std::string& gameId, bool testMode, std::function<void(const std::string&)> onFailed = {});
bool IsInitialized();
bool IsReady();  // never, here
const std::string& GameId();
bool TestMode();
void ResetForTests();
}  // namespace VideoAds

}  // namespace platform
