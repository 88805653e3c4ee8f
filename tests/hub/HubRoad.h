#pragma once
// The stored record the hub's road scripts start from: a level-1 athlete with 120 coins, 2
// diamonds and full energy (a road may change it before storing it).
#include <filesystem>

#include "app/RoadScript.h"
#include "platform/core/Json.h"
#include "progress/SaveData.h"

namespace torvaline {

inline SaveData HubRoadRecord() {
  SaveData d;
  d.Name = "Zoli";
  d.Money = 120;
  d.Diamond = 2;
  d.Energy = 100;
  d.basicWeightKg = 60;
  d.Muscles = DefaultMuscles();
  return d;
}

inline bool StoreHubRoadRecord(const std::filesystem::path& dataDir, const SaveData& d = HubRoadRecord()) {
  return StorePref(dataDir, "GameData", platform::ToJsonText(d));
}

}  // namespace torvaline
