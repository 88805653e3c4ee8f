#pragma once
// The transition-panel manager of the hub: full-screen animated covers that hide the scene while a
// workout is set up or closed. Panel kWorkoutPanel is the workout's; it takes every tap while it
// shows, so nothing under it can be pressed during a transition.
#include "platform/scene/Fwd.h"

namespace torvaline {

namespace AtmenetPanel {

constexpr int kWorkoutPanel = 4;
constexpr float kSwitchSeconds = 1;  // the scene is rearranged behind the panel
constexpr float kHideSeconds = 3;    // the panel goes
constexpr const char* kWorkoutTitle = "TRAINING";

// The manager (a TransitionPanel over its panels, each switched off) as a full-screen template.
platform::TemplateRef MakeTemplate();

}  // namespace AtmenetPanel

}  // namespace torvaline
