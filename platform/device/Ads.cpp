/*
 * Records what was asked of the two ad services and answers each request with a failure notice.
 * Both Initialize functions write the shared AdState first and then pass their callback to Later,
 * as LoadAd does with its own notice. Later uses the engine's next frame, or calls straight away
 * when there is no engine, so callers must cope with a callback before the request returns.
 */
#include "platform/device/Ads.h"

#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

struct AdState {
  bool networkStarted = false;
  std::string appId;
  bool videoStarted = false;
  std::string gameId;
  bool testMode = false;
};
AdState& S() {
  static AdState s;
  return s;
}

// Runs `fn` on the next frame (dropped with `owner`); at once, logged, when no engine runs.
void Later(Object* owner, std::function<void()> fn) {
  if (Engine* e = Engine::TryGet()) {
    e->NextFrame(owner, std::move(fn));
    return;
  }
  Debug::LogWarning("ads: no engine running; notice delivered at once");
  fn();
}

}  // namespace

namespace AdNetwork {

void Initialize(const std::string& appId, std::function<void(const AdInitStatus&)> onDone) {
  if (appId.empty()) Debug::LogError("ad network: initialised without an application identifier");
  S().networkStarted = true;
  S().appId = appId;
  Debug::Log("ad network: initialise with application " + appId + ": " + kNoAdNetwork);
  // State is already set, so a callback that asks IsInitialized gets true. No owner is given, so
  // whatever onDone captures must still be valid a frame later.
  if (onDone) Later(nullptr, [onDone] { onDone(AdInitStatus{false, kNoAdNetwork}); });
}

bool IsInitialized() { return S().networkStarted; }
// A reference into the shared state: a later Initialize or reset changes the text behind it.
const std::string& AppId() { return S().appId; }

// Clears only this service's fields; the video service has its own reset.
void ResetForTests() {
  S().networkStarted = false;
  S().appId.clear();
}

}  // namespace AdNetwork

AdUnit::AdUnit(std::string adUnitId, std::string kind) : unitId_(std::move(adUnitId)), kind_(std::move(kind)) {
  if (unitId_.empty()) Debug::LogError("ad network: " + kind_ + " ad created without an ad-unit identifier");
}

void AdUnit::LoadAd(const AdRequest&) {
  if (destroyed_) {
    Debug::LogError("ad network: load asked of a destroyed " + kind_ + " ad (" + unitId_ + ")");
    return;
  }
  Debug::Log("ad network: load " + kind_ + " ad " + unitId_);
  // The ad is the owner because the callback holds a bare `this`: the notice has to be dropped if
  // the ad is deleted first.
  Later(this, [this] {
    // Destroy leaves the object in existence, so ownership alone would not stop a notice already
    // queued.
    if (destroyed_) return;
    OnAdFailedToLoad.Invoke(AdError{0, kNoAdNetwork});
  });
}

void AdUnit::Destroy() {
  destroyed_ = true;
  OnAdLoaded.RemoveAllListeners();
  OnAdFailedToLoad.RemoveAllListeners();
}

namespace VideoAds {

void Initialize(const std::string& gameId, bool testMode, std::function<void(const std::string&)> onFailed) {
  if (gameId.empty()) Debug::LogError("video ads: initialised without a game identifier");
  S().videoStarted = true;
  S().gameId = gameId;
  S().testMode = testMode;
  Debug::Log("video ads: initialise with game " + gameId + (testMode ? " (test mode)" : "") + ": " + kNoAdNetwork);
  if (onFailed) Later(nullptr, [onFailed] { onFailed(kNoAdNetwork); });
}

bool IsInitialized() { return S().videoStarted; }
bool IsReady() { return false; }
const std::string& GameId() { return S().gameId; }
bool TestMode() { return S().testMode; }

void ResetForTests() {
  S().videoStarted = false;
  S().gameId.clear();
  S().testMode = false;
}

}  // namespace VideoAds

}  // namespace platform
