#pragma once
// A build-up effect: when it starts, every active object of the scene tagged "untagged" is hidden;
// then one is shown again on each physics step at which more than `activeSpeed` seconds have
// summed up since the last reveal, until all are back.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class BuildingEffect : public platform::Component {
 public:
  static constexpr const char* kTag = "untagged";

  std::vector<platform::Handle<platform::GameObject>> gameObjects;  // found at start
  float activeSpeed = 0;  // seconds between two reveals
  float elapsed = 0;
  int kk = 0;  // the next to show

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace torvaline
