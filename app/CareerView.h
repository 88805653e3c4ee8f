#pragma once
// What the career player takes from one look at the screen: the screen description with the
// scene's name, and the few readings it plans by (a control it could press, a text shown, the move
// tiles, the HUD's title and counters).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptParser.h"
#include "platform/scene/Engine.h"
#include "platform/ui/ScreenModel.h"

namespace app {

// The career player's pause between two looks at a screen that asks nothing of it.
constexpr double kLookAgain = 0.25;

struct CareerView {
  platform::ScreenModel model;
  std::vector<const platform::ScreenItem*> items;
  std::string scene;

  static CareerView Of(platform::Engine& engine);

  // The control of exactly this label that a person could press now; none otherwise.
  const platform::ScreenItem* Pressable(std::string_view label) const;
  // True when a visible text shows exactly this string.
  bool Shows(std::string_view text) const;
  // The first visible text whose label (lines joined by spaces) starts so.
  const platform::ScreenItem* TextStarting(std::string_view start) const;
  // The move tiles in view, left to right as drawn.
  std::vector<const platform::ScreenItem*> Tiles() const;
  // The visible items of one canvas.
  std::vector<const platform::ScreenItem*> Layer(std::string_view canvas) const;
  // The HUD's title ("The Beach", "POSING") and its counters: 0 energy, 1 coins, 2 diamonds.
  std::string Title() const;
  std::optional<int> Counter(int which) const;
};

// A whole number written with digits, spaces, '+' and '%' ("85%", "+ 15"); none otherwise.
std::optional<int> NumberOf(std::string_view text);
// The move of a tile's sprite (".../Moves/MoveLeftUp"); none for another picture or a hidden
// move ("MoveLeftQ").
std::optional<ScriptCommand> MoveOfTile(std::string_view sprite);

}  // namespace app
