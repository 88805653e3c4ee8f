// The terminal's key map and the numbers typed to press a button.
#include <curses.h>
#include <gtest/gtest.h>

#include "app/TerminalKeys.h"

namespace {

using app::KeyKind;
using app::ScriptDirection;
using app::ScriptSide;

TEST(TerminalKeys, GivesEachHalfATapAndFourSwipes) {
  struct Case {
    int key;
    KeyKind kind;
    ScriptSide side;
    ScriptDirection direction;
  };
  const Case cases[] = {
      {'w', KeyKind::Swipe, ScriptSide::Left, ScriptDirection::Up},
      {'A', KeyKind::Swipe, ScriptSide::Left, ScriptDirection::Left},
      {'s', KeyKind::Swipe, ScriptSide::Left, ScriptDirection::Down},
      {'d', KeyKind::Swipe, ScriptSide::Left, ScriptDirection::Right},
      {' ', KeyKind::Tap, ScriptSide::Left, ScriptDirection::Up},
      {'e', KeyKind::Tap, ScriptSide::Left, ScriptDirection::Up},
      {'i', KeyKind::Swipe, ScriptSide::Right, ScriptDirection::Up},
      {'j', KeyKind::Swipe, ScriptSide::Right, ScriptDirection::Left},
      {'K', KeyKind::Swipe, ScriptSide::Right, ScriptDirection::Down},
      {'l', KeyKind::Swipe, ScriptSide::Right, ScriptDirection::Right},
      {'o', KeyKind::Tap, ScriptSide::Right, ScriptDirection::Up},
  };
  for (const Case& c : cases) {
    app::KeyAction a = app::MapKey(c.key, false);
    EXPECT_EQ(a.kind, c.kind) << char(c.key);
    EXPECT_EQ(a.side, c.side) << char(c.key);
    if (c.kind == KeyKind::Swipe) {
      EXPECT_EQ(a.direction, c.direction) << char(c.key);
    }
  }
}

TEST(TerminalKeys, LettersGoToAFocusedFieldButControlKeysStillWork) {
  for (int key : {int('w'), int('q'), int('o'), int('1'), int(' '), 0xC3}) {
    app::KeyAction a = app::MapKey(key, true);
    EXPECT_EQ(a.kind, KeyKind::Character) << key;
    EXPECT_EQ(a.character, key);
  }
  EXPECT_EQ(app::MapKey(KEY_BACKSPACE, true).kind, KeyKind::Backspace);
  EXPECT_EQ(app::MapKey(127, true).kind, KeyKind::Backspace);
  EXPECT_EQ(app::MapKey(27, true).kind, KeyKind::Escape);
  EXPECT_EQ(app::MapKey('\n', true).kind, KeyKind::Enter);
  EXPECT_EQ(app::MapKey(3, true).kind, KeyKind::Quit);
  EXPECT_EQ(app::MapKey(KEY_DOWN, true).kind, KeyKind::Next);
}

TEST(TerminalKeys, SelectsPressesAndQuits) {
  EXPECT_EQ(app::MapKey('7', false).kind, KeyKind::Digit);
  EXPECT_EQ(app::MapKey('7', false).digit, 7);
  EXPECT_EQ(app::MapKey(KEY_UP, false).kind, KeyKind::Previous);
  EXPECT_EQ(app::MapKey(KEY_LEFT, false).kind, KeyKind::Previous);
  EXPECT_EQ(app::MapKey('\t', false).kind, KeyKind::Next);
  EXPECT_EQ(app::MapKey(KEY_ENTER, false).kind, KeyKind::Enter);
  EXPECT_EQ(app::MapKey('q', false).kind, KeyKind::Quit);
  EXPECT_EQ(app::MapKey(3, false).kind, KeyKind::Quit);
  EXPECT_EQ(app::MapKey(KEY_RESIZE, false).kind, KeyKind::Resize);
  EXPECT_EQ(app::MapKey('z', false).kind, KeyKind::None);
}

TEST(TerminalKeys, LegendFitsTheWidth) {
  for (int width : {200, 80, 60, 40, 20, 5}) EXPECT_LE(std::string(app::KeyLegend(width)).size(), size_t(width));
  EXPECT_NE(std::string(app::KeyLegend(80)).find("IJKL"), std::string::npos);
}

TEST(NumberEntry, PressesAtOnceWhenNoLongerNumberCanFollow) {
  app::NumberEntry n;
  EXPECT_EQ(n.Digit(3, 5, 0), 3);
  EXPECT_EQ(n.Digit(0, 5, 0), 0);  // there is no button 0
  EXPECT_EQ(n.Digit(6, 5, 0), 0);  // nor a sixth
  EXPECT_EQ(n.Digit(9, 9, 0), 9);
}

TEST(NumberEntry, WaitsForASecondDigitInALongList) {
  app::NumberEntry n;
  EXPECT_EQ(n.Digit(1, 12, 0.0), 0);  // 1, 10, 11 or 12
  EXPECT_EQ(n.Poll(0.5), 0);
  EXPECT_EQ(n.Digit(2, 12, 0.6), 12);
  EXPECT_EQ(n.Digit(2, 12, 1.0), 2);  // 20+ does not exist
  EXPECT_EQ(n.Digit(1, 12, 2.0), 0);
  EXPECT_EQ(n.Poll(2.0 + app::NumberEntry::kWaitSeconds), 1);
  EXPECT_EQ(n.Pending(), 0);
  EXPECT_EQ(n.Digit(1, 12, 3.0), 0);
  EXPECT_EQ(n.Digit(5, 12, 3.1), 0);  // 15 fits no button
  EXPECT_EQ(n.Pending(), 0);
}

}  // namespace
