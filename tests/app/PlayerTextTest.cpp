// Player words for code names, and the status line's order of importance.
#include <gtest/gtest.h>

#include "app/PlayerText.h"
#include "app/TerminalStatus.h"

namespace {

TEST(PlayerText, NamesAndSpritesReadAsPlayerWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"GFX/Menu/HeadIcons/HeadIconFood", "food"},
      {"GFX/Menu/HeadIcons/HeadIconStreetWorkout", "street workout"},
      {"Minigame/GFX/Moves/MoveLeftUp", "left up"},
      {"GFX/Wardrobe/SwimShort_Dots", "dotted swim shorts"},
      {"SliderNextLevel", "next level"},
      {"ButtonClose", "close"},
      {"LoadingSlider", "loading"},
      {"NewMarker", "NEW"},  // as the NEW texts on other controls read
      {"HUDBar", "hud bar"},
      {"HeadIcon2", "2"},
      {"Textbook", "Textbook"},  // a prefix counts only as a whole word
      {"Volume", "Volume"},      // a plain word stays as it is
      {"OK", "OK"},
      {"Button", "Button"},      // nothing but a kind: the name itself
  };
  for (auto [name, words] : cases) EXPECT_EQ(app::PlayerText::Words(name), words) << name;
}

TEST(PlayerText, CountersSayWhatTheyCount) {
  EXPECT_EQ(app::PlayerText::CounterMeaning("TextMoney"), "coins");
  EXPECT_EQ(app::PlayerText::CounterMeaning("TextDiamond"), "diamonds");
  EXPECT_EQ(app::PlayerText::CounterMeaning("TextEnergy"), "energy");
  EXPECT_EQ(app::PlayerText::CounterMeaning("TextFreeGiftCoinText"), "coins");
  EXPECT_EQ(app::PlayerText::CounterMeaning("TextFullWeightKg"), "");
  // Digits may carry a sign, comma, slash or percent. Letters rule a text out, and so does having
  // no digit, as with the lone percent sign.
  for (const char* number : {"100", "100%", "1,250", "3/5", "-20"}) EXPECT_TRUE(app::PlayerText::IsCounterText(number));
  for (const char* words : {"60Kg", "LEVEL 1", "", "%"}) EXPECT_FALSE(app::PlayerText::IsCounterText(words)) << words;
}

TEST(PlayerText, EscPrefersCloseThenNoThenBackOverOk) {
  using app::PlayerText::CloseRank;
  // The lower rank wins; -1 stands outside that order and marks a label that is no way out.
  EXPECT_LT(CloseRank("CLOSE"), CloseRank("NO"));
  EXPECT_LT(CloseRank("NO"), CloseRank("OK"));  // a yes/no dialog is refused, never confirmed
  EXPECT_LT(CloseRank("back"), CloseRank("OK"));
  EXPECT_EQ(CloseRank("YES"), -1);
  EXPECT_EQ(CloseRank("BUY"), -1);
}

TEST(TerminalStatus, ALessImportantMessageJoinsTheShowingOneAndAKeyAlwaysAnswers) {
  using Importance = app::TerminalStatus::Importance;
  app::TerminalStatus s;
  // The last argument is the time. The sound at 1 finds the warning of 0 still showing and is
  // appended; the key press at 2 replaces both, even though a warning was among them.
  s.Say("progress will not be saved: disk full", Importance::Warning, 0);
  s.Say("sound: MenuClick", Importance::Sound, 1);
  EXPECT_EQ(s.Showing(1), "progress will not be saved: disk full | sound: MenuClick");
  s.Say("pressed MENU", Importance::Player, 2);
  EXPECT_EQ(s.Showing(2), "pressed MENU");
  s.Say("notification: FREE GIFT: ready", Importance::Notice, 3);
  EXPECT_EQ(s.Showing(3), "pressed MENU | notification: FREE GIFT: ready");
  EXPECT_EQ(s.Showing(100), "");
  s.Say("sound: Coin", Importance::Sound, 100);  // nothing showing: it shows alone
  EXPECT_EQ(s.Showing(100), "sound: Coin");
}

TEST(TerminalStatus, TheLogTailKeepsTheNewestLines) {
  app::TerminalStatus s;
  for (size_t i = 0; i < app::TerminalStatus::kLogLines + 5; ++i) s.Remember({"line " + std::to_string(i)});
  ASSERT_EQ(s.LogLines().size(), app::TerminalStatus::kLogLines);
  EXPECT_EQ(s.LogLines().front(), "line 5");
  EXPECT_EQ(s.LogLines().back(), "line " + std::to_string(app::TerminalStatus::kLogLines + 4));
}

}  // namespace
