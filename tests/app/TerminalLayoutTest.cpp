// The terminal's lines drawn from the demo scene's screen description: numbering, dialogs,
// selection, scrolling and narrow terminals.
#include "app/TerminalLayout.h"

#include <gtest/gtest.h>

#include "DemoFixture.h"
#include "app/PlayerHands.h"

namespace {

class DemoLayout : public DemoFixture {
 protected:
  app::TerminalView View() { return app::BuildTerminalView(platform::DescribeScreen(engine), engine.ActiveScene()); }
  std::vector<app::TerminalLine> Lines(int width, int height) {
    view = View();
    return app::ComposeTerminal(view, ui, width, height);
  }
  std::string Text(int width, int height) { return app::LinesToText(Lines(width, height)); }

  app::TerminalView view;
  app::TerminalUiState ui;
};

TEST_F(DemoLayout, DrawsTheDemoAt80x24) {
  std::vector<app::TerminalLine> lines = Lines(80, 24);
  ASSERT_EQ(lines.size(), 24u);
  const std::string text = app::LinesToText(lines);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Demo | TORVALINE DEMO");
  for (const char* shown : {"Count: 0\n", "[1] PLUS   [2] RESET   [3] INFO\n", "[4] [x] Sound   [5] Volume [#####-----] 0.5\n",
                            "[6] Name: []\n", "Last gesture: none\n"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_NE(text.find("IJKL"), std::string::npos);
  EXPECT_EQ(view.controls.size(), 6u);
  EXPECT_EQ(view.controls[0].tapName, "PLUS");
}

TEST_F(DemoLayout, ADialogComesFirstAndOnlyItsButtonIsNumbered) {
  ASSERT_TRUE(app::PressLabel(engine, "INFO").ok);
  engine.Step(1.0f / 60);
  const std::string text = Text(80, 24);
  EXPECT_LT(text.find("This is the demo dialog."), text.find("-- under the dialog --")) << text;
  EXPECT_NE(text.find("[1] OK"), std::string::npos) << text;
  EXPECT_NE(text.find("[-] PLUS   [-] RESET   [-] INFO"), std::string::npos) << text;
  ASSERT_EQ(view.controls.size(), 1u);
  EXPECT_TRUE(view.dialog);
}

TEST_F(DemoLayout, TheFocusedFieldShowsItsCursor) {
  ASSERT_TRUE(app::PressLabel(engine, "Name").ok);
  ASSERT_TRUE(app::TypeIntoField(engine, "Ada").ok);
  EXPECT_NE(Text(80, 24).find("[6] Name: [Ada_]"), std::string::npos);
  EXPECT_EQ(view.focusedField, 5);
}

TEST_F(DemoLayout, StaysWithinSmallTerminalsAndScrollsToTheSelection) {
  for (auto [w, h] : {std::pair{80, 24}, {40, 10}, {20, 6}, {10, 3}, {1, 1}, {0, 0}}) {
    std::vector<app::TerminalLine> lines = Lines(w, h);
    EXPECT_EQ(lines.size(), static_cast<size_t>(h));
    for (const app::TerminalLine& l : lines) {
      int cols = 0;
      for (const app::LineSegment& s : l) cols += app::TextColumns(s.text);
      EXPECT_LE(cols, w) << w << "x" << h;
    }
  }
  // At 40x8 the body has five lines: the buttons wrap and the name field is out of sight at first.
  std::string text = Text(40, 8);
  EXPECT_NE(text.find("-- more below (PgDn) --"), std::string::npos) << text;
  EXPECT_EQ(text.find("Name:"), std::string::npos) << text;
  ui.selected = 5;  // the name field
  text = Text(40, 8);
  EXPECT_NE(text.find("[6] Name: []"), std::string::npos) << text;
  EXPECT_NE(text.find("-- more above (PgUp) --"), std::string::npos) << text;
  EXPECT_GT(ui.scroll, 0);
  bool selectedDrawn = false;
  for (const app::TerminalLine& l : Lines(40, 8))
    for (const app::LineSegment& s : l)
      if (s.style == app::LineStyle::Selected) selectedDrawn = s.text == "[6] Name: []";
  EXPECT_TRUE(selectedDrawn);
}

TEST(TerminalText, CutsUtf8ByCharacters) {
  EXPECT_EQ(app::TextColumns("Árpád"), 5);
  EXPECT_EQ(app::CutToColumns("Árpád", 2), "Ár");
  EXPECT_EQ(app::CutToColumns("abc", 10), "abc");
  EXPECT_EQ(app::CutToColumns("abc", 0), "");
}

}  // namespace
