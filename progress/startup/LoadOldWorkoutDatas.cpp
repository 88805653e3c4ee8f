// The loading screen's first-run setup, the one-time migration of the earlier storage layout, and
// the catalogue sync that keeps the inventories in step with the game's content.
#include <array>
#include <span>

#include "hub/Hub.h"
#include "hub/Places.h"
#include "platform/scene/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "progress/LoadSave.h"
#include "progress/startup/Loading.h"

namespace Debug = platform::Debug;
using platform::FromJsonText;
using platform::Settings;
using platform::Slider;

namespace torvaline {

namespace {
constexpr float kAfterSetup = 0.25f;
constexpr int kStarterSupplements = 4;
// The array length is shared with the migration below, which moves the same number of old
// counters.
constexpr std::array<int, kStarterSupplements> kStarterStock = {1, 1, 1, 1};
constexpr int kOldWorkouts = 5;

// Grants the first values.size() catalogue items, owned, the i-th with values[i] as its count or
// level, then stores the inventory. A catalogue shorter than that is logged; the rest still goes in.
template <class Database, class Inventory>
void GrantFirst(const Database& catalogue, Inventory& inventory, std::span<const int> values, const char* what) {
  // Values are matched to items by index alone, so callers must list them in catalogue order.
  for (size_t i = 0; i < values.size(); ++i) {
    auto item = catalogue.GetItem(static_cast<int>(i));
    if (!item) {
      Debug::LogError(std::string("Loading: the ") + what + " catalogue has no item " + std::to_string(i));
      continue;
    }
    inventory.AddItem(item, true, values[i]);
  }
  inventory.Save();
}

// Appends every catalogue item the inventory lacks, with `defaults(item)` = {owned, number}, and
// stores the inventory whether or not anything was added. Existing slots are never changed.
template <class Database, class Inventory, class Defaults>
void SyncCatalogue(const Database& database, Inventory& inventory, Defaults defaults) {
  for (const auto& item : database.Items) {
    // Skips empty catalogue entries and items that already have a slot, which makes the sync
    // repeatable: a second run over an unchanged catalogue finds nothing to add.
    if (!item || inventory.SlotOf(item.get())) continue;
    const auto [owned, number] = defaults(*item);
    inventory.AddItem(item, owned, number);
  }
  inventory.Save();
}
}  // namespace

void Loading::LoadOldWorkoutDatas() {
  Settings& prefs = engine().settings();
  const std::string text = prefs.GetString(kWorkoutsDatasKey);
  LoadedOnce = prefs.GetInt(kLoadedOnceKey, 0);
  Hub* hub = Hub::Live();
  if (!hub) {
    Debug::LogError("Loading: no hub controller; the inventories are not set up");
  } else if (LoadedOnce != 0) {
    Debug::Log("Nincs Workouts mentés");
  } else if (text.empty()) {
    NutritionInventoryObject* supplements = hub->inventorySupplement.get();
    if (supplements && hub->databaseSupplement) {
      GrantFirst(*hub->databaseSupplement, *supplements, kStarterStock, "supplement");
    } else {
      Debug::LogError("Loading: no supplement catalogue or inventory; no starter supplements");
    }
  } else {
    Debug::Log("Van Workouts mentés");
    std::string error;
    if (!FromJsonText(text, workoutSaveDatas, &error)) {
      // The old levels cannot be read; the old supplement stock still moves over.
      Debug::LogError("Loading: \"WorkoutsDatas\" is not readable (" + error + "); the old workout levels are skipped");
    } else {
      const WorkoutSaveDatas& w = workoutSaveDatas;
      Debug::Log("PullUpData: " + std::to_string(w.PullUpData) + " PushUpData: " + std::to_string(w.PushUpData) +
                 " DipsData: " + std::to_string(w.DipsData) + " SitUpData: " + std::to_string(w.SitUpData) +
                 " KettlebellData: " + std::to_string(w.KettlebellData));
      WorkoutInventoryObject* beach =
          hub->inventoryWorkout.size() > kBeach ? hub->inventoryWorkout[kBeach].get() : nullptr;
      const WorkoutDatabaseObject* catalogue =
          hub->databaseWorkout.size() > kBeach ? hub->databaseWorkout[kBeach].get() : nullptr;
      if (beach && catalogue) {
        const std::array<int, kOldWorkouts> levels = {w.SitUpData, w.PushUpData, w.DipsData, w.PullUpData,
                                                      w.KettlebellData};
        GrantFirst(*catalogue, *beach, levels, "beach workout");
      } else {
        Debug::LogError("Loading: no beach workout catalogue or inventory; the old levels are skipped");
      }
    }
    LoadOldVersionNutritionDatas();
  }

  if (hub) {
    const size_t places = std::min(hub->databaseWorkout.size(), hub->inventoryWorkout.size());
    for (size_t i = 0; i < places; ++i)
      if (hub->databaseWorkout[i] && hub->inventoryWorkout[i])
        CheckWorkoutDatas(*hub->databaseWorkout[i], *hub->inventoryWorkout[i]);
    if (hub->databaseTattoo && hub->inventoryTattoo) CheckTattooDatas(*hub->databaseTattoo, *hub->inventoryTattoo);
    if (hub->databaseCloth && hub->inventoryCloth) CheckClothDatas(*hub->databaseCloth, *hub->inventoryCloth);
    if (hub->databasePose && hub->inventoryPose) CheckPoseDatas(*hub->databasePose, *hub->inventoryPose);
  }
  if (Slider* bar = LoadingSlider.get()) bar->SetValue(kAfterSetup);
}

void Loading::LoadOldVersionNutritionDatas() {
  Hub* hub = Hub::Live();
  NutritionInventoryObject* supplements = hub ? hub->inventorySupplement.get() : nullptr;
  const NutritionDatabaseObject* catalogue = hub ? hub->databaseSupplement.get() : nullptr;
  if (!supplements || !catalogue) {
    Debug::LogError("Loading: no supplement catalogue or inventory; the old supplement stock is not moved");
    return;
  }
  for (const auto& item : catalogue->Items)
    if (item) supplements->AddItem(item, false, 0);
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    Debug::LogError("Loading: no progress owner; the old supplement stock is not moved");
    supplements->Save();
    return;
  }
  const SaveData& d = save->saveData;
  Debug::Log("NutritionProtein: " + std::to_string(d.NutritionProtein) +
             " NutritionCreatine: " + std::to_string(d.NutritionCreatine) +
             " NutritionFatBurner: " + std::to_string(d.NutritionFatBurner) +
             " NutritionEnergy: " + std::to_string(d.NutritionEnergy));
  const std::array<int, kStarterSupplements> counters = {d.NutritionProtein, d.NutritionCreatine,
                                                         d.NutritionFatBurner, d.NutritionEnergy};
  GrantFirst(*catalogue, *supplements, counters, "supplement");
}

void Loading::CheckWorkoutDatas(const WorkoutDatabaseObject& _database, WorkoutInventoryObject& _inventory) {
  // A workout not yet owned gets -1, where the other catalogues use 0, so it stays distinct from a
  // migrated level of 0.
  SyncCatalogue(_database, _inventory, [](const WorkoutObject&) { return std::pair{false, -1}; });
}

void Loading::CheckTattooDatas(const TattooDatabaseObject& _database, TattooInventoryObject& _inventory) {
  SyncCatalogue(_database, _inventory, [](const TattooObject&) { return std::pair{false, 0}; });
}

void Loading::CheckClothDatas(const ClothDatabaseObject& _database, ClothInventoryObject& _inventory) {
  SyncCatalogue(_database, _inventory, [](const ClothObject& c) {
    // Clothes priced 0 or less are owned from the start with a count of 1, while one priced 50
    // starts unowned at 0. The price counts only when the slot is first added; making an item free
    // later does not hand it to a player who already has its slot.
    return c.price <= 0 ? std::pair{true, 1} : std::pair{false, 0};
  });
}

void Loading::CheckPoseDatas(const PoseDatabaseObject& _database, PoseInventoryObject& _inventory) {
  // New poses enter unowned whatever their data says, so adding one to the catalogue never unlocks
  // it by itself.
  SyncCatalogue(_database, _inventory, [](const PoseObject&) { return std::pair{false, 0}; });
}

}  // namespace torvaline
