#pragma once
// What a person can do to the live screen, and what they see of it. Both front ends (the script
// runner and the terminal) go through these, so a script can press only what a player could.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptParser.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"

namespace app {

struct HandResult {
  bool ok = true;
  std::string why;  // when !ok: why a person could not do it
};

// The screen description as text (what `screen` prints and `expect` searches).
std::string ScreenText(platform::Engine& engine);
HandResult PressLabel(platform::Engine& engine, std::string_view label);
// A tap at a reference-screen point (pixels, origin at the lower-left corner).
HandResult PressAt(platform::Engine& engine, float x, float y);
HandResult SwipeHalf(platform::Engine& engine, ScriptSide side, ScriptDirection direction);
HandResult TapHalf(platform::Engine& engine, ScriptSide side);
// The move that a hint on the screen names ("LEFT: SWIPE UP", "RIGHT: TAP") as the swipe or
// touch a player would make after reading it; none while no hint shows. Read every frame, it
// keeps the texts that can show (those of active objects) until the tree changes, which every
// switch of an object on or off does.
class HintReader {
 public:
  std::optional<ScriptCommand> HintedMove(platform::Engine& engine);

 private:
  std::vector<platform::Handle<platform::Text>> texts_;  // in the tree's order
  uint64_t version_ = 0;
  const platform::Engine* engine_ = nullptr;
};
// While a character talks (the talk's dark back covers the screen), presses the NEXT of its
// bubble; `talking` tells whether a talk was on the screen at all.
HandResult PressTalkNext(platform::Engine& engine, bool& talking);
// Fills the focused text field.
HandResult TypeIntoField(platform::Engine& engine, std::string_view text);
// Holds or lets go of the turn key (R on a desktop): every show-piece in play turns while it is
// held. Not ok when the scene has none.
HandResult HoldTurnKey(platform::Engine& engine, bool held);

}  // namespace app
