// The road of a new game through the real binary's script mode, from a fresh data folder: the
// creator, the name "Zed", the intro stage's show-down, the hub's loading and its main screen.
#include <gtest/gtest.h>

#include <sstream>

#include "TempDir.h"
#include "app/RoadScript.h"
#include "platform/core/Json.h"
#include "progress/SaveData.h"

namespace torvaline {

TEST(NewGameScript, FromAFreshDataFolderToTheMainScreen) {
  TempDir data("torvaline-newgame-script");
  CommandResult r = PlayRoad("newgame", data.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, RoadExpectedOutput("newgame"));

  // The record as the stage found it and as it left it.
  std::vector<std::string> records;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("GameData = ", 0) == 0) records.push_back(line);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], records[1]) << "the stage stores nothing";

  SaveData d;
  ASSERT_TRUE(platform::FromJsonText(StoredPref(data.path(), "GameData"), d));
  EXPECT_EQ(d.Name, "Zed");
  EXPECT_EQ(d.Money, 100);
  EXPECT_EQ(d.Muscles.size(), 11u);
  for (const char* piece : {"G8M_Hair_Jake_Recipe", "G8M_FacialHair_Szakal", "G8M_SwimShort_Recipe"})
    EXPECT_NE(d.recipe.find(piece), std::string::npos) << piece << " in the creator's look";
  EXPECT_EQ(d.recipe.find("G8M_Tanga_Recipe"), std::string::npos) << "the contest trunks were the stage's only";
  EXPECT_EQ(StoredPref(data.path(), "loadedOnce"), "1");
}

}  // namespace torvaline
