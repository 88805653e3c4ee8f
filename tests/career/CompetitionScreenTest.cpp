// The competition screen as a player taps through it: the rules round by round, the pose list, the
// prize, the categories with their best stars, and the entry rules with their exact dialogs.
#include "CareerFixture.h"
#include "career/CompetitionCategoryItem.h"
#include "career/Competitions.h"
#include "hub/PopUp.h"
#include "platform/ui/Text.h"

namespace torvaline {

namespace {
// The rules texts are compared character for character, so the slashes around the round's name and
// the line break after it belong to the expectation.
const char* kRound1 = "/Symmetry round/\nMuscle mass and symmetry are closely evaluated in this round.";
const char* kRound2 =
    "/Tones round/\nThe bodybuilders do mandatory poses, flex their muscles, and this tends to show off bodyfat level.";
const char* kRound3 = "/All round/\nMuscle mass, bodyweight and symmetry are closely evaluated in this round.";
}  // namespace

// Its helpers look the component up again at each call instead of keeping a pointer, so they still
// work after a Restart() within one test.
class CompetitionScreen : public CareerFixture {
 protected:
  Competitions& Comps() { return *engine().FindComponent<Competitions>(true); }
  // A hidden text counts as "", even if it still holds its last string, so one comparison checks
  // both the wording and that the text is switched on.
  std::string Judging() { return Comps().JudgingText->gameObject().ActiveSelf() ? Comps().JudgingText->text : ""; }
  std::string Poses() { return Comps().PosesText->gameObject().ActiveSelf() ? Comps().PosesText->text : ""; }
  // The dialog on the map, or none.
  PopUp* Dialog() { return engine().FindComponent<PopUp>(); }
  void ExpectDialog(const std::string& header, const std::string& text) {
    PopUp* d = Dialog();
    // A failed ASSERT leaves only this helper: the calling test records the failure and runs on
    // with its next line.
    ASSERT_NE(d, nullptr) << Screen();
    EXPECT_EQ(d->TextHeader->text, header);
    EXPECT_EQ(d->TextDescription->text, text);
  }
  // Stars in the best of 9 of every competition: every pin of the map is open.
  void StoreEveryPinOpen() { StoreStars({{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}}); }
};

TEST_F(CompetitionScreen, AThreeRoundCompetitionShowsEachRoundThenItsPosesThenTheCategories) {
  StoreAthlete();
  StoreEveryPinOpen();
  EnterMap();
  OpenRegion();
  Tap("Las Vegas", 0.0);
  engine().Advance(0.2);
  EXPECT_EQ(Map().mapWhere, 1) << "the screen opens once the overlay is black";
  engine().Advance(0.2);
  EXPECT_EQ(Map().mapWhere, 2);
  EXPECT_EQ(Comps().CompetitionNameText->text, "DESERT IRON PRO");
  EXPECT_FALSE(CanTap("NEXT")) << "the screen fades in first";
  engine().Advance(1.3);
  ASSERT_TRUE(CanTap("NEXT"));
  EXPECT_EQ(Carrier()->competitionNumber, 2);
  EXPECT_TRUE(CanTap("ROUND >")) << "more than one round: the round arrows show";
  EXPECT_EQ(Judging(), kRound1);
  EXPECT_TRUE(Shows("11"));
  EXPECT_EQ(Comps().AwardImage->SpriteName(), "GFX/HUD/bar_diamond");
  Tap("NEXT");
  EXPECT_EQ(Judging(), kRound2);
  Tap("NEXT");
  EXPECT_EQ(Judging(), kRound3);
  Tap("NEXT");
  EXPECT_EQ(Poses(), "POSES:\n- FRONT DOUBLE BICEPS\n- SIDE CHEST\n- FRONT LAT SPREAD\n- FRONT RELAXED\n- BACK DOUBLE BICEPS\n");
  EXPECT_FALSE(CanTap("MEN'S PHYSIQUE"));
  Tap("NEXT", 0.6);
  EXPECT_TRUE(CanTap("MEN'S PHYSIQUE")) << Screen();
  EXPECT_FALSE(CanTap("NEXT")) << "the faded rules take no further tap";
}

TEST_F(CompetitionScreen, TheRoundArrowsWrapAndAfterThePoseListLeadStraightToTheCategories) {
  StoreAthlete();
  StoreEveryPinOpen();
  EnterMap();
  OpenRegion();
  OpenCompetition("Las Vegas");
  Tap("< ROUND");
  EXPECT_EQ(Judging(), kRound3) << "from the first round back to the last";
  Tap("ROUND >");
  EXPECT_EQ(Judging(), kRound1) << "from the last round on to the first";
  // Two taps reach the third round, the third tap the pose list.
  for (int i = 0; i < 3; ++i) Tap("NEXT");
  ASSERT_FALSE(Poses().empty());
  Tap("ROUND >");
  EXPECT_EQ(Judging(), kRound1) << "the arrows bring a round's rules back";
  Tap("< ROUND");
  EXPECT_EQ(Judging(), kRound3);
  // In a first read-through NEXT on the last round opens the pose list; here it skips it, so
  // having seen the list must outlast the arrow taps.
  Tap("NEXT", 0.6);
  EXPECT_TRUE(CanTap("CLASSIC PHYSIQUE")) << "the pose list was seen: on to the categories";
}

TEST_F(CompetitionScreen, AOneRoundCompetitionHasNoRoundArrowsAndADiamondPrizeShowsItsPicture) {
  StoreAthlete();
  StoreEveryPinOpen();
  EnterMap();
  OpenRegion();
  OpenCompetition("Miami");
  EXPECT_FALSE(Comps().RoundSelector->ActiveSelf());
  Tap("NEXT");
  EXPECT_EQ(Poses(), "POSES:\n- FRONT DOUBLE BICEPS\n- FRONT RELAXED\n");
  Tap("NEXT", 0.6);
  EXPECT_TRUE(CanTap("BODYBUILDING"));
  Tap("BACK", 0.7);
  // Opened in the same visit to the map as Miami, which pays coins, so the prize picture has to
  // change with the competition.
  OpenCompetition("Los Angeles");
  EXPECT_TRUE(Shows("8"));
  EXPECT_EQ(Comps().AwardImage->SpriteName(), "GFX/HUD/bar_diamond") << "no coins: the diamond prize";
}

TEST_F(CompetitionScreen, EachCategoryShowsTheBestStarsWonInIt) {
  StoreAthlete();
  // One list per competition, one number per category; three different values make swapped rows
  // fail.
  StoreStars({{2, 0, 3}});
  EnterMap();
  OpenRegion();
  OpenCompetition("Miami");
  ToCategories();
  engine().Advance(1);
  std::vector<int> shown;
  for (const auto& item : Comps().CompetitionCategoryItems) shown.push_back(item->StarsShown());
  EXPECT_EQ(shown, (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(Comps().CompetitionCategoryItems[0]->alpha, 1) << "the rows have faded in";
}

// The trunks rule, then the pose rule, with their exact texts; wearing no trunks refuses silently.
TEST_F(CompetitionScreen, TheEntryRulesNameWhatIsMissing) {
  struct Row {
    const char* trunks;
    // Also the index into labels below, whose order must therefore follow the category numbers.
    int category;
    const char* header;  // "" for no dialog
    const char* text;
    bool weighIn;
  };
  const Row rows[] = {
      {"G8M_SwimShort_Recipe", 0, "", "", true},
      {"G8M_SwimShort_Ananas_Recipe", 0, "", "", true},
      {"G8M_SwimShort_Dots_Recipe", 0, "", "", true},
      {"G8M_SwimShort_Military_Recipe", 0, "", "", true},
      {"G8M_MensPhysique", 1, "", "", true},
      {"G8M_Tanga_Recipe", 2, "", "", true},
      {"G8M_Tanga_Recipe", 0, "WRONG PANT", "You need to wear swimshort!", false},
      {"G8M_SwimShort_Recipe", 1, "WRONG PANT", "You need to wear men's physique trunk!", false},
      {"G8M_SwimShort_Dots_Recipe", 2, "WRONG PANT", "You need to wear bodybuilding trunk!", false},
      {"", 0, "", "", false},
  };
  const char* labels[] = {"MEN'S PHYSIQUE", "CLASSIC PHYSIQUE", "BODYBUILDING"};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.trunks) + " in category " + std::to_string(row.category));
    StoreAthlete(row.trunks);
    // With every pose owned the pose rule cannot refuse, so the trunks alone decide each row.
    StoreAllPosesOwned();
    EnterMap();
    OpenRegion();
    OpenCompetition("Miami");
    ToCategories();
    Tap(labels[row.category], 0.5);
    // Holds for refused rows as well: the carrier keeps the tapped category even when no weigh-in
    // follows.
    EXPECT_EQ(Carrier()->categoryNumber, row.category) << "set before any check";
    if (row.header[0]) {
      ExpectDialog(row.header, row.text);
      Tap("OK", 0.3);
      EXPECT_EQ(Dialog(), nullptr);
      EXPECT_TRUE(CanTap(labels[row.category])) << "the categories stay open behind the dialog";
    } else {
      EXPECT_EQ(Dialog(), nullptr) << Screen();
    }
    EXPECT_EQ(Comps().WeightInObject->ActiveSelf(), row.weighIn);
    // The next row stores another athlete and walks in from the hub again, so it needs a fresh
    // start.
    Restart();
  }
}

// Every pose not yet learned is named, in round order, a pose wanted by two rounds twice; the
// trunks come first.
TEST_F(CompetitionScreen, NeededPosesAreNamedInRoundOrder) {
  // The default athlete wears swimshorts, which men's physique accepts, so the check gets as far
  // as the poses.
  StoreAthlete();
  StoreEveryPinOpen();
  StoreOwnedPoses({0, 2, 3});  // Las Vegas: [0, 2] [1, 8] [3]; Toronto: [0, 3, 5] [4, 6] [7]
  EnterMap();
  OpenRegion();
  OpenCompetition("Las Vegas");
  ToCategories();
  Tap("MEN'S PHYSIQUE", 0.5);
  ExpectDialog("NEEDED POSE", "You need to learn FRONT LAT SPREAD, FRONT RELAXED pose!");
  Tap("OK", 0.3);
  Tap("BACK", 0.7);
  // Without the owned 2 and 3, New York leaves 1, then 5, 6, 9, then 4, 7: VACUUM (9) is named
  // before BACK LAT SPREAD (4), which a list sorted by number would turn round.
  OpenCompetition("New York");
  ToCategories();
  Tap("MEN'S PHYSIQUE", 0.5);
  // New York: [1, 2, 3] [5, 6, 9] [4, 7]
  ExpectDialog("NEEDED POSE",
               "You need to learn FRONT LAT SPREAD, SIDE TRICEPS, ABDOMINALS AND THIGH, VACUUM, BACK LAT SPREAD, "
               "MOST MUSCULAR pose!");
  Tap("OK", 0.3);
  EXPECT_FALSE(Comps().WeightInObject->ActiveSelf());
}

TEST_F(CompetitionScreen, APoseCalledForByTwoRoundsIsListedTwice) {
  StoreAthlete();
  StoreEveryPinOpen();
  // Pose 1 is all the second round asks for as shipped, so only the edit below makes that round
  // lack a pose.
  StoreOwnedPoses({1});
  EnterMap();
  OpenRegion();
  OpenCompetition("Los Angeles");  // [0, 8] [1]
  // For this test its second round calls for the first pose again (the catalogue is shared: put back).
  struct SecondRound {
    CompetitionObject& c;
    // Copied from c, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::vector<int> old = c.Rounds[1].Poses;
    // Runs even when a failed ASSERT ends the test early, so later tests find the shipped poses.
    ~SecondRound() { c.Rounds[1].Poses = old; }
  } edit{const_cast<CompetitionObject&>(*Comps().ShownCompetition())};
  // The rounds are now [0, 8] [0] with neither pose owned, so the dialog names 0, 8 and 0 again;
  // dropping duplicates would lose the last name.
  edit.c.Rounds[1].Poses = {0};
  ToCategories();
  Tap("MEN'S PHYSIQUE", 0.5);
  ExpectDialog("NEEDED POSE", "You need to learn FRONT DOUBLE BICEPS, FRONT RELAXED, FRONT DOUBLE BICEPS pose!");
}

}  // namespace torvaline
