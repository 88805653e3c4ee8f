// The terminal's lines drawn from the screen description: numbering, stacked dialogs drawn as
// blocks, player words instead of object names, paging with no line lost, narrow terminals.
#include "app/TerminalLayout.h"

#include <gtest/gtest.h>

#include <functional>

#include "DemoFixture.h"
#include "HostileText.h"
#include "app/PlayerHands.h"
#include "hub/HubFixture.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/ui/InputField.h"

namespace {

std::vector<app::TerminalLine> Lines(const app::TerminalView& view, app::TerminalUiState& ui, int width, int height) {
  return app::ComposeTerminal(view, ui, width, height);
}

std::string Body(const std::vector<app::TerminalLine>& lines) {
  std::string s = app::LinesToText(lines);
  return s.substr(s.find('\n') + 1);
}

class DemoLayout : public DemoFixture {
 protected:
  std::string Text(int width, int height) {
    view = app::BuildTerminalView(platform::DescribeScreen(engine));
    return app::LinesToText(Lines(view, ui, width, height));
  }

  app::TerminalView view;
  app::TerminalUiState ui;
};

TEST_F(DemoLayout, DrawsTheDemoAt80x24) {
  const std::string text = Text(80, 24);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Torvaline | TORVALINE DEMO");
  for (const char* shown : {"Count: 0\n", "[1] PLUS   [2] RESET   [3] INFO\n", "[4] [x] Sound   [5] Volume [#####-----]\n",
                            "[6] Name: []\n", "Last gesture: none\n"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_NE(text.find("IJKL"), std::string::npos);
  EXPECT_EQ(view.controls.size(), 6u);
  EXPECT_EQ(view.controls[0].tapName, "PLUS");
  EXPECT_EQ(view.closeControl, -1);  // nothing to close
}

TEST_F(DemoLayout, ADialogComesFirstAndOnlyItsButtonIsNumbered) {
  ASSERT_TRUE(app::PressLabel(engine, "INFO").ok);
  engine.Step(1.0f / 60);
  const std::string text = Text(80, 24);
  EXPECT_LT(text.find("This is the demo dialog."), text.find("-- covered --")) << text;
  EXPECT_NE(text.find("[1] OK"), std::string::npos) << text;
  EXPECT_NE(text.find("[-] PLUS   [-] RESET   [-] INFO"), std::string::npos) << text;
  ASSERT_EQ(view.controls.size(), 1u);
  EXPECT_EQ(view.coveredBlocks, 1);
  EXPECT_EQ(view.closeControl, 0);  // Esc presses OK
}

TEST_F(DemoLayout, TheFocusedFieldShowsItsCursor) {
  ASSERT_TRUE(app::PressLabel(engine, "Name").ok);
  ASSERT_TRUE(app::TypeIntoField(engine, "Ada").ok);
  EXPECT_NE(Text(80, 24).find("[6] Name: [Ada_]"), std::string::npos);
  EXPECT_EQ(view.focusedField, 5);
}

TEST_F(DemoLayout, StaysWithinSmallTerminalsAndScrollsToTheSelection) {
  for (auto [w, h] : {std::pair{80, 24}, {40, 10}, {20, 6}, {10, 3}, {1, 1}, {0, 0}}) {
    view = app::BuildTerminalView(platform::DescribeScreen(engine));
    std::vector<app::TerminalLine> lines = Lines(view, ui, w, h);
    EXPECT_EQ(lines.size(), static_cast<size_t>(h));
    for (const app::TerminalLine& l : lines) {
      int cols = 0;
      for (const app::LineSegment& s : l) cols += app::TextColumns(s.text);
      EXPECT_LE(cols, w) << w << "x" << h;
    }
  }
  // At 40x7 the body shows two of its five lines: the name field is out of sight at first.
  std::string text = Text(40, 7);
  EXPECT_NE(text.find("-- more below (PgDn) --"), std::string::npos) << text;
  EXPECT_EQ(text.find("Name:"), std::string::npos) << text;
  ui.selected = 5;  // the name field
  text = Text(40, 7);
  EXPECT_NE(text.find("[6] Name: []"), std::string::npos) << text;
  EXPECT_NE(text.find("-- more above (PgUp) --"), std::string::npos) << text;
  EXPECT_GT(ui.scroll, 0);
}

// Paging by whole windows: every body line is on some page, whatever the terminal's height.
TEST_F(DemoLayout, PagesShowEveryLine) {
  view = app::BuildTerminalView(platform::DescribeScreen(engine));
  app::TerminalUiState full;
  const std::string all = Body(Lines(view, full, 40, 60));
  for (int height : {5, 6, 7, 8, 10, 12}) {
    app::TerminalUiState paged;
    std::string seen;
    for (int page = 0; page < 20; ++page) {
      seen += Body(Lines(view, paged, 40, height));
      app::PageDown(paged);
    }
    for (size_t at = 0, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = all.substr(at, end - at);
      if (line.empty() || line.find("0-9") != std::string::npos) continue;
      EXPECT_NE(seen.find(line + "\n"), std::string::npos) << "\"" << line << "\" is on no page at 40x" << height;
    }
  }
}

TEST(TerminalText, CutsAndWrapsUtf8ByCharacters) {
  EXPECT_EQ(app::TextColumns("Árpád"), 5);
  EXPECT_EQ(app::CutToColumns("Árpád", 2), "Ár");
  EXPECT_EQ(app::CutToColumns("abc", 10), "abc");
  EXPECT_EQ(app::CutToColumns("abc", 0), "");
  using Lines = std::vector<std::string>;
  EXPECT_EQ(app::WrapToColumns("Árpád lifts heavy", 11), (Lines{"Árpád lifts", "heavy"}));
  EXPECT_EQ(app::WrapToColumns("abcdefgh", 3), (Lines{"abc", "def", "gh"}));  // no space to break at
  EXPECT_EQ(app::WrapToColumns("short", 10), (Lines{"short"}));
}

}  // namespace

namespace torvaline {

// A workout's top line as the game draws it: the time left, the XP with its label, a bonus tile's
// "x2" just above the tile. Each stays with what it belongs to and says what it counts; the title
// line keeps only the HUD's texts.
TEST(WorkoutLayout, NumbersSayWhatTheyCountAndLabelsStayWithTheirTiles) {
  auto text = [](const char* name, const char* label, float x, float y) {
    platform::ScreenItem i;
    i.kind = platform::ScreenItemKind::Text;
    i.name = name;
    i.label = label;
    i.center = {x, y};
    return i;
  };
  platform::ScreenItem tile;
  tile.kind = platform::ScreenItemKind::Image;
  tile.name = "MoveImage";
  tile.sprite = "Minigame/GFX/Moves/MoveLeftTap";
  tile.center = {870, 870};
  platform::ScreenItem other = tile;
  other.sprite = "Minigame/GFX/Moves/MoveRightQ";
  other.center = {1070, 870};
  platform::ScreenModel model;
  model.layers.push_back({"MainCanvas", 0, {tile, text("XPMultiplierText", "x2", 860, 960), other,
                                            text("GameTimeText", "24", 960, 1010), text("XPLabel", "XP", 110, 1020),
                                            text("AllXPText", "36", 280, 1020)}});
  model.layers.push_back({"HUDCanvas", 10, {text("TextEnergy", "85%", 1120, 960)}});
  const app::TerminalView view = app::BuildTerminalView(model);
  app::TerminalUiState ui;
  const std::string drawn = app::LinesToText(app::ComposeTerminal(view, ui, 80, 24));
  EXPECT_EQ(drawn.substr(0, drawn.find('\n')), "Torvaline | energy 85%") << drawn;
  EXPECT_NE(drawn.find("XP 36   time 24 s\n"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("<left tap> x2   <right ?>\n"), std::string::npos) << drawn;
}

// Numbers beside what they count: a contestant's points under his name, a prize beside its
// diamond, a weight with its unit, a coin picture before a counter that already names coins.
TEST(WorkoutLayout, ANumberReadsWithWhatItCounts) {
  auto item = [](platform::ScreenItemKind kind, const char* name, const char* label, float x, float y) {
    platform::ScreenItem i;
    i.kind = kind;
    i.name = name;
    i.label = label;
    i.center = {x, y};
    return i;
  };
  using K = platform::ScreenItemKind;
  platform::ScreenItem diamond = item(K::Image, "ImageReward", "ImageReward", 800, 400);
  diamond.sprite = "GFX/HUD/bar_diamond";
  platform::ScreenItem coin = item(K::Image, "ImageCoin", "ImageCoin", 800, 200);
  coin.sprite = "GFX/HUD/bar_coin";
  platform::ScreenModel model;
  model.layers.push_back({"StageCanvas", 0, {item(K::Text, "Name", "Tommy Dowell", 400, 800), item(K::Text, "Points", "0", 400, 720),
                                             item(K::Text, "Label", "WINNER'S PRIZE", 960, 500), diamond,
                                             item(K::Text, "TextReward", "+2", 1000, 400), item(K::Text, "W", "61.0", 400, 300),
                                             item(K::Text, "Unit", "KG", 560, 300), coin, item(K::Text, "TextCoin", "12", 1000, 200)}});
  const std::string drawn = [&] {
    app::TerminalUiState ui;
    return app::LinesToText(app::ComposeTerminal(app::BuildTerminalView(model), ui, 80, 24));
  }();
  for (const char* shown : {"Tommy Dowell 0\n", "WINNER'S PRIZE\n", "+2 diamonds\n", "61.0 KG\n", "coins 12\n"})
    EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;
  EXPECT_EQ(drawn.find("<"), drawn.find("< >")) << "no picture is said twice\n" << drawn;
}

// The hub as a player sees it in the terminal.
class HubLayout : public HubFixture {
 protected:
  std::string Text(int width = 80, int height = 60) {
    view = app::BuildTerminalView(platform::DescribeScreen(engine()));
    app::TerminalUiState ui;
    return app::LinesToText(app::ComposeTerminal(view, ui, width, height));
  }
  app::TerminalView view;
};

TEST_F(HubLayout, SpeaksInPlayerWordsWhileTheDescriptionKeepsItsNames) {
  StoreRecord(0, 120, 2, 100);
  EnterHub();
  const std::string text = Text();
  const std::string header = text.substr(0, text.find('\n'));
  EXPECT_EQ(header, "Torvaline | The Beach | energy 100% | coins 120 | diamonds 2");
  // Eleven controls: 2-9, then 10-19.
  for (const char* shown : {"[3] food", "[4] hair", "[5] street workout", "level [----------]", "[2] MENU (NEW)"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  const std::string screen = text.substr(0, text.find("0-9 press"));  // the legend names "<" and ">"
  for (const char* hidden : {"Sziget", "GFX/", "HeadIcon", "Slider", "NewMarker", " 0\n", "<"})
    EXPECT_EQ(screen.find(hidden), std::string::npos) << hidden << "\n" << text;
  // The script's description is the machine-readable view: exact names, as before.
  const std::string description = Screen();
  for (const char* kept : {"button \"HeadIcon1\"", "sprite \"GFX/Menu/HeadIcons/HeadIconFood\"", "slider \"SliderLevel\""})
    EXPECT_NE(description.find(kept), std::string::npos) << kept;
  // The player's words still press the control the description names.
  ASSERT_GE(view.controls.size(), 2u);
  EXPECT_EQ(view.controls[1].label, "food");
  EXPECT_EQ(view.controls[1].tapName, "HeadIcon1");
}

// A stored name holding terminal controls (an escape sequence, a bell, a C1 control) is shown
// escaped, in the terminal as in the script's description.
TEST_F(HubLayout, ControlCharactersInAStoredNameNeverReachTheTerminal) {
  StoreRecord(0);
  std::string record = prefs().GetString("GameData");
  const std::string plain = "\"Name\":\"Tester\"";
  ASSERT_NE(record.find(plain), std::string::npos) << record;
  record.replace(record.find(plain), plain.size(), "\"Name\":\"Eve\\u001b]0;owned\\u0007\u009b\"");
  prefs().SetString("GameData", record);
  EnterHub();
  for (const std::string& text : {Text(), Screen()}) {
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\a'), std::string::npos);
    EXPECT_EQ(text.find("\xc2\x9b"), std::string::npos);
    EXPECT_NE(text.find("Eve\\u001b]0;owned\\u0007\\u009b"), std::string::npos) << text;
  }
}

// A hostile name of 100,000 pieces (controls, NUL, marks, bytes that are not UTF-8) from a save:
// the main screen still draws every line within the terminal's width, as clean UTF-8 text.
TEST_F(HubLayout, AHostileNameStaysWithinTheTerminalsLines) {
  StoreRecord(0);
  SaveData d;
  ASSERT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
  d.Name = HostileText();
  prefs().SetString("GameData", platform::ToJsonText(d));
  EnterHub();
  constexpr int kWidth = 80;
  view = app::BuildTerminalView(platform::DescribeScreen(engine()));
  app::TerminalUiState ui;
  size_t lines = 0;
  for (const app::TerminalLine& line : app::ComposeTerminal(view, ui, kWidth, 40)) {
    std::string text;
    for (const app::LineSegment& seg : line) text += seg.text;
    ++lines;
    EXPECT_LE(app::TextColumns(text), kWidth) << "line " << lines;
    EXPECT_EQ(text, platform::CleanFieldText(text, 0)) << "line " << lines << " holds a control or a stray byte";
  }
  EXPECT_EQ(lines, 40u);
  app::TerminalUiState all;
  EXPECT_NE(app::LinesToText(app::ComposeTerminal(view, all, kWidth, 100'000)).find("Z\xC3\xA9\xF0\x9F\x92\xAA"),
            std::string::npos)
      << "the name is shown";
}

// The marker on MENU flashes and grows; its line reads the same all the while, and the terminal
// may keep the view it made (the description differs only in the marker's own item).
TEST_F(HubLayout, TheFlashingMarkerNeverMovesALine) {
  StoreRecord(0);
  EnterHub();
  const std::string first = Text();
  const platform::ScreenModel model = platform::DescribeScreen(engine());
  for (int frame = 0; frame < 120; ++frame) {
    engine().Step(1.0f / 60);
    ASSERT_EQ(Text(), first) << "frame " << frame;
    ASSERT_TRUE(app::SameView(platform::DescribeScreen(engine()), model)) << "frame " << frame;
  }
  ASSERT_TRUE(app::PressLabel(engine(), "MENU").ok);
  engine().Step(1.0f / 60);
  EXPECT_FALSE(app::SameView(platform::DescribeScreen(engine()), model));
}

// The view never reads an item's opacity (only whether it is visible), nor the pictures a control
// owns drawn as items of their own; anything else it reads makes another view.
TEST(TerminalView, IsTheSameOnlyWhereItReadsTheSame) {
  using platform::ScreenItem;
  using platform::ScreenItemKind;
  platform::ScreenModel base;
  base.layers.push_back({"MainCanvas", 0, {}});
  ScreenItem button;
  button.kind = ScreenItemKind::Button;
  button.label = button.name = "MENU";
  button.pictures = {"GFX/Menu/New"};
  button.pressable = true;
  ScreenItem marker;
  marker.kind = ScreenItemKind::Image;
  marker.label = marker.name = "NewMarker";
  marker.sprite = "GFX/Menu/New";
  marker.ofControl = true;
  ScreenItem title;
  title.label = title.text = "The Beach";
  base.layers[0].items = {button, marker, title};
  struct Case {
    const char* change;
    std::function<void(platform::ScreenModel&)> make;
    bool same;
  };
  const Case cases[] = {
      {"nothing", [](platform::ScreenModel&) {}, true},
      {"a text fades", [](platform::ScreenModel& m) { m.layers[0].items[2].alpha = 0.5f; }, true},
      {"the marker grows and fades",
       [](platform::ScreenModel& m) {
         m.layers[0].items[1].rect = {1, 2, 30, 40};
         m.layers[0].items[1].alpha = 0.2f;
       },
       true},
      {"the marker fades out of sight",
       [](platform::ScreenModel& m) { m.layers[0].items.erase(m.layers[0].items.begin() + 1); }, true},
      {"a text changes", [](platform::ScreenModel& m) { m.layers[0].items[2].label = "The Gym"; }, false},
      {"a text hides", [](platform::ScreenModel& m) { m.layers[0].items[2].visible = false; }, false},
      {"a text moves", [](platform::ScreenModel& m) { m.layers[0].items[2].center = {5, 5}; }, false},
      {"the control is covered", [](platform::ScreenModel& m) { m.layers[0].items[0].pressable = false; }, false},
      {"the control loses its marker", [](platform::ScreenModel& m) { m.layers[0].items[0].pictures.clear(); }, false},
      {"a blocker comes",
       [](platform::ScreenModel& m) {
         ScreenItem back;
         back.kind = ScreenItemKind::Image;
         back.blocker = true;
         m.layers[0].items.push_back(back);
       },
       false},
      {"another canvas", [](platform::ScreenModel& m) { m.layers[0].canvas = "HUDCanvas"; }, false},
      {"another layer", [](platform::ScreenModel& m) { m.layers.push_back({"HUDCanvas", 10, {}}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    platform::ScreenModel changed = base;
    c.make(changed);
    EXPECT_EQ(app::SameView(changed, base), c.same);
    EXPECT_EQ(app::SameView(base, changed), c.same);
  }
}

// HOME with SETTINGS over it: whole blocks, topmost first, the covered ones after it, dimmed, and
// only the top block's controls numbered. Esc would press its CLOSE.
TEST_F(HubLayout, StackedPanelsAreBlocksTopmostFirst) {
  StoreRecord(0);
  EnterHub();
  Tap("MENU");
  Tap("SETTINGS");
  const std::string text = Text();
  const size_t settings = text.find("SETTINGS\n"), home = text.find("HOME\n"), main = text.find("MENU (NEW)");
  ASSERT_NE(settings, std::string::npos) << text;
  EXPECT_LT(settings, text.find("-- covered --")) << text;
  EXPECT_LT(text.find("[1] [x] Sound"), text.find("[4] CLOSE")) << text;
  EXPECT_LT(text.find("[4] CLOSE"), home) << text;
  EXPECT_LT(home, main) << text;
  // Each block's lines stay together: no line of HOME between SETTINGS' toggles and its CLOSE.
  EXPECT_EQ(text.substr(settings, home - settings).find("FOOD TRUCK"), std::string::npos) << text;
  EXPECT_NE(text.find("[-] FOOD TRUCK (NEW)"), std::string::npos) << text;
  EXPECT_EQ(view.coveredBlocks, 2);
  ASSERT_GE(view.closeControl, 0);
  EXPECT_EQ(view.controls[static_cast<size_t>(view.closeControl)].tapName, "CLOSE#2");
  bool dimmed = false;
  app::TerminalUiState ui;
  for (const app::TerminalLine& l : app::ComposeTerminal(view, ui, 80, 60))
    for (const app::LineSegment& s : l) dimmed = dimmed || (s.text == "[-] FOOD TRUCK (NEW)" && s.style == app::LineStyle::Dim);
  EXPECT_TRUE(dimmed);
}

// A locked-shop dialog over HOME: the dialog, then HOME.
TEST_F(HubLayout, ADialogOverAPanelComesFirstAndEscPressesItsOk) {
  StoreRecord(0);
  EnterHub();
  Tap("MENU");
  const std::string message =
      "Come back at level 5: the supplement shop opens its doors to athletes who have trained for a while.";
  hub().ShowPopUpOk("LOCKED", message);
  engine().Advance(0.5);
  const std::string text = Text();
  // The message is longer than the terminal is wide: it goes on over the next line, all of it.
  std::string drawn = text;
  std::replace(drawn.begin(), drawn.end(), '\n', ' ');
  EXPECT_NE(drawn.find("Come back at level 5: the supplement shop opens its doors to athletes who have"), std::string::npos)
      << text;
  EXPECT_NE(drawn.find("trained for a while."), std::string::npos) << text;
  EXPECT_LT(text.find("LOCKED"), text.find("[1] OK")) << text;
  EXPECT_LT(text.find("[1] OK"), text.find("HOME")) << text;
  ASSERT_EQ(view.controls.size(), 1u);
  EXPECT_EQ(view.closeControl, 0);
}

}  // namespace torvaline
