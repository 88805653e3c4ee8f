// Every inventory's stored text as the game reads it: the inventory asset, then Load() from its
// stored setting, then the look-ups the screens make. The first input byte picks the inventory.
// An inventory read must write back as text that reads to the same inventory, under its own key.
#include <functional>
#include <vector>

#include "FuzzSupport.h"
#include "platform/core/AssetLoad.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "progress/Inventory.h"

namespace {
using platform::Assets;

template <class Inventory>
void ReadAs(std::string_view text, const char* assetPath) {
  platform::Settings& prefs = fuzz::Engine().settings();
  const Inventory asset = *Assets::Load<Inventory>(assetPath);
  Inventory inventory = asset;
  prefs.SetString(inventory.inventoryName, text);
  inventory.Load();
  fuzz::Check(inventory.inventoryName == asset.inventoryName, std::string("a stored text renamed the inventory ") + assetPath);
  // What the screens do with it: every linked slot, a slot by position and by item.
  for (auto* slot : inventory.LinkedSlots()) fuzz::Check(slot->HasItem(), "an unlinked slot is listed");
  for (int i = -1; i <= static_cast<int>(inventory.Container.size()); ++i) inventory.LinkedSlotAt(i);
  for (const auto& item : inventory.database().Items) inventory.SlotOf(item);

  const std::string written = inventory.ToStoredText();
  Inventory again = asset;
  prefs.SetString(again.inventoryName, written);
  again.Load();
  fuzz::Check(again.ToStoredText() == written, std::string("inventory ") + assetPath + " does not read back to itself:\n" + written +
                                                   "\n" + again.ToStoredText());
}

using Reader = std::function<void(std::string_view)>;
const std::vector<Reader>& Readers() {
  using torvaline::FoodInventoryObject;
  using torvaline::NutritionInventoryObject;
  using torvaline::HairInventoryObject;
  using torvaline::TattooInventoryObject;
  using torvaline::ClothInventoryObject;
  using torvaline::PoseInventoryObject;
  using torvaline::CompetitionInventoryObject;
  using torvaline::WorkoutInventoryObject;
  static const std::vector<Reader> readers = {
      [](std::string_view t) { ReadAs<FoodInventoryObject>(t, FoodInventoryObject::kAssetPath); },
      [](std::string_view t) { ReadAs<NutritionInventoryObject>(t, NutritionInventoryObject::kAssetPath); },
      [](std::string_view t) { ReadAs<HairInventoryObject>(t, HairInventoryObject::kAssetPath); },
      [](std::string_view t) { ReadAs<TattooInventoryObject>(t, TattooInventoryObject::kAssetPath); },
      [](std::string_view t) { ReadAs<ClothInventoryObject>(t, ClothInventoryObject::kAssetPath); },
      [](std::string_view t) { ReadAs<PoseInventoryObject>(t, PoseInventoryObject::kAssetPath); },
      [](std::string_view t) { ReadAs<CompetitionInventoryObject>(t, CompetitionInventoryObject::kAssetPath); },
      [](std::string_view t) { ReadAs<WorkoutInventoryObject>(t, WorkoutInventoryObject::kAssetPaths[0]); },
      [](std::string_view t) { ReadAs<WorkoutInventoryObject>(t, WorkoutInventoryObject::kAssetPaths[1]); },
      [](std::string_view t) { ReadAs<WorkoutInventoryObject>(t, WorkoutInventoryObject::kAssetPaths[2]); },
  };
  return readers;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::AsText(data, size);
  const size_t kind = fuzz::Pick(text, Readers().size());
  Readers()[kind](text);
  return 0;
}
