// The placing ceremony as a player sees it: the trophies, the player's trophy flying to the
// camera, the place text, the stars stored only when better, a first win's prize paid once per
// competition and category without storing the contest look, and the OK back to the map.
#include "ContestFixture.h"
#include "app/RunningPlay.h"
#include "career/StadiumReward.h"
#include "career/StadiumTrophys.h"
#include "platform/media/Renderer.h"
#include "platform/media/Texture2D.h"
#include "platform/ui/Text.h"
#include "progress/PlayerDontDestroy.h"

namespace torvaline {

class CeremonyTest : public ContestFixture {
 protected:
  StadiumTrophys& Trophies() { return *engine().FindComponent<StadiumTrophys>(true); }
  // Plays the contest against rivals set by `rivals`, up to the ranking.
  void Contest(const std::function<void(Opponent&, Opponent&)>& rivals) {
    UntilMovesShow();
    rivals(*Stage().Opponent1, *Stage().Opponent2);
    PlayContest();
  }
  // From the ranking through the ceremony: the OK button shows.
  void UntilOk() { ASSERT_TRUE(AdvanceUntil([this] { return CanTap("OK"); }, 8)) << Screen(); }
  // From the map's world view to a competition's contest in a category.
  void ContestAt(const std::string& city, const std::string& category) {
    ASSERT_EQ(engine().ActiveScene(), "Map");
    OpenRegion();
    OpenCompetition(city);
    ToCategories();
    Tap(category, 3);
    Tap("START", 0);
    ASSERT_TRUE(AdvanceUntil([this] { return engine().ActiveScene() == "Stadium"; }, 2));
    ASSERT_TRUE(AdvanceUntil([this] { return Stage().ContestStarted(); }, 40));
  }
  // From the map after a contest, Miami's men's physique once more.
  void AgainFromTheMap() {
    engine().Advance(0.5);
    ContestAt("Miami", "MEN'S PHYSIQUE");
  }
};

// Third, then second, then first place in Miami's men's physique: one star, two, three; the prize
// (2 diamonds) at the first win only; a second win stores and pays nothing.
TEST_F(CeremonyTest, EachBetterPlaceStoresItsStarsAndOnlyTheFirstWinPays) {
  auto strongStrong = [](Opponent& a, Opponent& b) { Strong(a), Strong(b); };
  auto strongWeak = [](Opponent& a, Opponent& b) { Strong(a), Weak(b); };
  auto weakWeak = [](Opponent& a, Opponent& b) { Weak(a), Weak(b); };
  struct Row {
    std::function<void(Opponent&, Opponent&)> rivals;
    int place;
    const char* text;
    const char* gradient;
    int stars, diamondsWon;
    bool prize;
  };
  const Row rows[] = {
      {strongStrong, 3, "3rd Place", "Bronze", 1, 0, false},
      {strongWeak, 2, "2nd Place", "Silver", 2, 0, false},
      {weakWeak, 1, "1st Place", "Gold", 3, 2, true},
      {weakWeak, 1, "1st Place", "Gold", 3, 2, false},
  };
  ToContest();
  const SaveData start = StoredRecord();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text + std::string(r.prize ? " (prize)" : ""));
    if (&r != &rows[0]) AgainFromTheMap();
    const std::string storedBefore = prefs().GetString("CompetitionInventory");
    const std::string recordBefore = prefs().GetString("GameData");
    Contest(r.rivals);
    ASSERT_EQ(Game().PlayerPlace(), r.place);
    // Every contestant holds a trophy of the competition, coloured by his place.
    StadiumTrophys& t = Trophies();
    const platform::Color colours[3] = {t.goldColor, t.SilverColor, t.bronzeColor};
    const auto places = StadiumMiniGame::Places(Game().AllPointsOpponent1, Game().AllPointsOpponent2, Game().AllPoints);
    int holder = 0;
    for (auto* h : {&t.TrophyPosOpponent1, &t.TrophyPosOpponent2, &t.TrophyPosPlayer}) {
      platform::Renderer* trophy = (*h)->GetComponentInChildren<platform::Renderer>(true);
      ASSERT_NE(trophy, nullptr);
      EXPECT_EQ(trophy->material().color(), colours[places[static_cast<size_t>(holder++)] - 1]);
      EXPECT_EQ(trophy->material().mainTexture()->name, "GFX/Stadium/Trophy0");
    }
    // The text grows in 5 s after the ranking; nothing is stored before it has.
    engine().Advance(5.5);
    EXPECT_TRUE(Shows(r.text)) << Screen();
    EXPECT_EQ(t.TextPlace->GradientName(), r.gradient);
    EXPECT_FALSE(CanTap("OK"));
    EXPECT_EQ(prefs().GetString("CompetitionInventory"), storedBefore);
    EXPECT_NEAR(t.TrophyPosPlayer->Position().z, t.TrophyCameraPos->Position().z, 1e-4f);
    UntilOk();
    EXPECT_EQ(StoredStars(0), (std::vector<int>{r.stars, 0, 0}));
    EXPECT_EQ(StoredRecord().Money, start.Money);
    EXPECT_EQ(StoredRecord().Diamond, start.Diamond + r.diamondsWon);
    EXPECT_EQ(Shows("+2"), r.prize) << Screen();
    if (!r.prize && r.stars == 3) {
      EXPECT_EQ(prefs().GetString("CompetitionInventory"), storedBefore) << "an equal place stores nothing";
      EXPECT_EQ(prefs().GetString("GameData"), recordBefore);
    }
    Tap("OK", 0.1);
  }
  EXPECT_EQ(engine().ActiveScene(), "Map");
}

TEST_F(CeremonyTest, ThePrizeIsStoredWithoutTheContestLookAndTheOkLeavesOnce) {
  StoreAthlete();
  SaveData d = StoredRecord();
  platform::AvatarRecipe look;
  look.race = "G8M";
  look.slots = {{"Pant", "G8M_SwimShort_Recipe"}, {"Shoe", "G8M_Sneakers_Recipe"}, {"Watch", "G8M_GoldWatch_Recipe"},
                {"Underwear", "G8M_TankTop_Recipe"}, {"Sock", "G8M_CrewSocks_Recipe"}};
  d.recipe = platform::ToJsonText(look);
  prefs().SetString("GameData", platform::ToJsonText(d));
  StoreAllPosesOwned();
  EnterMap();
  ContestAt("Miami", "MEN'S PHYSIQUE");
  platform::Avatar& worn = *LoadSave::instance->avatar;
  EXPECT_EQ(worn.GetWardrobeItemName("Watch"), "") << "the contest look";
  Contest([](Opponent& a, Opponent& b) { Weak(a), Weak(b); });
  UntilOk();
  const SaveData after = StoredRecord();
  EXPECT_EQ(after.Money, d.Money);
  EXPECT_EQ(after.Diamond, d.Diamond + 2);
  platform::AvatarRecipe stored;
  ASSERT_TRUE(platform::FromJsonText(after.recipe, stored));
  EXPECT_EQ(stored.slots.size(), look.slots.size());
  for (const auto& s : look.slots) {
    bool kept = false;
    for (const auto& t : stored.slots) kept = kept || (t.slot == s.slot && t.recipe == s.recipe);
    EXPECT_TRUE(kept) << s.slot;
  }
  StadiumReward* reward = engine().FindComponent<StadiumReward>(true);
  EXPECT_EQ(reward->TextReward->text, "+2");
  EXPECT_EQ(reward->TextReward->GradientName(), "Diamond");
  // Two taps in one frame leave once.
  platform::Log::ClearCaptured();
  ASSERT_TRUE(platform::TapLabel(engine(), "OK"));
  platform::TapLabel(engine(), "OK");
  EXPECT_EQ(PlayerAnimNum(), 0);
  engine().Advance(0.5);
  EXPECT_EQ(engine().ActiveScene(), "Map");
  EXPECT_EQ(platform::Log::CountCaptured("Scene loaded: Map"), 1);
  EXPECT_EQ(engine().FindComponents<PlayerDontDestroy>().size(), 1u);
}

// Los Angeles pays 8 diamonds and no coins; its classic-physique win leaves the other categories'
// stars as they were. Its two rounds each show their name.
TEST_F(CeremonyTest, AWinInAnotherCompetitionAndCategoryPaysItsOwnPrize) {
  StoreAthlete("G8M_MensPhysique");
  StoreAllPosesOwned();
  StoreStars({{3, 1, 0}, {2, 0, 1}});
  EnterMap();
  ContestAt("Los Angeles", "CLASSIC PHYSIQUE");
  const SaveData before = StoredRecord();
  bool tonesRoundShown = false;
  UntilMovesShow();
  Weak(*Stage().Opponent1);
  Weak(*Stage().Opponent2);
  EXPECT_TRUE(app::RunningPlay(engine())) << "the terminal's q asks first during a contest";
  while (!Game().ContestOver()) {
    engine().RunFrames(1);
    tonesRoundShown = tonesRoundShown || Shows("Tones round");
    if (Game().canSwipe) PlayPose();
  }
  EXPECT_FALSE(app::RunningPlay(engine())) << "ranked: quitting loses nothing";
  EXPECT_TRUE(tonesRoundShown);
  UntilOk();
  EXPECT_EQ(StoredStars(1), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(StoredStars(0), (std::vector<int>{3, 1, 0}));
  EXPECT_EQ(StoredRecord().Diamond, before.Diamond + 8);
  EXPECT_EQ(StoredRecord().Money, before.Money);
  StadiumReward* reward = engine().FindComponent<StadiumReward>(true);
  EXPECT_EQ(reward->TextReward->text, "+8");
  EXPECT_EQ(reward->TextReward->GradientName(), "Diamond");
  EXPECT_NE(Screen().find("bar_diamond"), std::string::npos) << Screen();
}

}  // namespace torvaline
