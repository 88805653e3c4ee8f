// "WorkoutsDatas", the earlier layout's workout levels, as the hub's loading reads it on a first
// run: the migration moves the old levels and the old supplement stock into the inventories and
// the catalogue sync appends what they lack. Whatever the text, the levels read must write back
// as the same record, and every inventory the migration stored must read back to itself.
#include "FuzzSupport.h"
#include "hub/MenuController.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "progress/startup/Loading.h"

using torvaline::Loading;

namespace {
template <class Inventory>
void CheckStored(const Inventory& held, const char* what) {
  Inventory again = held;
  again.Container.clear();
  again.Load();
  fuzz::Check(again.ToStoredText() == held.ToStoredText(), std::string(what) + ": the stored inventory differs");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  torvaline::MenuController& hub = fuzz::Hub();
  Loading* loading = Loading::instance.get();
  fuzz::Check(loading != nullptr, "no loading screen");
  platform::Settings& prefs = fuzz::Engine().settings();
  prefs.SetString(Loading::kWorkoutsDatasKey, text);
  prefs.SetInt(Loading::kLoadedOnceKey, 0);
  // A first run: the inventories hold nothing yet.
  for (auto& inventory : hub.inventoryWorkout)
    if (inventory) inventory->Container.clear();
  hub.inventorySupplement->Container.clear();
  loading->LoadOldWorkoutDatas();

  torvaline::WorkoutSaveDatas levels;
  if (platform::FromJsonText(text, levels)) fuzz::CheckRoundTrip(levels, -1, "WorkoutsDatas");
  for (auto& inventory : hub.inventoryWorkout)
    if (inventory) CheckStored(*inventory, "a workout inventory");
  CheckStored(*hub.inventorySupplement, "the supplement inventory");
  return 0;
}
