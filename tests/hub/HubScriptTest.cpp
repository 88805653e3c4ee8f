// The hub roads through the real binary's script mode, from a stored record: loading, home panel,
// settings and the location selector; the pose trainer's introduction.
#include <gtest/gtest.h>

#include "HubRoad.h"
#include "TempDir.h"

namespace torvaline {

TEST(HubScript, HomePanelSettingsAndLocationSelectorFromAStoredRecord) {
  TempDir data("torvaline-hub-script");
  ASSERT_TRUE(StoreHubRoadRecord(data.path()));
  CommandResult r = PlayRoad("hub", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("hub"));
  EXPECT_EQ(StoredPref(data.path(), "Music"), "0");
}

TEST(HubScript, ThePoseTrainerIntroducesThePoseScreenOnceAndItIsStored) {
  TempDir data("torvaline-talks-script");
  ASSERT_TRUE(StoreHubRoadRecord(data.path()));
  CommandResult r = PlayRoad("talks", data.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("talks"));
  EXPECT_EQ(StoredPref(data.path(), "PoseDuma"), "1");
}

}  // namespace torvaline
