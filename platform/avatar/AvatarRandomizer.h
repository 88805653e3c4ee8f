#pragma once
// The randomizer asset for opponents ("Avatar/Randomizer", format in AvatarRace.h): one or more
// avatar descriptions, each with a race, shared colours drawn from colour tables, wardrobe slots
// with weighted options, and ranges for shape values.
//
// Randomize draws, with platform::Random and in this order: a description (uniformly), then each
// shared colour (uniform entry of its table), then each slot in listed order (an option in
// proportion to its chance, then that option's colours), then each shape value (uniform in its
// range). It changes the look only; the caller asks for the build.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Avatar;

struct RandomColor {
  std::string name;        // the avatar colour it sets
  std::string colorTable;  // "Avatar/Colors/<colorTable>"; "" for none
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("colorTable", colorTable);
  }
};

struct WardrobeOption {
  std::string recipe;  // "" empties the slot
  int chance = 1;
  std::vector<RandomColor> colors;
  template <class V>
  void Visit(V& v) {
    v("recipe", recipe);
    v("chance", chance);
    v("colors", colors);
  }
};

struct WardrobeChoices {
  std::string slot;
  std::vector<WardrobeOption> options;
  template <class V>
  void Visit(V& v) {
    v("slot", slot);
    v("options", options);
  }
};

struct ShapeRange {
  std::string name;
  float min = 0;
  float max = 1;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("min", min);
    v("max", max);
  }
};

struct AvatarDescription {
  std::string race;
  std::vector<RandomColor> sharedColors;
  std::vector<WardrobeChoices> slots;
  std::vector<ShapeRange> shapes;
  template <class V>
  void Visit(V& v) {
    v("race", race);
    v("sharedColors", sharedColors);
    v("slots", slots);
    v("shapes", shapes);
  }
};

struct AvatarRandomizer {
  std::vector<AvatarDescription> descriptions;
  template <class V>
  void Visit(V& v) {
    v("descriptions", descriptions);
  }

  static constexpr const char* kPath = "Avatar/Randomizer";
  static std::shared_ptr<const AvatarRandomizer> Load(std::string_view path = kPath);

  // A description drawn uniformly; none when there are none.
  const AvatarDescription* Draw() const;
  // Applies a drawn look to the avatar; false when there is nothing to draw.
  bool Randomize(Avatar& avatar) const;

  // The pieces, for callers with their own order of draws.
  static void ApplyColor(Avatar& avatar, const RandomColor& c);
  // Proportional to the chances (whole numbers, negatives count as 0); all zero: uniform.
  static const WardrobeOption* ChooseOption(const WardrobeChoices& choices);
};

}  // namespace platform
