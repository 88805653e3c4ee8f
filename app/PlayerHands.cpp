#include "app/PlayerHands.h"

#include <vector>

#include "platform/core/Format.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/ScreenModel.h"
#include "training/SpinObj.h"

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
  // Reached only by a value outside the four named directions, since each of those returns above.
  return platform::SwipeDirection::Up;
}
}  // namespace

std::optional<ScriptCommand> HintReader::HintedMove(platform::Engine& engine) {
  struct Hint {
    std::string_view gesture;
    ScriptVerb verb;
    ScriptDirection direction;
  };
  constexpr Hint kHints[] = {{"TAP", ScriptVerb::Touch, ScriptDirection::Up},
                             {"SWIPE UP", ScriptVerb::Swipe, ScriptDirection::Up},
                             {"SWIPE DOWN", ScriptVerb::Swipe, ScriptDirection::Down},
                             {"SWIPE LEFT", ScriptVerb::Swipe, ScriptDirection::Left},
                             {"SWIPE RIGHT", ScriptVerb::Swipe, ScriptDirection::Right}};
  // Only the texts of active objects can show; this is read every frame, so it skips the whole
  // screen description and looks the texts up again only when the tree has changed.
  if (engine.TreeVersion() != version_ || &engine != engine_) {
    texts_.clear();
    for (platform::Text* t : engine.FindComponents<platform::Text>(false)) texts_.emplace_back(t);
    version_ = engine.TreeVersion();
    engine_ = &engine;
  }
  for (const platform::Handle<platform::Text>& h : texts_) {
    const platform::Text* shown = h.get();
    if (!shown || !shown->gameObject().ActiveInHierarchy()) continue;
    const std::string_view text = shown->text;
    for (ScriptSide side : {ScriptSide::Left, ScriptSide::Right}) {
      const std::string_view prefix = side == ScriptSide::Left ? "LEFT: " : "RIGHT: ";
      if (text.substr(0, prefix.size()) != prefix) continue;
      for (const Hint& h : kHints) {
        if (text.substr(prefix.size()) != h.gesture) continue;
        ScriptCommand c;
        c.verb = h.verb;
        c.side = side;
        c.direction = h.direction;
        return c;
      }
    }
  }
  return std::nullopt;
}

HandResult PressTalkNext(platform::Engine& engine, bool& talking) {
  constexpr std::string_view kTalkBack = "TalkDarkBackground";
  // Has to stay alive through the loop, because `items` holds pointers and not copies.
  const platform::ScreenModel screen = platform::DescribeScreen(engine);
  const std::vector<const platform::ScreenItem*> items = screen.Items();
  talking = false;
  for (const platform::ScreenItem* item : items) {
    // `talking` doubles as the state of the scan. Until the visible back is found, items are only
    // tested for being it; a NEXT listed earlier is passed over, which is why the order of the
    // items matters here.
    if (!talking) {
      talking = item->visible && item->name == kTalkBack;
      continue;
    }
    // Only a NEXT drawn over the talk's back is the bubble's; the screen under it has its own.
    if (item->label == "NEXT" && item->pressable) return PressAt(engine, item->center.x, item->center.y);
  }
  // `talking` tells the two failures apart: true means the back was found but no pressable NEXT
  // came after it, so trying again later can work.
  return {false, talking ? "the talk's NEXT cannot be pressed yet" : "no talk is on the screen"};
}

std::string ScreenText(platform::Engine& engine) { return platform::ScreenModelToText(platform::DescribeScreen(engine)); }

HandResult PressLabel(platform::Engine& engine, std::string_view label) {
  HandResult r;
  // TapLabel fills in the reason itself, unlike TapAt, for which PressAt has to word its own.
  r.ok = platform::TapLabel(engine, label, &r.why);
  return r;
}

HandResult PressAt(platform::Engine& engine, float x, float y) {
  // An empty HandResult means success, since `ok` starts out true.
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
  // Checked before typing so that text without a field is reported to the caller instead of being
  // sent to the input.
  if (!input.FocusedField()) return {false, "no text field is focused (tap one first)"};
  input.TypeText(text);
  return {};
}

HandResult HoldTurnKey(platform::Engine& engine, bool held) {
  const std::vector<torvaline::SpinObj*> pieces = engine.FindComponents<torvaline::SpinObj>();
  for (torvaline::SpinObj* piece : pieces) piece->turnHeld = held;
  if (pieces.empty()) return {false, "nothing here turns with R"};
  return {};
}

}  // namespace app
