#include "platform/ui/Text.h"

#include "platform/core/AssetLoad.h"

namespace platform {

namespace {

constexpr const char* kGradientAsset = "UI/TextGradients";

struct GradientEntry {
  std::string name, topLeft, topRight, bottomLeft, bottomRight;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("topLeft", topLeft);
    v("topRight", topRight);
    v("bottomLeft", bottomLeft);
    v("bottomRight", bottomRight);
  }
};

struct GradientAsset {
  std::vector<GradientEntry> presets;
  template <class V>
  void Visit(V& v) {
    v("presets", presets);
  }
};

// The presets read once per loaded asset; a colour that does not read is logged and left white.
struct GradientLibrary {
  std::shared_ptr<GradientAsset> source;
  std::vector<std::shared_ptr<const TextGradient>> presets;
};

const GradientLibrary& Library() {
  static GradientLibrary lib;
  std::shared_ptr<GradientAsset> asset = Assets::Load<GradientAsset>(kGradientAsset);
  // Compares instances, not contents: the same pointer means the parsed presets still hold, and no
  // colour is parsed or logged again.
  if (lib.source == asset) return lib;
  lib.source = asset;
  lib.presets.clear();
  for (const GradientEntry& e : asset->presets) {
    auto g = std::make_shared<TextGradient>();
    g->name = e.name;
    auto read = [&](const std::string& text, Color& out, const char* corner) {
      if (!ParseHexColor(text, out))
        Debug::LogError(std::string("text gradient '") + e.name + "': " + corner + " colour '" + text +
                        "' is not #RRGGBB or #RRGGBBAA; using white");
    };
    read(e.topLeft, g->topLeft, "topLeft");
    read(e.topRight, g->topRight, "topRight");
    read(e.bottomLeft, g->bottomLeft, "bottomLeft");
    read(e.bottomRight, g->bottomRight, "bottomRight");
    lib.presets.push_back(std::move(g));
  }
  return lib;
}

}  // namespace

// Returns a copy of the list, so a later rebuild does not change what the caller holds.
std::vector<std::shared_ptr<const TextGradient>> Text::GradientPresets() { return Library().presets; }

std::shared_ptr<const TextGradient> Text::FindGradientPreset(std::string_view name) {
  // Names must match exactly, and of two presets with the same name the first wins.
  for (const auto& p : Library().presets)
    if (p->name == name) return p;
  Debug::LogError("text gradient preset '" + std::string(name) + "' is not in " + kGradientAsset);
  return nullptr;
}

bool Text::SetGradientPreset(std::string_view name) {
  auto p = FindGradientPreset(name);
  if (!p) return false;
  gradient_ = std::move(p);
  return true;
}

}  // namespace platform
