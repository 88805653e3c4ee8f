#pragma once
// A small scene for the front ends until the game's own screens exist: a title, a counter with
// PLUS and RESET buttons, a "Sound" toggle, a "Volume" slider, a "Name" field, an INFO button that
// opens a dialog covering everything (OK closes it), and a label showing the last gesture heard by
// the tap and swipe recognisers on both screen halves. It keeps its values in the stored settings
// ("DemoCount", "DemoSound", "DemoVolume", "DemoName") and reads them back when it loads.
#include "platform/scene/Engine.h"

namespace app {

inline constexpr const char* kDemoSceneName = "Demo";

void RegisterDemoScene(platform::Engine& engine);

}  // namespace app
