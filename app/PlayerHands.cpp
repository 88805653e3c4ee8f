#include "app/PlayerHands.h"

#include "platform/core/Format.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenModel.h"

namespace app {

namespace {
platform::ScreenSide ToSide(ScriptSide s) {
  return s == ScriptSide::Left ? platform::ScreenSide::Left : platform::ScreenSide::Right;
}

platform::SwipeDirection ToDirection(ScriptDirection d) {
  switch (d) {
    case ScriptDirection::Up: return platform::SwipeDirection::Up;
    case ScriptDirection::Down: return platform::SwipeDirection::Down;
    case ScriptDirection::Left: return platform::SwipeDirection::Left;
    case ScriptDirection::Right: return platform::SwipeDirection::Right;
  }
  return platform::SwipeDirection::Up;
}
}  // namespace

std::string ScreenText(platform::Engine& engine) { return platform::ScreenModelToText(platform::DescribeScreen(engine)); }

HandResult PressLabel(platform::Engine& engine, std::string_view label) {
  HandResult r;
  r.ok = platform::TapLabel(engine, label, &r.why);
  return r;
}

HandResult PressAt(platform::Engine& engine, float x, float y) {
  if (platform::TapAt(engine, {x, y})) return {};
  return {false, "no control a person could press is at " + platform::Format::General(x) + "," +
                     platform::Format::General(y)};
}
// A finger on the screen always lands; whether any recogniser heard it shows on the screen.
HandResult SwipeHalf(platform::Engine& engine, ScriptSide side, ScriptDirection direction) {
  platform::SimulateSwipe(engine, ToSide(side), ToDirection(direction));
  return {};
}

HandResult TapHalf(platform::Engine& engine, ScriptSide side) {
  platform::SimulateTap(engine, ToSide(side));
  return {};
}
HandResult TypeIntoField(platform::Engine& engine, std::string_view text) {
  platform::Input& input = platform::Input::Of(engine);
  if (!input.FocusedField()) return {false, "no text field is focused (tap one first)"};
  input.TypeText(text);
  return {};
}

}  // namespace app
