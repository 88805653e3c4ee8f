// The hub walked as a player does: from a stored record, on the simulated clock, by taps.
#include "HubFixture.h"
#include "hub/Home.h"
#include "hub/HUDScript.h"
#include "hub/MenuMain.h"
#include "hub/SettingsPanel.h"
#include "platform/core/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::DescribeScreen;
using platform::GameObject;
using platform::ScreenItem;
using platform::ScreenModel;
namespace Application = platform::Application;
using platform::Destroy;
using platform::Engine;
using platform::Handle;
using platform::Image;

namespace torvaline {

TEST_F(HubFixture, MainScreenShowsThePlaceAndCountsTheHudToTheRecordInOneSecond) {
  StoreRecord(XpForLevel(3), 251, 3, 85);
  EnterHub();
  HUDScript* hud = hub().HudScriptObject.get();
  // Entering the hub has already counted up to 251, so the shown value is set back to 0 to give
  // the reopened main screen a full count to run.
  hud->moneyFromValue = 0;
  hub().ShowMenuMain();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->TextMenuName->text, "The Beach");
  // The default ease at half time gives 0.75 of the change: 188.25 coins shows "188".
  engine().Advance(0.5);
  // The tolerance of 3 coins allows for the frame steps not landing exactly on half time.
  EXPECT_NEAR(hud->moneyFromValue, 251 * 0.75f, 3.0f);
  engine().Advance(0.6);
  EXPECT_EQ(hud->TextMoney->text, "251");
  EXPECT_EQ(hud->TextDiamond->text, "3");
  EXPECT_EQ(hud->TextEnergy->text, "85%");
  EXPECT_TRUE(Shows("The Beach"));
}

TEST_F(HubFixture, CounterTextRoundsHalvesToEven) {
  StoreRecord(0);
  EnterHub();
  HUDScript* hud = hub().HudScriptObject.get();
  // A half goes to the even neighbour: 12.5 and 0.5 go down to 12 and 0, while 13.5 goes up to 14.
  // 12.4 is the plain case.
  struct Case {
    float shown;
    const char* text;
  } cases[] = {{12.5f, "12"}, {13.5f, "14"}, {12.4f, "12"}, {0.5f, "0"}};
  for (const Case& c : cases) {
    // Freeze the shown value mid-count: a count to the same value writes it back each update.
    hud->moneyFromValue = c.shown;
    // The count runs from the shown value towards 0, and the step of zero seconds below writes the
    // text before any of that change has happened.
    save().saveData.Money = 0;
    hud->SetMoney();
    hud->moneyFromValue = c.shown;
    engine().Step(0.0f);
    EXPECT_EQ(hud->TextMoney->text, c.text) << c.shown;
    // The count must end before the next case, or it would keep writing over the value set there.
    engine().Advance(1.1);
  }
}

TEST_F(HubFixture, HomePanelOpensAShopAndTheSameShopAgainOnlyClosesThePanel) {
  StoreRecord(0);
  EnterHub();
  hub().MenuFoodPrefab = StandInScreen("FOOD");
  Tap("MENU");
  ASSERT_TRUE(hub().home);
  // The short settle of 0.05 s stops inside the fade, where the switch can still be seen running.
  Tap("FOOD TRUCK", 0.05);
  EXPECT_TRUE(hub().IsSwitching());
  EXPECT_FALSE(CanTap("WORKOUT")) << "the black overlay takes every tap under it";
  engine().Advance(0.4);
  EXPECT_EQ(hub().menuName, "Food");
  EXPECT_FALSE(hub().home) << "a switch destroys the home panel";
  EXPECT_FALSE(hub().menuMain);
  EXPECT_TRUE(hub().menuFood);
  EXPECT_TRUE(Shows("FOOD"));

  Tap("MENU");
  ASSERT_TRUE(hub().home);
  // Asking for the screen already open takes another path: the panel closes at once, with no fade
  // and no rebuilt shop.
  Tap("FOOD TRUCK", 0.05);
  EXPECT_FALSE(hub().IsSwitching()) << "the same screen again starts no fade";
  engine().Advance(0.4);
  EXPECT_FALSE(hub().home);
  EXPECT_EQ(hub().menuName, "Food");
}

TEST_F(HubFixture, HomeAndSettingsPanelsAreNeverStacked) {
  StoreRecord(0);
  EnterHub();
  hub().ShowHome();
  // The second call must find the open panel and add none. Settings are tried both ways, once by
  // tap and once by direct call.
  hub().ShowHome();
  EXPECT_EQ(engine().FindComponents<Home>().size(), 1u);
  Tap("SETTINGS");
  hub().ShowSettings();
  EXPECT_EQ(engine().FindComponents<torvaline::Settings>().size(), 1u);
}

TEST_F(HubFixture, LocationGatesAnswerWithTheirDialogs) {
  // The cases sit on both sides of each gate. Level 9 is refused at the outside gym and level 10
  // admitted, so the limit itself counts as enough. The inside gym opens at level 3 once every
  // beach workout is owned. Choosing the place where the player already stands only gives a
  // dialog.
  struct Case {
    int level;
    bool beachAllOwned;
    const char* tap;
    const char* dialogText;  // "" when the place opens
    int whereAfter;
  } cases[] = {
      {9, true, "OUTSIDE GYM", "You can go above level 10!", 0},
      {10, true, "OUTSIDE GYM", "", 1},
      {3, false, "INSIDE GYM", "Need to unlock all Street Workout trainings easy level!", 0},
      {3, true, "INSIDE GYM", "", 2},
      {3, true, "BEACH", "You are on the beach!", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tap) + " at level " + std::to_string(c.level));
    // Each case gets its own engine and data folder, so neither the place nor the stored record of
    // the case before can leak in.
    TearDown();
    SetUp();
    StoreRecord(XpForLevel(c.level));
    EnterHub();
    // The gates depend on this level, so a mistake in the XP table is caught here and not as a
    // wrong dialog.
    ASSERT_EQ(save().characterLevel, c.level);
    auto& beachInventory = *hub().inventoryWorkout.at(0);
    // An empty inventory is filled from its database first, because the ownership set-up below
    // needs a last slot to take away.
    if (beachInventory.Container.empty())
      for (const auto& item : beachInventory.database().Items) beachInventory.AddItem(item, true, 0);
    auto& beach = beachInventory.Container;
    ASSERT_FALSE(beach.empty());
    for (auto& slot : beach) slot.owned = true;
    if (!c.beachAllOwned) beach.back().owned = false;
    Tap(c.tap);
    engine().Advance(0.6);
    if (*c.dialogText) {
      EXPECT_TRUE(Shows(c.dialogText)) << Screen();
      EXPECT_FALSE(CanTap("WORKOUT")) << "the dialog's background covers the screen";
      Tap("OK");
      EXPECT_FALSE(Shows(c.dialogText));
    }
    // The place is 0 for the beach, 1 for the outside gym and 2 for the inside gym; a refused move
    // leaves it at 0.
    EXPECT_EQ(hub().where, c.whereAfter);
  }
}

TEST_F(HubFixture, SoundToggleIsStoredAndReadBackByANewPanel) {
  StoreRecord(0);
  EnterHub();
  EXPECT_EQ(prefs().GetInt("Sound", 1), 1);
  Tap("MENU");
  Tap("SETTINGS");
  Tap("Sound");
  EXPECT_EQ(prefs().GetInt("Sound", 1), 0);
  Tap("CLOSE#2");  // the settings panel, over the home panel
  Tap("CLOSE");    // the home panel
  Tap("MENU");
  Tap("SETTINGS");
  auto model = DescribeScreen(engine());
  const ScreenItem* sound = model.FindControl("Sound");
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(sound->isOn);
  EXPECT_EQ(prefs().GetInt("Quality", -7), -7) << "nothing writes the quality";
}

TEST_F(HubFixture, LevelUpBannerSlidesInHoldsAndLeavesThenAcknowledgesTheLevel) {
  StoreRecord(XpForLevel(3));
  // An already rated game keeps the rating prompt from following the banner.
  prefs().SetInt("rated", 1);
  EnterHub();
  // The main screen shows the banner when the acknowledged level is behind the actual one, here 2
  // against 3.
  save().lastCharacterLevel = 2;
  hub().ShowMenuMain();
  ASSERT_TRUE(hub().levelUp);
  GameObject* text = hub().levelUp->FindDeep("LevelUpText");
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(text->localPosition.x, 2000);
  // The banner slides in for 0.2 s, holds until 1.7 s and leaves by 1.9 s. The checks fall at 0.2,
  // 1.6 and 1.95 s. The level is acknowledged only at the end, so at 1.6 s it is still 2.
  engine().Advance(0.2);
  EXPECT_NEAR(text->localPosition.x, 0, 1e-3);
  engine().Advance(1.4);
  EXPECT_NEAR(text->localPosition.x, 0, 1e-3) << "held for 1.5 s";
  EXPECT_EQ(save().lastCharacterLevel, 2);
  engine().Advance(0.35);
  EXPECT_FALSE(hub().levelUp) << "gone after 1.9 s";
  EXPECT_EQ(save().lastCharacterLevel, 3);
}

TEST_F(HubFixture, RebuildingTheMainScreenDuringTheBannerShowsNoSecondBanner) {
  StoreRecord(XpForLevel(2));
  EnterHub();
  save().lastCharacterLevel = 1;
  hub().ShowMenuMain();
  engine().Advance(0.5);
  // The switch replaces the main screen half a second into the banner, while the level is still
  // unacknowledged, which is just when a second banner could start.
  hub().SetMenu("Main");
  engine().Advance(3);
  // Level 2 is one of the prompt levels, so a second banner would end in a second prompt; counting
  // the labels reveals it.
  int prompts = 0;
  const ScreenModel model = DescribeScreen(engine());
  for (const ScreenItem* item : model.Items())
    if (item->label == "LIKE THE GAME?") ++prompts;
  EXPECT_EQ(prompts, 1);
}

TEST_F(HubFixture, RatePromptComesAtTheListedLevelsUntilRated) {
  // Levels 2, 5, 10, 15 and 20 ask; 6 and 21 lie just past a listed level and stay silent. The
  // last case repeats level 5 with the game already rated.
  struct Case {
    int level;
    bool rated;
    bool prompt;
  } cases[] = {{2, false, true}, {5, false, true}, {6, false, false}, {10, false, true},
               {15, false, true}, {20, false, true}, {21, false, false}, {5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    TearDown();
    SetUp();
    StoreRecord(XpForLevel(c.level));
    if (c.rated) prefs().SetInt("rated", 1);
    EnterHub();
    // One level behind gives every case a banner, and 2.5 s reaches past its 1.9 s, to where the
    // prompt would stand.
    save().lastCharacterLevel = c.level - 1;
    hub().ShowMenuMain();
    engine().Advance(2.5);
    EXPECT_EQ(Shows("LIKE THE GAME?"), c.prompt) << Screen();
    if (c.prompt) {
      // The list of opened addresses does not belong to the engine, so it is emptied to count this
      // case's tap alone.
      Application::ClearOpenedURLs();
      Tap("YES");
      EXPECT_EQ(prefs().GetInt("rated", 0), 1);
      ASSERT_EQ(Application::OpenedURLs().size(), 1u);
      EXPECT_EQ(Application::OpenedURLs()[0], "market://details?id=" + Application::Identifier());
    }
  }
}

TEST_F(HubFixture, ASecondSwitchDuringTheFadeIsIgnoredAndNoOverlayStays) {
  StoreRecord(0);
  EnterHub();
  hub().SetMenu("Main");
  // 0.1 s is well inside the fade, so the second call meets a running switch.
  engine().Advance(0.1);
  hub().SetMenu("Main");
  engine().Advance(0.5);
  int overlays = 0;
  for (Image* image : engine().FindComponents<Image>())
    if (image->gameObject().name == "ImageMenuDarkBackground") ++overlays;
  EXPECT_EQ(overlays, 0);
  EXPECT_TRUE(CanTap("WORKOUT"));
}

TEST_F(HubFixture, LeavingForTheMapAndComingBackStartsOnTheBeachWithStoredInventories) {
  StoreRecord(XpForLevel(10));
  EnterHub();
  Tap("OUTSIDE GYM");
  engine().Advance(0.6);
  ASSERT_EQ(hub().where, 1);
  // Change an inventory in memory only: the return must read the stored text again.
  auto& food = *hub().inventoryFood;
  // This reference belongs to the hub about to be destroyed; after the return the inventory is
  // reached through hub() again.
  food.Container.clear();
  std::string storedFood = prefs().GetString(food.inventoryName);
  // The handle turns false when the old hub is destroyed, which tells the loop below that the
  // scene has changed. The loop gives up after 100 steps of 0.05 s, so a failed change ends in an
  // assertion and not in a hang.
  Handle<MenuController> before = MenuController::instance;
  Tap("COMPETITION", 0.05);
  hub().SetSceneToMap();  // a second hand-over while the first fades is ignored
  for (int i = 0; i < 100 && before; ++i) engine().Advance(0.05);
  ASSERT_FALSE(before) << "the hub scene was replaced";
  ASSERT_EQ(engine().ActiveScene(), "Map");
  EXPECT_EQ(platform::Log::CountCaptured("Scene loaded: Map"), 1);
  ASSERT_NE(engine().FindObject("PlayerRig"), nullptr) << "the rig travels along to the map";
  engine().Advance(0.3);
  Tap("BACK", 0.05);
  // The return takes the later-entry path: the main screen opens without cover or start tap.
  for (int i = 0; i < 200 && !MainScreenOpen(); ++i) engine().Advance(0.05);
  ASSERT_EQ(engine().ActiveScene(), "Sziget");
  ASSERT_TRUE(MainScreenOpen());
  EXPECT_FALSE(CanTap("TAP TO START"));
  // The player left from the outside gym, place 1; the new hub starts at 0 with both gyms switched
  // off and the player on the beach anchor.
  EXPECT_EQ(hub().where, 0);
  GameObject* anchor = hub().PlayerTransformStreetWorkout.get();
  EXPECT_EQ(hub().PlayerDCA->Position(), anchor->Position());
  EXPECT_FALSE(hub().InsideGymObject->ActiveSelf());
  EXPECT_FALSE(hub().OutsideGymObject->ActiveSelf());
  EXPECT_EQ(hub().inventoryFood->ToStoredText(), storedFood.empty() ? hub().inventoryFood->ToStoredText() : storedFood);
  for (auto& w : hub().inventoryWorkout) {
    // An inventory that was never stored has no text to compare with, so only stored ones are held
    // to theirs.
    std::string stored = prefs().GetString(w->inventoryName);
    if (!stored.empty()) {
      EXPECT_EQ(w->ToStoredText(), stored);
    }
  }
}

TEST_F(HubFixture, TheBeachBarsFittingsComeUpOneByOneAsTheHubOpens) {
  StoreRecord(0);
  engine().LoadSceneNow("Sziget");
  engine().RunFrames(2);
  platform::GameObject* fan = engine().FindObject("BeachBarFan", true);
  platform::GameObject* trophy = engine().FindObject("BeachBarTrophy", true);
  ASSERT_NE(fan, nullptr);
  ASSERT_NE(trophy, nullptr);
  EXPECT_FALSE(fan->ActiveSelf());
  EXPECT_FALSE(trophy->ActiveSelf());
  engine().Advance(0.6);
  EXPECT_NE(fan->ActiveSelf(), trophy->ActiveSelf()) << "one after the other";
  engine().Advance(0.6);
  EXPECT_TRUE(fan->ActiveSelf());
  EXPECT_TRUE(trophy->ActiveSelf());
}

TEST_F(HubFixture, AScreenThisBuildLacksLeadsBackToTheMainScreen) {
  StoreRecord(0);
  EnterHub();
  // Without a prefab the fade still runs, and the switch finds nothing to open at its end. It must
  // then fall back to "Main" in both name and screen, with no overlay left to block taps.
  hub().MenuFoodPrefab = nullptr;
  Tap("MENU");
  Tap("FOOD TRUCK", 0.5);
  EXPECT_TRUE(hub().menuMain);
  EXPECT_EQ(hub().menuName, "Main");
  EXPECT_TRUE(CanTap("WORKOUT"));
}

}  // namespace torvaline
