// The main screen's head icons: which notices show, in which slots, and what their text boxes do.
#include "hub/FreeGift.h"
#include "hub/HeadIconItem.h"
#include "hub/HeadIcons.h"
#include "hub/MenuMain.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/startup/HubLoadingFixture.h"

namespace Random = platform::Random;



namespace torvaline {

namespace {

// The tests read the slots as an ordered list of type and text, so one comparison covers which
// notices show, their order and their wording. The accessors look up the main screen anew on each
// call, because a switch to "Main" rebuilds it and its icons.
class HeadIconsTest : public HubLoadingFixture {
 protected:
  HeadIcons& icons() { return *hub().menuMain->GetComponent<MenuMain>()->headIcons; }
  HeadIconItem& Slot(int i) { return *icons().HeadIconItems[static_cast<size_t>(i)]; }
  struct Shown {
    ItemType type;
    std::string text;
    bool operator==(const Shown&) const = default;
  };
  // Slots are visited by index and inactive ones skipped, so leftover text in a hidden slot never
  // reaches the result.
  std::vector<Shown> ShownIcons() {
    std::vector<Shown> out;
    for (int i = 0; i < static_cast<int>(icons().HeadIconItems.size()); ++i)
      if (Slot(i).gameObject().ActiveSelf()) out.push_back({Slot(i).type, Slot(i).TextHeadIconText->text});
    return out;
  }
  // Switches every slot off and runs one kind check alone.
  template <class F>
  std::vector<Shown> Alone(F check) {
    // The counter has to go back to 0 along with hiding the slots; otherwise the check would go on
    // after the icons already placed instead of in slot 0.
    icons().activeHeadIcon = 0;
    for (auto& s : icons().HeadIconItems) s->gameObject().SetActive(false);
    check(icons());
    return ShownIcons();
  }
};

TEST_F(HeadIconsTest, AGiftANewFoodAndANewSupplementFillTheThreeSlotsInThatOrder) {
  StoreRecord(0);
  prefs().SetInt("loadedOnce", 1);  // no starter supplements: the protein is new
  EnterMainScreen();
  Random::Seed(3);
  // The gift is drawn before the switch, since the icons are chosen when the main screen opens.
  // The second that follows covers both the fade and the icon's 0.5 s growth.
  hub().freeGift->ShowFreeGift();
  hub().SetMenu("Main");
  engine().Advance(1.0);
  EXPECT_EQ(ShownIcons(), (std::vector<Shown>{{ItemType::FreeGift, "Check For Free Gift!"},
                                              {ItemType::Food, "New food at the truck: BANANA!"},
                                              {ItemType::Supplement, "New supplement in the shop: PROTEIN!"}}));
  EXPECT_EQ(icons().activeHeadIcon, 3);
  EXPECT_EQ(Slot(1).ImageHeadIcon->SpriteName(), "GFX/Menu/HeadIcons/HeadIconFood");
  EXPECT_EQ(Slot(2).ImageHeadIcon->SpriteName(), "GFX/Menu/HeadIcons/HeadIconSupplement");
  EXPECT_FLOAT_EQ(Slot(2).ImageHeadIcon->gameObject().localScale.x, 1) << "popped in over 0.5 s";
}

TEST_F(HeadIconsTest, WithoutGiftOrNewSupplementTheLaterKindsFollowInTheirOrder) {
  StoreRecord(0);
  EnterMainScreen();
  // The usual first start gives the starter supplements, so no supplement is new. With no gift due
  // either, food moves up to slot 0 and hair and street workout take the slots left.
  EXPECT_EQ(ShownIcons(), (std::vector<Shown>{{ItemType::Food, "New food at the truck: BANANA!"},
                                              {ItemType::Hair, "New hairstyle at the barber: BALD!"},
                                              {ItemType::StreetWorkout, "New workout: SIT UPS!"}}));
  EXPECT_EQ(Slot(2).ImageHeadIcon->SpriteName(), "GFX/Menu/HeadIcons/HeadIconStreetWorkout");
}

TEST_F(HeadIconsTest, TheInsideGymIsAnnouncedOnlyWhenEveryBeachWorkoutIsOwned) {
  StoreRecord(XpForLevel(12));
  EnterMainScreen();
  auto inside = [this](HeadIcons& i) {
    i.CheckDatabaseForNewInsideWorkoutItem(*hub().databaseWorkout[2], *hub().inventoryWorkout[2]);
  };
  auto& beach = hub().inventoryWorkout[0]->Container;
  ASSERT_FALSE(beach.empty());
  for (auto& s : beach) s.owned = true;
  // Only the last workout is left unowned: a single gap must be enough to hold back the notice.
  beach.back().owned = false;
  EXPECT_TRUE(Alone(inside).empty()) << "one beach workout is not owned";
  beach.back().owned = true;
  EXPECT_EQ(Alone(inside), (std::vector<Shown>{{ItemType::InsideGymWorkout, "New workout: CABLE CROSSOVER!"}}));
  EXPECT_EQ(Slot(0).ImageHeadIcon->SpriteName(), "GFX/Menu/HeadIcons/HeadIconInsideGym");
}

TEST_F(HeadIconsTest, AWorkoutIsAnnouncedWithTheHighestDifficultyReached) {
  StoreRecord(XpForLevel(16));
  EnterMainScreen();
  auto& beach = *hub().inventoryWorkout[0];
  // Every other workout is set to level 6 so that none has a difficulty left to announce, and sit
  // ups alone decide the result.
  for (auto& s : beach.Container) {
    s.owned = true;
    s.activeLevel = 6;
  }
  beach.Container[0].activeLevel = 1;  // sit ups: difficulties 2 and 3 reached since
  auto check = [this](HeadIcons& i) { i.CheckDatabaseForNewWorkoutItem(*hub().databaseWorkout[0], *hub().inventoryWorkout[0]); };
  // From level 1 both 2 and 3 are newly reached, yet one notice appears and names the higher,
  // HARD. With 3 already active there is nothing to announce.
  EXPECT_EQ(Alone(check), (std::vector<Shown>{{ItemType::StreetWorkout, "SIT UPS: HARD unlocked!"}}));
  beach.Container[0].activeLevel = 3;
  EXPECT_TRUE(Alone(check).empty());
}

TEST_F(HeadIconsTest, ATapShowsTheTextBoxFor4SecondsAndATapOnItOpensTheScreen) {
  StoreRecord(0);
  EnterMainScreen();
  hub().MenuFoodPrefab = StandInScreen("FOOD");
  Tap("HeadIcon1", 0.1);
  EXPECT_TRUE(CanTap("New food at the truck: BANANA!")) << Screen();
  // The second tap comes about 3.1 s after the first. 3.6 s after it the box still shows, though
  // the first tap's 4 s are long over; at 4.3 s it is gone.
  engine().Advance(3.0);
  Tap("HeadIcon1", 0.1);  // a new tap restarts the count
  engine().Advance(3.5);
  EXPECT_TRUE(CanTap("New food at the truck: BANANA!")) << Screen();
  engine().Advance(0.7);
  EXPECT_FALSE(CanTap("New food at the truck: BANANA!")) << "hidden 4 s after the last tap";
  EXPECT_FALSE(Slot(0).buttonTextBox->ActiveSelf());
  Tap("HeadIcon1", 0.1);
  Tap("New food at the truck: BANANA!", 0.5);
  EXPECT_EQ(hub().menuName, "Food");
  EXPECT_TRUE(Shows("FOOD"));
}

TEST_F(HeadIconsTest, ATapWhileTheBoxFadesOutShowsItFullyAndItStillHidesOnTime) {
  StoreRecord(0);
  EnterMainScreen();
  const std::string box = "New food at the truck: BANANA!";
  Tap("HeadIcon1", 0.1);
  // With the tap's own 0.1 s this is about 4.05 s, just past the hold, so the alpha has started to
  // fall but the box is still active.
  engine().Advance(3.95);  // the fade-out has begun
  // The pointer can be kept to the end of the test because hiding switches the box off and does
  // not destroy it.
  platform::CanvasGroup* group = Slot(0).buttonTextBox->GetComponent<platform::CanvasGroup>();
  ASSERT_LT(group->alpha, 1);
  Tap("HeadIcon1", 0.5);  // past the end of the fade it interrupted
  EXPECT_FLOAT_EQ(group->alpha, 1) << "the interrupted fade no longer runs on to nothing";
  EXPECT_TRUE(CanTap(box)) << Screen();
  // About 3.9 s after the second tap the box is still full; the next 0.4 s take it past 4 s and
  // through its fade.
  engine().Advance(3.4);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  engine().Advance(0.4);
  EXPECT_FALSE(Slot(0).buttonTextBox->ActiveSelf()) << "hidden 4 s after the last tap";
  EXPECT_FALSE(CanTap(box));
}

}  // namespace

}  // namespace torvaline
