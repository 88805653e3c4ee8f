#pragma once
// The video-ad service: when its scene starts it initialises the service with the game identifier
// and test mode off (both from the AdSettings asset). Nothing in the game shows a video ad.
#include <memory>

#include "platform/scene/Component.h"
#include "services/AdSettings.h"

namespace torvaline {

class MenuAdController : public platform::Component {
 public:
  static inline platform::Handle<MenuAdController> instance;

  std::shared_ptr<const AdSettings> settings;

  void Awake() override;
  void Start() override;
};

}  // namespace torvaline
