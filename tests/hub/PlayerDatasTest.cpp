// The main screen's player data panel and its five statistics pages, read off the screen.
#include "hub/MenuMain.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "hub/MenuMainPlayerDatas.h"
#include "hub/PlayerDatasMuscleItem.h"
#include "progress/startup/HubLoadingFixture.h"

using platform::Color;
namespace Log = platform::Log;

namespace torvaline {

namespace {

// Stores a record, enters the main screen and compares the texts, sliders and muscle rows found
// there with what the record should give. The record has to be stored and edited before the screen
// is entered. Most checks go through visible text and taps, while a few call the panel directly to
// reach states that tapping does not offer.
class PlayerDatasTest : public HubLoadingFixture {
 protected:
  // Looks the panel up afresh through the hub on each call, so it needs the main screen to be
  // open.
  MenuMainPlayerDatas& panel() { return *hub().menuMain->GetComponent<MenuMain>()->menuMainPlayerDatas; }
  // Collects the rows present in the scene in the order the engine finds them, and returns an
  // empty list when there are none.
  std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (PlayerDatasMuscleItem* row : engine().FindComponents<PlayerDatasMuscleItem>()) names.push_back(row->TextMuscleName->text);
    return names;
  }
};

TEST_F(PlayerDatasTest, ANewGameShowsLevelOneTheXpToLevelTwoAndSixtyKilos) {
  StoreRecord(0);
  EnterMainScreen();
  for (const char* text : {"Tester", "LEVEL 1", "1", "LEVEL 2 (1100 XP)", "60Kg"}) EXPECT_TRUE(Shows(text)) << text << "\n" << Screen();
  EXPECT_FLOAT_EQ(panel().SliderLevel->value(), 0);
  EXPECT_FLOAT_EQ(panel().SliderNextLevel->value(), 0);
}

TEST_F(PlayerDatasTest, AllMusclesAt220XpWithTenPercentFat) {
  StoreRecord(220);
  EditRecord([](SaveData& d) { d.bodyFatPercent = 10; });
  EnterMainScreen();
  // 11 x 220 XP is exactly where level 3 starts; each muscle sits at the top of its level 2.
  for (const char* text : {"LEVEL 3", "LEVEL 4 (1540 XP)", "65.66Kg"}) EXPECT_TRUE(Shows(text)) << text << "\n" << Screen();
  Tap("DETAILS");
  EXPECT_FALSE(Shows("BEACH")) << "the details replace the location buttons";
  for (const char* text : {"BASICS", "0.66Kg", "10%", "100.0%"}) EXPECT_TRUE(Shows(text)) << text << "\n" << Screen();
  // The longer wait lets the row sliders finish filling before they are compared with 1 below.
  Tap(">", 2.1);
  EXPECT_TRUE(Shows("ARMS"));
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"BICEPS", "TRICEPS", "FOREARM"}));
  EXPECT_TRUE(Shows("LEVEL 2"));
  for (PlayerDatasMuscleItem* row : engine().FindComponents<PlayerDatasMuscleItem>())
    EXPECT_FLOAT_EQ(row->SliderMuscle->value(), 1) << row->TextMuscleName->text;
  EXPECT_FALSE(Shows("0.66Kg")) << "the basics are off on a group page";
  Tap(">");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"THIGH", "CALF", "GLUTEUS"}));
  Tap(">");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"BACK", "NECK", "SHOULDER"}));
  Tap(">");
  EXPECT_TRUE(Shows("CHEST/ABS"));
  // The four group pages hold 3, 3, 3 and 2 rows, which together make up the 11 muscles.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"CHEST", "ABS"}));
  Tap(">");
  EXPECT_TRUE(Shows("BASICS")) << "next from the last page is the first";
  Tap("<");
  EXPECT_TRUE(Shows("CHEST/ABS")) << "previous from the first page is the last";
  // Closing on the last page matters: a remembered page would bring CHEST/ABS back when the
  // details open again.
  Tap("CLOSE");
  EXPECT_FALSE(Shows("CHEST/ABS"));
  EXPECT_TRUE(CanTap("BEACH"));
  Tap("DETAILS");
  EXPECT_TRUE(Shows("BASICS")) << "the details open on the first page again";
}

TEST_F(PlayerDatasTest, TheBarColourFollowsTheValueOneStepLate) {
  StoreRecord(0);
  EnterMainScreen();
  MenuMainPlayerDatas& p = panel();
  p.SliderNextLevel->SetValue(0.5f);
  // The slider's 0.5 and this 0.8 differ on purpose. ValueChange must colour both bars from the
  // old 0.5 and then move both sliders to 0.8.
  p.tweenFloat = 0.8f;
  p.ValueChange();
  const Color expected = Color::Lerp(p.color1, p.color2, 0.5f);
  EXPECT_FLOAT_EQ(p.SliderNextLevelImage->color.g, expected.g);
  EXPECT_FLOAT_EQ(p.SliderLevelImage->color.b, expected.b);
  EXPECT_FLOAT_EQ(p.SliderLevel->value(), 0.8f);
  EXPECT_FLOAT_EQ(p.SliderNextLevel->value(), 0.8f);
}

TEST_F(PlayerDatasTest, AMuscleTheRecordLacksLeavesItsRowEmpty) {
  StoreRecord(0);
  EnterMainScreen();
  Tap("DETAILS");
  // Counting the earlier messages first means only the two added by the calls below are tested.
  int errors = Log::CountCaptured("the record has no muscle");
  // With 11 muscles counted from 0, the last is 10, so 11 and -1 lie just outside either end.
  panel().CreateMuscleItem(11);
  panel().CreateMuscleItem(-1);
  EXPECT_EQ(Log::CountCaptured("the record has no muscle"), errors + 2);
  panel().SetDetailedDatasPage(7);  // no such page: nothing is built
  EXPECT_TRUE(RowNames().empty());
  // Leaving the main screen while its bars fill stops them quietly.
  hub().SetMenu("Main");
  engine().Advance(3);
  EXPECT_TRUE(hub().menuMain);
}

}  // namespace

}  // namespace torvaline
