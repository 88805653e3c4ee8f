#pragma once
// The wardrobe recipe library: every wardrobe item the avatars can wear, with its own slot, the
// races it fits and its thumbnail. One data asset at "Avatar/Recipes" (format in AvatarRace.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/avatar/AvatarRace.h"

namespace platform {

struct WardrobeRecipe {
  std::string name;
  std::string slot;
  std::vector<std::string> races;
  std::string thumbnail;              // sprite name
  std::vector<AvatarBoneData> bones;  // extra bones the item brings (parents first)
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("slot", slot);
    v("races", races);
    v("thumbnail", thumbnail);
    v("bones", bones);
  }
  bool FitsRace(std::string_view race) const;
};

struct RecipeLibrary {
  std::vector<WardrobeRecipe> recipes;
  template <class V>
  void Visit(V& v) {
    v("recipes", recipes);
  }

  static constexpr const char* kPath = "Avatar/Recipes";
  // The shared library of this run (follows Assets::SetRoot).
  static std::shared_ptr<const RecipeLibrary> Get();

  // None when no recipe has this name (no log: callers decide whether that is an error).
  const WardrobeRecipe* Find(std::string_view recipeName) const;
  // The recipe's own wardrobe slot; "" (with a log line) for an unknown recipe.
  std::string SlotOf(std::string_view recipeName) const;
  // The recipe's thumbnail sprite name for `race`; "" (with a log line) for an unknown recipe or
  // one that does not fit the race.
  std::string ThumbnailFor(std::string_view recipeName, std::string_view race) const;
  std::vector<const WardrobeRecipe*> ForSlot(std::string_view slot, std::string_view race) const;
};

}  // namespace platform
