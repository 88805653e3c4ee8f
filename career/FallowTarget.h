#pragma once
// Keeps its own object at a target's world position, every frame, while the target is set.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class FallowTarget : public platform::Component {
 public:
  platform::Handle<platform::GameObject> target;
  void Update() override;
};

}  // namespace torvaline
