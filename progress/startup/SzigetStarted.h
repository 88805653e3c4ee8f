#pragma once
// The run marker: made by the hub's loading screen when none exists and kept for the whole run.
// isStarted turns true when a hub loading of this run ends on its first-entry path, so every later
// hub loading of the run (a return from the world map) opens the main screen at once.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class SzigetStarted : public platform::Component {
 public:
  // Set when the component is created and never cleared.
  static inline platform::Handle<SzigetStarted> instance;
  bool isStarted = false;

  void Awake() override { instance = this; }

  // The marker's template: SzigetStarted with DontDestroyOnLoad on one root object.
  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
