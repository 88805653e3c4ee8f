/*
 * Starts the video-ad service from the settings asset; without one, Start logs an error and
 * returns before the null pointer is read.
 */
#include "services/MenuAdController.h"

#include "platform/core/Log.h"
#include "platform/device/Ads.h"

namespace torvaline {

void MenuAdController::Awake() { instance = this; }

void MenuAdController::Start() {
  if (!settings) {
    platform::Debug::LogError("MenuAdController: no ad settings; the video-ad service is not started");
    return;
  }
  platform::VideoAds::Initialize(settings->videoGameId, settings->videoTestMode);
}

}  // namespace torvaline
