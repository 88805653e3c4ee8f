// The hub through the real binary's script mode, from a stored record: loading, home panel,
// settings and the location selector, as a player taps them.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/RunCommand.h"
#include "platform/core/Json.h"
#include "progress/SaveData.h"

namespace torvaline {

TEST(HubScript, HomePanelSettingsAndLocationSelectorFromAStoredRecord) {
  TempDir data("torvaline-hub-script");
  const std::string bin = ShellQuoted(TORVALINE_BINARY);
  const std::string dir = " --data-dir " + ShellQuoted(data.path().string());
  SaveData d;
  d.Name = "Zoli";
  d.Money = 120;
  d.Diamond = 2;
  d.Energy = 100;
  d.basicWeightKg = 60;
  d.Muscles = DefaultMuscles();
  ASSERT_EQ(RunCommand(bin + " prefs set GameData " + ShellQuoted(platform::ToJsonText(d)) + dir).exitCode, 0);
  const std::string script =
      "wait 7\ntap \"TAP TO START\"\nwait 4\n"
      "expect \"The Beach\"\nexpect 120\n"
      "tap MENU\nwait 0.5\nexpect HOME\n"
      "tap SETTINGS\nwait 0.5\ntap Music\npref Music\ntap CLOSE\ntap CLOSE\n"
      "tap \"OUTSIDE GYM\"\nwait 0.5\nexpect \"You can go above level 10!\"\ntap OK\n"
      "tap BEACH\nwait 0.5\nexpect \"You are on the beach!\"\ntap OK\n"
      "expect-not \"You are on the beach!\"\n";
  CommandResult r = RunCommand(bin + dir, script);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Music = 0\n");
  CommandResult stored = RunCommand(bin + " prefs get Music" + dir);
  EXPECT_EQ(stored.out, "0\n");
}

}  // namespace torvaline
