#include "app/PreparedSaves.h"

#include <array>

#include "platform/core/AssetLoad.h"
#include "platform/core/Json.h"
#include "progress/Inventory.h"
#include "progress/LoadSave.h"
#include "progress/SaveData.h"
#include "progress/XpTable.h"

namespace app {

namespace {
using platform::Assets;

// Indexed by the enum's value, so the order must follow PreparedSave. The entries are string
// literals, which end in NUL, so data() can serve as a C string.
constexpr std::array<std::string_view, 3> kNames = {"fresh", "athlete", "rich"};
constexpr const char* kNewAthleteLook = "Avatar/G8M/DefaultLook";  // swim shorts, flip-flops, tank top
constexpr int kRichLevel = 14;
constexpr int kRichCoins = 50'000;
constexpr int kRichDiamonds = 500;
constexpr int kTopDifficulty = 6;
constexpr int kRichSupplementPieces = 20;

// `xpPerMuscle` goes to every default muscle alike; the other muscle values keep their defaults.
torvaline::SaveData Athlete(const std::string& name, int money, int diamonds, int xpPerMuscle) {
  torvaline::SaveData d;
  d.Name = name;
  d.Money = money;
  d.Diamond = diamonds;
  d.Energy = 100;
  d.basicWeightKg = 60;
  d.NutritionProtein = d.NutritionFatBurner = d.NutritionCreatine = d.NutritionEnergy = 1;
  for (torvaline::MuscleData m : torvaline::DefaultMuscles()) {
    m.xp = xpPerMuscle;
    d.Muscles.push_back(m);
  }
  // If the look cannot be read, `recipe` keeps its default and the save is still made.
  if (auto look = Assets::ReadJson(kNewAthleteLook)) d.recipe = look->dump();
  return d;
}

// The inventory asset with every catalogue item added as `owned` with `number`, stored.
template <class Inventory>
void StoreOwningAll(platform::Settings& settings, const char* assetPath, int number) {
  // The items are added to a copy of the inventory object, not to the one Load returned.
  Inventory inventory = *Assets::Load<Inventory>(assetPath);
  // Empty catalogue entries are skipped.
  for (const auto& item : inventory.database().Items)
    if (item) inventory.AddItem(item, true, number);
  settings.SetString(inventory.inventoryName, inventory.ToStoredText());
}
}  // namespace

const char* PreparedSaveName(PreparedSave save) { return kNames[static_cast<size_t>(save)].data(); }

std::optional<PreparedSave> PreparedSaveNamed(std::string_view name) {
  for (PreparedSave s : kPreparedSaves)
    if (name == PreparedSaveName(s)) return s;
  return std::nullopt;
}

void StorePreparedSave(platform::Settings& settings, PreparedSave save) {
  switch (save) {
    case PreparedSave::Fresh: return;
    case PreparedSave::Athlete:
      settings.SetString(torvaline::LoadSave::kGameDataKey, platform::ToJsonText(Athlete("Zoli", 120, 2, 0)));
      return;
    case PreparedSave::Rich: {
      // The table's first entry stands for level 1, so level 14 reads index 13.
      const int xp = torvaline::MakeXpTable()[kRichLevel - 1];
      settings.SetString(torvaline::LoadSave::kGameDataKey,
                         platform::ToJsonText(Athlete("Rich", kRichCoins, kRichDiamonds, xp)));
      // The last argument means something different for each inventory: the difficulty for
      // workouts, 1 for poses and the number of pieces for supplements.
      StoreOwningAll<torvaline::WorkoutInventoryObject>(settings, torvaline::WorkoutInventoryObject::kAssetPaths[0],
                                                        kTopDifficulty);
      StoreOwningAll<torvaline::PoseInventoryObject>(settings, torvaline::PoseInventoryObject::kAssetPath, 1);
      StoreOwningAll<torvaline::NutritionInventoryObject>(settings, torvaline::NutritionInventoryObject::kAssetPath,
                                                          kRichSupplementPieces);
      return;
    }
  }
}

}  // namespace app
