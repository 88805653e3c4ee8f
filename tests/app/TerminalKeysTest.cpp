// The terminal's key map and the numbers typed to press a button.
#include <curses.h>
#include <gtest/gtest.h>

#include "app/TerminalKeys.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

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

TEST(TerminalKeys, ThePagesAndBackspaceHaveKeysOutsideAField) {
  EXPECT_EQ(app::MapKey('t', false).kind, KeyKind::LogTail);
  EXPECT_EQ(app::MapKey('?', false).kind, KeyKind::KeyHelp);
  EXPECT_EQ(app::MapKey(KEY_BACKSPACE, false).kind, KeyKind::Backspace);
  EXPECT_EQ(app::MapKey(KEY_NPAGE, false).kind, KeyKind::PageDown);
  EXPECT_EQ(app::MapKey(KEY_PPAGE, true).kind, KeyKind::PageUp);
  EXPECT_EQ(app::MapKey('t', true).kind, KeyKind::Character);  // a name may hold a t
  EXPECT_EQ(app::MapKey('r', false).kind, KeyKind::Turn);
  EXPECT_EQ(app::MapKey('R', false).kind, KeyKind::Turn);
  EXPECT_EQ(app::MapKey('r', true).kind, KeyKind::Character);
}

TEST(TerminalKeys, TheLegendFitsAndATallTerminalNamesEveryKey) {
  for (int width : {200, 80, 60, 40, 20, 5})
    for (int height : {40, 24, 10, 2, 1})
      for (const std::string& line : app::KeyLegend(width, height)) EXPECT_LE(line.size(), size_t(width)) << width;
  EXPECT_TRUE(app::KeyLegend(80, 1).empty());
  std::string legend;
  for (const std::string& line : app::KeyLegend(80, 24)) legend += line + "\n";
  for (const char* key : {"0-9", "Tab", "Enter", "WASD", "IJKL", "< >", "PgUp/PgDn", "Esc", "t log", "m messages", "? keys", "q quit"})
    EXPECT_NE(legend.find(key), std::string::npos) << key << " is missing from\n" << legend;
  ASSERT_EQ(app::KeyLegend(80, 10).size(), 1u);  // a short terminal keeps its rows for the game
  EXPECT_NE(app::KeyLegend(80, 10)[0].find("IJKL"), std::string::npos);
}

// Numbers a screen gives its controls, as `count` controls take them in order.
std::vector<int> Numbered(app::ControlNumbers& numbers, platform::Engine& engine, int count) {
  std::vector<platform::GameObject*> controls;
  for (int i = 0; i < count; ++i) controls.push_back(engine.CreateObject("Control" + std::to_string(i)));
  numbers.Begin({}, count, 0);
  std::vector<int> given;
  for (platform::GameObject* c : controls) given.push_back(numbers.NumberOf(c, true));
  numbers.End(0);
  return given;
}

TEST(ControlNumbers, AreSingleDigitsOnASmallScreenAndPrefixFreeOnALargeOne) {
  platform::Engine engine;
  struct Case {
    int controls;
    std::vector<int> first;  // the first numbers given
    int last;
  };
  const Case cases[] = {
      {3, {1, 2, 3}, 3},
      {8, {1, 2, 3}, 8},
      {11, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12},  // room for two more: 2-9, then 10-19
      {25, {3, 4, 5, 6, 7, 8, 9, 10}, 27},
  };
  for (const Case& c : cases) {
    app::ControlNumbers numbers;
    const std::vector<int> given = Numbered(numbers, engine, c.controls);
    EXPECT_EQ(std::vector<int>(given.begin(), given.begin() + static_cast<long>(c.first.size())), c.first) << c.controls;
    EXPECT_EQ(given.back(), c.last) << c.controls;
    // No number is the start of another: each presses as soon as it is typed.
    for (int a : given) {
      for (int b : given) {
        if (a != b) {
          EXPECT_NE(std::to_string(b).rfind(std::to_string(a), 0), 0u) << a << " starts " << b;
        }
      }
    }
  }
}

TEST(ControlNumbers, AControlKeepsItsNumberWhileOthersComeAndGo) {
  platform::Engine engine;
  app::ControlNumbers numbers;
  std::vector<platform::GameObject*> base;
  for (int i = 0; i < 11; ++i) base.push_back(engine.CreateObject("Base" + std::to_string(i)));
  platform::GameObject* box = engine.CreateObject("TextBox");
  platform::GameObject* later = engine.CreateObject("Later");
  // One look at the screen: `extra` shows before the last base control (as a text box above it).
  auto look = [&](double now, std::vector<platform::GameObject*> extra) {
    std::vector<platform::GameObject*> shown(base.begin(), base.end() - 1);
    shown.insert(shown.end(), extra.begin(), extra.end());
    shown.push_back(base.back());
    numbers.Begin({}, static_cast<int>(shown.size()), now);
    std::vector<int> given;
    for (platform::GameObject* c : shown) given.push_back(numbers.NumberOf(c, true));
    numbers.End(now);
    return given;
  };
  const std::vector<int> first = look(0, {});
  EXPECT_EQ(first.back(), 12);
  const std::vector<int> withBox = look(1, {box});
  EXPECT_EQ(withBox.back(), 12) << "the control below the box keeps its number";
  EXPECT_EQ(withBox[10], 13) << "the box takes the next free number";
  EXPECT_EQ(look(5, {}), first) << "and nothing moves when it goes";
  EXPECT_TRUE(numbers.JustFreed(13, 6));
  // A control that comes while 13 was just freed does not take it: a 13 typed for the box answers.
  EXPECT_EQ(look(6, {later})[10], 14);
  EXPECT_FALSE(numbers.JustFreed(13, 5 + app::ControlNumbers::kFreedSeconds));
  // A new screen (a panel on top) numbers from the start.
  platform::GameObject* panel = engine.CreateObject("Panel");
  numbers.Begin(panel, 1, 20);
  EXPECT_EQ(numbers.NumberOf(box, true), 1);
  numbers.End(20);
}

TEST(NumberEntry, ADigitPressesAtOnceUnlessItStartsTwoDigitNumbers) {
  platform::Engine engine;
  app::ControlNumbers small, large;
  Numbered(small, engine, 5);
  Numbered(large, engine, 12);
  struct Case {
    std::vector<int> digits;
    const app::ControlNumbers* numbers;
    int number;   // complete after the last digit, kNone while one waits
    int pending;  // the digit left waiting
  };
  constexpr int kNone = app::ControlNumbers::kNone;
  const Case cases[] = {
      {{3}, &small, 3, 0},  {{1}, &small, 1, 0},  {{0}, &small, 0, 0},   {{2}, &large, 2, 0},
      {{1}, &large, kNone, 1}, {{1, 2}, &large, 12, 0}, {{1, 0}, &large, 10, 0}, {{1, 1, 3}, &large, 3, 0},
  };
  for (const Case& c : cases) {
    app::NumberEntry n;
    app::NumberEntry::Result r;
    for (int d : c.digits) r = n.Digit(d, *c.numbers);
    EXPECT_EQ(r.number, c.number) << c.digits.size() << " digits";
    EXPECT_EQ(n.Pending(), c.pending) << c.digits.size() << " digits";
  }
}

}  // namespace
