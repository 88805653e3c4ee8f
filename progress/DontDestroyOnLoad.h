#pragma once
// Keeps its own object (its root, when it is not one) alive across scene loads. The run marker's
// template carries it; other scene objects may too.
#include "platform/Component.h"

class DontDestroyOnLoad : public platform::Component {
 public:
  void Awake() override;
};
