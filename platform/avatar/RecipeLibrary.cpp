#include "platform/avatar/RecipeLibrary.h"

#include <algorithm>

#include "platform/core/AssetLoad.h"

namespace platform {

// A recipe that lists no races fits none.
bool WardrobeRecipe::FitsRace(std::string_view race) const {
  return std::find(races.begin(), races.end(), race) != races.end();
}

std::shared_ptr<const RecipeLibrary> RecipeLibrary::Get() { return Assets::Load<RecipeLibrary>(kPath); }

const WardrobeRecipe* RecipeLibrary::Find(std::string_view recipeName) const {
  // Stops "", the mark of an empty slot, from matching a record that has no name.
  if (recipeName.empty()) return nullptr;
  for (auto& r : recipes)
    if (r.name == recipeName) return &r;
  return nullptr;
}

std::string RecipeLibrary::SlotOf(std::string_view recipeName) const {
  if (const WardrobeRecipe* r = Find(recipeName)) return r->slot;
  Debug::LogError("recipe library: no recipe named '" + std::string(recipeName) + "'");
  return {};
}

std::string RecipeLibrary::ThumbnailFor(std::string_view recipeName, std::string_view race) const {
  const WardrobeRecipe* r = Find(recipeName);
  if (!r) {
    Debug::LogError("recipe library: no recipe named '" + std::string(recipeName) + "' for a thumbnail");
    return {};
  }
  // A known recipe still gives "" here when the race is not in its list.
  if (!r->FitsRace(race)) {
    Debug::LogError("recipe library: recipe '" + r->name + "' has no thumbnail for race '" + std::string(race) + "'");
    return {};
  }
  return r->thumbnail;
}

// Keeps the library's order; empty, without a log line, when nothing fits.
std::vector<const WardrobeRecipe*> RecipeLibrary::ForSlot(std::string_view slot, std::string_view race) const {
  std::vector<const WardrobeRecipe*> out;
  for (auto& r : recipes)
    if (r.slot == slot && r.FitsRace(race)) out.push_back(&r);
  return out;
}

}  // namespace platform
