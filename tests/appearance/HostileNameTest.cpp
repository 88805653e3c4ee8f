// Hostile players: a name of 100,000 characters with quotes, backslashes, control characters, NUL,
// right-to-left marks and bytes that are not UTF-8, typed through the creator or found in a save.
// It reaches the record and every screen that shows the name (the stage, the main screen, the
// statistics panel, the stadium's stat card) without a crash, and the record stays readable with
// the name exactly as stored.
#include <string>

#include "HostileText.h"
#include "career/CareerFixture.h"
#include "platform/core/Json.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"

namespace torvaline {

namespace {

constexpr size_t kHostileLength = 100'000;

class HostileName : public CareerFixture {
 protected:
  SaveData Record() {
    SaveData d;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d)) << "the record no longer reads";
    return d;
  }
  // Runs the clock until `text` shows (at most `limit` seconds).
  bool ShowsWithin(const std::string& text, double limit) {
    for (double t = 0; t < limit && !Shows(text); t += 0.25) engine().Advance(0.25);
    return Shows(text);
  }
  // An athlete whose stored name is the hostile text as the record's writer keeps it.
  std::string StoreHostileAthlete() {
    StoreAthlete();
    SaveData d = Record();
    d.Name = HostileText();
    prefs().SetString("GameData", platform::ToJsonText(d));
    const std::string stored = Record().Name;
    EXPECT_GE(stored.size(), kHostileLength) << "the name reaches the record whole";
    return stored;
  }
};

}  // namespace

TEST_F(HostileName, TypedIntoTheCreatorItReachesTheRecordAndTheStage) {
  engine().LoadSceneNow(FirstSceneName());
  engine().Advance(1);
  ASSERT_EQ(engine().ActiveScene(), "Main");
  Tap("NameField", 0.1);
  platform::InputField* field = platform::Input::Of(engine()).FocusedField();
  ASSERT_TRUE(field);
  // Typed in pieces, as keys arrive; a line break ends the edit, so the field is focused again.
  const std::string text = HostileText();
  for (size_t at = 0; at < text.size(); at += 997) {
    if (!platform::Input::Of(engine()).FocusedField()) Tap("NameField", 0);
    platform::Input::Of(engine()).TypeText(text.substr(at, 997));
  }
  const std::string typed = field->text();
  ASSERT_FALSE(typed.empty());
  EXPECT_EQ(typed, platform::CleanFieldText(typed, 0)) << "the field holds only what it accepts";
  Tap("SAVE", 0.5);
  Tap("YES", 0.2);
  // The record holds exactly the name the field showed.
  const std::string stored = Record().Name;
  EXPECT_EQ(stored, typed);
  EXPECT_TRUE(ShowsWithin(stored, 5)) << Screen();
  EXPECT_EQ(engine().ActiveScene(), "Stage");
}

TEST_F(HostileName, FromASaveItShowsOnTheStageTheMainScreenTheStatisticsAndTheStatCard) {
  const std::string name = StoreHostileAthlete();
  engine().LoadSceneNow("Stage");
  EXPECT_TRUE(ShowsWithin(name, 5)) << "the stage";

  Restart();
  StoreHostileAthlete();
  StoreAllPosesOwned();
  EnterHub();
  EXPECT_TRUE(Shows(name)) << "the main screen";
  Tap("DETAILS");
  EXPECT_TRUE(ShowsWithin(name, 1)) << "the statistics panel";
  Tap("DETAILS");
  Tap("COMPETITION", 0.1);
  for (int i = 0; i < 60 && !CanTap("NORTH AMERICA"); ++i) engine().Advance(0.05);
  OpenRegion();
  OpenCompetition("Miami");
  ToCategories();
  Tap("MEN'S PHYSIQUE", 0.3);
  engine().Advance(3);
  Tap("START", 0.0);
  for (int i = 0; i < 60 && engine().ActiveScene() != "Stadium"; ++i) engine().RunFrames(1);
  ASSERT_EQ(engine().ActiveScene(), "Stadium");
  EXPECT_TRUE(ShowsWithin(name, 40)) << "the stadium's stat card";
  EXPECT_EQ(Record().Name, name) << "the record keeps the name byte for byte";
}

}  // namespace torvaline
