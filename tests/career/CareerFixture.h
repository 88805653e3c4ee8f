#pragma once
// The competition career as a player reaches it: a stored athlete enters the hub, taps the main
// screen's competition button and walks the world map, the competition screen, the weigh-in and
// the stadium on the simulated clock.
#include <string>
#include <vector>

#include "career/CompetitionDontDestroy.h"
#include "career/MapZoom.h"
#include "hub/HubFixture.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/core/Json.h"
#include "progress/Inventory.h"
#include "progress/LoadSave.h"

namespace torvaline {

class CareerFixture : public HubFixture {
 protected:
  // A stored athlete with no muscle (60 kg plus half his fat), wearing `trunks` ("" for none).
  void StoreAthlete(const std::string& trunks = "G8M_SwimShort_Recipe", float fat = 0) {
    StoreRecord(0);
    SaveData d;
    ASSERT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
    d.bodyFatPercent = fat;
    platform::AvatarRecipe look;
    look.race = "G8M";
    if (!trunks.empty()) look.slots.push_back({"Pant", trunks});
    look.slots.push_back({"Shoe", "G8M_FlipFlops_Recipe"});
    d.recipe = platform::ToJsonText(look);
    prefs().SetString("GameData", platform::ToJsonText(d));
  }
  // The pose inventory: a slot for every catalogue pose, those listed owned.
  void StoreOwnedPoses(const std::vector<int>& owned, int poseCount = 10) {
    platform::Json slots = platform::Json::array();
    for (int id = 0; id < poseCount; ++id) {
      bool has = false;
      for (int o : owned) has = has || o == id;
      slots.push_back({{"ID", id}, {"item", {{"ID", id}}}, {"owned", has}, {"number", has ? 1 : 0}});
    }
    prefs().SetString("PoseInventory", platform::Json{{"inventoryName", "PoseInventory"}, {"Container", slots}}.dump());
  }
  void StoreAllPosesOwned() { StoreOwnedPoses({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }
  // Best stars per competition, in catalogue order.
  void StoreStars(const std::vector<std::vector<int>>& stars) {
    platform::Json slots = platform::Json::array();
    for (size_t i = 0; i < stars.size(); ++i)
      slots.push_back({{"ID", static_cast<int>(i)}, {"item", {{"ID", static_cast<int>(i)}}}, {"csillagok", stars[i]}});
    prefs().SetString("CompetitionInventory",
                      platform::Json{{"inventoryName", "CompetitionInventory"}, {"Container", slots}}.dump());
  }

  // From the hub's main screen to the world view, ready for a tap.
  void EnterMap() {
    EnterHub();
    Tap("COMPETITION", 0.1);
    for (int i = 0; i < 60 && !CanTap("NORTH AMERICA"); ++i) engine().Advance(0.05);
    ASSERT_EQ(engine().ActiveScene(), "Map");
    ASSERT_TRUE(CanTap("NORTH AMERICA")) << Screen();
  }
  // The region zoomed in, its pins faded in.
  void OpenRegion() {
    Tap("NORTH AMERICA", 0.5);
    ASSERT_EQ(Map().mapWhere, 1) << Screen();
  }
  // A pin's competition screen, faded in and ready for NEXT.
  void OpenCompetition(const std::string& city) {
    Tap(city, 1.7);
    ASSERT_EQ(Map().mapWhere, 2) << Screen();
    ASSERT_TRUE(CanTap("NEXT")) << Screen();
  }
  // NEXT until the category selector shows.
  void ToCategories() {
    for (int i = 0; i < 6 && !CanTap("MEN'S PHYSIQUE"); ++i) Tap("NEXT", 0.6);
    ASSERT_TRUE(CanTap("MEN'S PHYSIQUE")) << Screen();
  }

  // A fresh engine and data folder, for the next row of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  // Through the map to the weigh-in of Miami in men's physique, which the starter swim shorts enter.
  void ToWeighIn(float fat = 0) {
    StoreAthlete("G8M_SwimShort_Recipe", fat);
    StoreAllPosesOwned();
    EnterMap();
    OpenRegion();
    OpenCompetition("Miami");
    ToCategories();
    Tap("MEN'S PHYSIQUE", 0.3);
    ASSERT_TRUE(engine().FindObject("WeighIn")) << Screen();
  }
  // On through the weigh-in's start button: the stadium has loaded (its loading screen is up).
  void ToStadium() {
    ToWeighIn();
    engine().Advance(3);
    Tap("START", 0.0);
    for (int i = 0; i < 60 && engine().ActiveScene() != "Stadium"; ++i) engine().RunFrames(1);
    ASSERT_EQ(engine().ActiveScene(), "Stadium");
  }

  MapZoom& Map() { return *engine().FindComponent<MapZoom>(true); }
  CompetitionDontDestroy* Carrier() { return CompetitionDontDestroy::instance.get(); }
};

}  // namespace torvaline
