// The terminal's key map and the numbers typed to press a button.
#include <curses.h>
#include <gtest/gtest.h>

#include "app/TerminalKeys.h"

namespace {

using app::KeyKind;
using app::ScriptDirection;
using app::ScriptSide;

// WASD with space and `e` belong to the left half, IJKL with `o` to the right. The capital `A` and
// `K` among the rows show that case does not matter for these keys.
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
    // A tap has no direction: the Up in the tap rows only fills the field and is not compared.
    if (c.kind == KeyKind::Swipe) {
      EXPECT_EQ(a.direction, c.direction) << char(c.key);
    }
  }
}

TEST(TerminalKeys, LettersGoToAFocusedFieldButControlKeysStillWork) {
  // 0xC3 is the first byte of a two-byte UTF-8 letter such as Á (C3 81). It must pass through
  // unchanged like the plain letters, so that the field can receive the whole character byte by
  // byte.
  for (int key : {int('w'), int('q'), int('o'), int('1'), int(' '), 0xC3}) {
    app::KeyAction a = app::MapKey(key, true);
    EXPECT_EQ(a.kind, KeyKind::Character) << key;
    EXPECT_EQ(a.character, key);
  }
  EXPECT_EQ(app::MapKey(KEY_BACKSPACE, true).kind, KeyKind::Backspace);
  // Terminals differ in what the backspace key sends: curses may report KEY_BACKSPACE or the plain
  // DEL code, 127. Below, 27 is the escape character and 3 is Ctrl-C, which must still quit while
  // `q` is only a letter.
  EXPECT_EQ(app::MapKey(127, true).kind, KeyKind::Backspace);
  EXPECT_EQ(app::MapKey(27, true).kind, KeyKind::Escape);
  EXPECT_EQ(app::MapKey('\n', true).kind, KeyKind::Enter);
  EXPECT_EQ(app::MapKey(3, true).kind, KeyKind::Quit);
  EXPECT_EQ(app::MapKey(KEY_DOWN, true).kind, KeyKind::Next);
}

TEST(TerminalKeys, SelectsPressesAndQuits) {
  EXPECT_EQ(app::MapKey('7', false).kind, KeyKind::Digit);
  // The digit's value, 7, not its character code, which is 55.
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

// Page keys work with or without a focused field, while `t` changes its meaning: it opens the log
// outside a field and is typed as a letter inside one.
TEST(TerminalKeys, ThePagesAndBackspaceHaveKeysOutsideAField) {
  EXPECT_EQ(app::MapKey('t', false).kind, KeyKind::LogTail);
  EXPECT_EQ(app::MapKey('?', false).kind, KeyKind::KeyHelp);
  EXPECT_EQ(app::MapKey(KEY_BACKSPACE, false).kind, KeyKind::Backspace);
  EXPECT_EQ(app::MapKey(KEY_NPAGE, false).kind, KeyKind::PageDown);
  EXPECT_EQ(app::MapKey(KEY_PPAGE, true).kind, KeyKind::PageUp);
  EXPECT_EQ(app::MapKey('t', true).kind, KeyKind::Character);  // a name may hold a t
}

TEST(TerminalKeys, TheLegendFitsAndATallTerminalNamesEveryKey) {
  // The widths go down to 5, narrower than the legend's longer entries. `size()` counts bytes,
  // which are never fewer than the characters, so the check is at least as strict as counting
  // those.
  for (int width : {200, 80, 60, 40, 20, 5})
    for (int height : {40, 24, 10, 2, 1})
      for (const std::string& line : app::KeyLegend(width, height)) EXPECT_LE(line.size(), size_t(width)) << width;
  // A terminal with a single row has none to spare for the legend.
  EXPECT_TRUE(app::KeyLegend(80, 1).empty());
  std::string legend;
  // The lines are joined first because the test does not care on which of them a key is named.
  for (const std::string& line : app::KeyLegend(80, 24)) legend += line + "\n";
  for (const char* key : {"1-9", "Tab", "Enter", "WASD", "IJKL", "< >", "PgUp/PgDn", "Esc", "t log", "? keys", "q quit"})
    EXPECT_NE(legend.find(key), std::string::npos) << key << " is missing from\n" << legend;
  // Asserted, since the next line reads element 0.
  ASSERT_EQ(app::KeyLegend(80, 10).size(), 1u);  // a short terminal keeps its rows for the game
  EXPECT_NE(app::KeyLegend(80, 10)[0].find("IJKL"), std::string::npos);
}

// A digit waits only while another one could still make a valid number. With 12 controls, 1 waits
// because 10 to 12 exist, but 2 presses at once because 20 is too high. With 150 controls, 12
// still waits, since 120 to 129 exist, and a following 3 presses 123.
TEST(NumberEntry, ADigitPressesAtOnceWhenNoLongerNumberCanFollow) {
  struct Case {
    std::vector<int> digits;
    int controls;
    // 0 means that nothing was pressed, which is unambiguous because controls are numbered from 1.
    int press;     // of the last digit
    bool unknown;  // the last digit made a number no control has
    // Also 0 after an unknown number: 1 then 5 among 12 controls makes 15, which is dropped, so
    // the next digit starts afresh.
    int pending;   // left waiting after it
  };
  const Case cases[] = {
      {{3}, 5, 3, false, 0},      {{9}, 9, 9, false, 0},      {{0}, 5, 0, true, 0},   {{6}, 5, 0, true, 0},
      {{1}, 12, 0, false, 1},     {{1, 2}, 12, 12, false, 0}, {{2}, 12, 2, false, 0}, {{1, 5}, 12, 0, true, 0},
      {{1, 0}, 12, 10, false, 0}, {{1, 2}, 150, 0, false, 12}, {{1, 2, 3}, 150, 123, false, 0},
  };
  for (const Case& c : cases) {
    app::NumberEntry n;
    app::NumberEntry::Result r;
    // Only the last digit's result is kept; those before it are overwritten.
    for (int d : c.digits) r = n.Digit(d, c.controls);
    EXPECT_EQ(r.press, c.press) << c.digits.size() << " digits of " << c.controls;
    EXPECT_EQ(r.unknown, c.unknown) << c.digits.size() << " digits of " << c.controls;
    EXPECT_EQ(n.Pending(), c.pending) << c.digits.size() << " digits of " << c.controls;
  }
}

TEST(NumberEntry, EnterPressesTheNumberTypedSoFar) {
  app::NumberEntry n;
  EXPECT_EQ(n.Enter(), 0);  // nothing typed
  n.Digit(1, 12);
  // Enter settles the case where 1 is waiting for a possible second digit, and it clears the entry
  // as well.
  EXPECT_EQ(n.Enter(), 1);
  EXPECT_EQ(n.Pending(), 0);
  // A screen that changes under a half-typed number starts the number again.
  n.Digit(1, 12);
  // The number of controls went from 12 to 14 between the digits. Had the first 1 been kept, this
  // would make 11 and press it; instead the entry holds only the new 1.
  EXPECT_EQ(n.Digit(1, 14).press, 0);
  EXPECT_EQ(n.Pending(), 1);
}

}  // namespace
