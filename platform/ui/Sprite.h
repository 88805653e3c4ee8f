#pragma once
// A picture by name, with its pixel size and an optional tint that stands for its look where no
// picture is drawn (the terminal, screen captures). Stored as a data asset "Sprites/<name>":
//   {"name": "Coin", "width": 128, "height": 128, "color": "#FFD700"}
// Pictures are optional data: a name with no asset is a sprite of that name with no size.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::string color;  // "#RRGGBB[AA]", or empty

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("width", width);
    v("height", height);
    v("color", color);
  }

  // The tint, when the record has a readable one (a bad one is logged and ignored).
  std::optional<Color> Tint() const;

  // The shared sprite of this name: the asset "Sprites/<name>" when there is one, otherwise a
  // record of that name alone. The same name gives the same instance for the whole run.
  static std::shared_ptr<const Sprite> Named(std::string_view name);
};

}  // namespace platform
