#include "platform/avatar/ColorTable.h"

#include "platform/core/AssetLoad.h"

namespace platform {

std::string ColorTable::PathFor(std::string_view tableName) { return "Avatar/Colors/" + std::string(tableName); }

std::shared_ptr<const ColorTable> ColorTable::Load(std::string_view tableName) {
  return Assets::Load<ColorTable>(PathFor(tableName));
}

std::optional<Color> ColorTable::At(int index) const {
  // With 3 colours the numbers 0 to 2 are valid; -1 and 3 give nullopt.
  if (index < 0 || static_cast<size_t>(index) >= colors.size()) {
    std::string path = Assets::PathOf(this);
    Debug::LogError("colour table '" + (path.empty() ? std::string("(unnamed)") : path) + "': no colour number " +
                    std::to_string(index) + " (it has " + std::to_string(colors.size()) + ")");
    return std::nullopt;
  }
  return colors[index].color();
}

std::optional<Color> ColorTable::Find(std::string_view colorName) const {
  // The first of two equal names wins.
  for (auto& c : colors)
    if (c.name == colorName) return c.color();
  return std::nullopt;
}

}  // namespace platform
