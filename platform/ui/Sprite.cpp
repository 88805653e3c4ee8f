#include "platform/ui/Sprite.h"

#include <unordered_map>

#include "platform/core/AssetLoad.h"
#include "platform/ui/Graphic.h"

namespace platform {

std::optional<Color> Sprite::Tint() const {
  if (color.empty()) return std::nullopt;
  Color c;
  if (ParseHexColor(color, c)) return c;
  Debug::LogError("sprite '" + name + "': colour '" + color + "' is not #RRGGBB or #RRGGBBAA; drawn untinted");
  return std::nullopt;
}

std::shared_ptr<const Sprite> Sprite::Named(std::string_view name) {
  std::string path = "Sprites/" + std::string(name);
  if (Assets::Exists(path)) {
    std::shared_ptr<Sprite> s = Assets::Load<Sprite>(path);
    // A record stored without a name takes the requested one.
    if (s->name.empty()) s->name = std::string(name);
    return s;
  }
  static std::unordered_map<std::string, std::shared_ptr<const Sprite>> bare;
  // Holds the map's own entry, so filling it below caches the record for later calls.
  auto& slot = bare[std::string(name)];
  if (!slot) slot = std::make_shared<const Sprite>(Sprite{std::string(name), 0, 0, ""});
  return slot;
}

}  // namespace platform
