// The hub road through the real binary's script mode, from a stored record: loading, home panel,
// settings and the location selector, as a player taps them.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/RoadScript.h"
#include "platform/core/Json.h"
#include "progress/SaveData.h"

namespace torvaline {

TEST(HubScript, HomePanelSettingsAndLocationSelectorFromAStoredRecord) {
  TempDir data("torvaline-hub-script");
  SaveData d;
  d.Name = "Zoli";
  d.Money = 120;
  d.Diamond = 2;
  d.Energy = 100;
  d.basicWeightKg = 60;
  d.Muscles = DefaultMuscles();
  ASSERT_TRUE(StorePref(data.path(), "GameData", platform::ToJsonText(d)));
  CommandResult r = PlayRoad("hub", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("hub"));
  EXPECT_EQ(StoredPref(data.path(), "Music"), "0");
}

}  // namespace torvaline
