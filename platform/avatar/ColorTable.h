#pragma once
// Colour tables of the avatar package: ordered, named colours, one data asset per table at
// "Avatar/Colors/<name>". Shops and the creator index them by colour number.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One named colour as it is written in avatar data: {"name": "Pale", "r": 1, "g": 0.9, "b": 0.8, "a": 1}.
struct NamedColor {
  std::string name;
  float r = 1, g = 1, b = 1, a = 1;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
  Color color() const { return {r, g, b, a}; }
  static NamedColor Of(std::string name, Color c) { return {std::move(name), c.r, c.g, c.b, c.a}; }
};

struct ColorTable {
  std::vector<NamedColor> colors;
  template <class V>
  void Visit(V& v) {
    v("colors", colors);
  }

  // The shared table at "Avatar/Colors/<name>" (an empty table, with a log line, when missing).
  static std::shared_ptr<const ColorTable> Load(std::string_view tableName);
  static std::string PathFor(std::string_view tableName);

  size_t Count() const { return colors.size(); }
  // Entry `index`; nullopt with a log line when the index is out of range.
  std::optional<Color> At(int index) const;
  std::optional<Color> Find(std::string_view colorName) const;
};

}  // namespace platform
