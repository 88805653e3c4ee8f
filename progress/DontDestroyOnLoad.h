#pragma once
// Keeps its own object (its root, when it is not one) alive across scene loads. The run marker's
// template carries it; other scene objects may too.
#include "platform/scene/Component.h"

namespace torvaline {

class DontDestroyOnLoad : public platform::Component {
 public:
  void Awake() override;
};

}  // namespace torvaline
