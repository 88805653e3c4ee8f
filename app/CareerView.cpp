#include "app/CareerView.h"

namespace app {

using platform::ScreenItem;
using platform::ScreenItemKind;

CareerView CareerView::Of(platform::Engine& engine) {
  CareerView v;
  v.model = platform::DescribeScreen(engine);
  v.items = v.model.Items();
  v.scene = engine.ActiveScene();
  return v;
}

const ScreenItem* CareerView::Pressable(std::string_view label) const {
  for (const ScreenItem* i : items)
    if (i->IsControl() && i->pressable && i->label == label) return i;
  return nullptr;
}

bool CareerView::Shows(std::string_view text) const {
  for (const ScreenItem* i : items)
    if (i->visible && i->kind == ScreenItemKind::Text && i->text == text) return true;
  return false;
}

const ScreenItem* CareerView::TextStarting(std::string_view start) const {
  for (const ScreenItem* i : items)
    if (i->visible && i->kind == ScreenItemKind::Text && i->label.starts_with(start)) return i;
  return nullptr;
}

std::vector<const ScreenItem*> CareerView::Tiles() const {
  std::vector<const ScreenItem*> tiles;
  for (const ScreenItem* i : items)
    if (i->visible && i->kind == ScreenItemKind::Image && i->name == "MoveImage") tiles.push_back(i);
  return tiles;
}

std::vector<const ScreenItem*> CareerView::Layer(std::string_view canvas) const {
  std::vector<const ScreenItem*> out;
  for (const platform::ScreenLayer& l : model.layers)
    if (l.canvas == canvas)
      for (const ScreenItem& i : l.items)
        if (i.visible) out.push_back(&i);
  return out;
}

std::string CareerView::Title() const {
  for (const ScreenItem* i : Layer("HUDCanvas"))
    if (i->kind == ScreenItemKind::Text) return i->text;
  return "";
}

std::optional<int> CareerView::Counter(int which) const {
  // The counters follow the title: the energy (the one text with '%'), then coins and diamonds.
  int n = -1;
  for (const ScreenItem* i : Layer("HUDCanvas")) {
    if (i->kind != ScreenItemKind::Text) continue;
    if (n < 0 && !i->text.ends_with("%")) continue;
    ++n;
    if (n == which) return NumberOf(i->text);
  }
  return std::nullopt;
}

std::optional<int> NumberOf(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
    else if (c != '%' && c != '+' && c != ' ') return std::nullopt;
  }
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  return std::stoi(digits);
}

// A move tile's sprite ".../Moves/MoveLeftUp"; none for another picture or a hidden move ("Q").
std::optional<ScriptCommand> MoveOfTile(std::string_view sprite) {
  constexpr std::string_view kTile = "Moves/Move";
  const size_t at = sprite.rfind(kTile);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = sprite.substr(at + kTile.size());
  ScriptCommand c;
  if (rest.starts_with("Left")) {
    c.side = ScriptSide::Left;
    rest.remove_prefix(4);
  } else if (rest.starts_with("Right")) {
    c.side = ScriptSide::Right;
    rest.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  c.verb = ScriptVerb::Swipe;
  if (rest == "Tap") c.verb = ScriptVerb::Touch;
  else if (rest == "Up") c.direction = ScriptDirection::Up;
  else if (rest == "Down") c.direction = ScriptDirection::Down;
  else if (rest == "Left") c.direction = ScriptDirection::Left;
  else if (rest == "Right") c.direction = ScriptDirection::Right;
  else return std::nullopt;
  return c;
}

}  // namespace app
