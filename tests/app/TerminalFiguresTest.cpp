// The athlete beside the terminal's blocks: a new save and one at level 30 draw different
// figures, the same on every run; the panel keeps out of an 80-column terminal and off the
// numbered controls; figures are drawn again only when a value changes.
#include "app/TerminalFigures.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.h"
#include "hub/HubFixture.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Assets.h"
#include "platform/core/Json.h"
#include "platform/scene/GameObject.h"

namespace torvaline {

namespace {

constexpr int kPixels = 40;

// Body pixels of a figure in the rows between two heights (stature shares, as figures frame them).
int AreaBetween(const platform::FigureImage& image, float low, float high) {
  constexpr float kTop = 1.08f, kBottom = -0.015f;
  const float unit = (kTop - kBottom) / static_cast<float>(image.height);
  int n = 0;
  for (int y = 0; y < image.height; ++y) {
    const float at = kTop - (static_cast<float>(y) + 0.5f) * unit;
    if (at >= low && at <= high)
      for (int x = 0; x < image.width; ++x) n += image.At(x, y) != platform::FigureMaterial::Empty;
  }
  return n;
}

}  // namespace

class TerminalFiguresTest : public HubFixture {
 protected:
  // A stored athlete dressed as a new game dresses him (swim shorts, flip-flops, tank top).
  void StoreAthlete(int xpPerMuscle) {
    StoreRecord(xpPerMuscle);
    SaveData d;
    ASSERT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
    const auto look = platform::Assets::ReadJson("Avatar/G8M/DefaultLook");
    ASSERT_TRUE(look);
    d.recipe = look->dump();
    prefs().SetString("GameData", platform::ToJsonText(d));
  }

  // The player as the hub's main screen shows him, after a save with `xpPerMuscle`.
  platform::ShownFigure PlayerAfter(int xpPerMuscle) {
    TearDown();
    SetUp();
    StoreAthlete(xpPerMuscle);
    EnterHub();
    for (const platform::ShownFigure& f : platform::FiguresOnScreen(engine()))
      if (f.avatar && f.avatar->gameObject().name == "PlayerDCA") return f;
    ADD_FAILURE() << "the player is not on screen";
    return {};
  }

  std::vector<app::TerminalLine> Drawn(app::TerminalFigures& figures, int width, int height) {
    const app::FigurePanel& panel = figures.Compose(engine(), width, height);
    app::TerminalUiState ui;
    view = app::BuildTerminalView(platform::DescribeScreen(engine()));
    std::vector<app::TerminalLine> lines = app::ComposeTerminal(view, ui, width, height, width - panel.width);
    app::PlaceFigurePanel(lines, panel, width);
    return lines;
  }
  app::TerminalView view;
};

TEST_F(TerminalFiguresTest, ANewAthleteAndOneAtLevelThirtyDifferWhereTheMusclesDifferTheSameOnEveryRun) {
  const platform::ShownFigure fresh = PlayerAfter(0);
  const platform::ShownFigure grown = PlayerAfter(XpForLevel(30));
  EXPECT_EQ(fresh.stance, platform::FigureStance::Standing);
  EXPECT_GT(grown.look.muscles.SWOLE, fresh.look.muscles.SWOLE) << "the save's levels reach the avatar";
  EXPECT_EQ(fresh.look.trunks, platform::FigureTrunks::Shorts);
  EXPECT_EQ(fresh.look.top, platform::FigureTop::Tank);
  // Where each part is widest in the stance that shows it.
  const struct {
    const char* part;
    platform::FigureStance stance;
    float low, high;
  } parts[] = {
      {"arms", platform::FigureStance::FrontDoubleBiceps, 0.8f, 1.0f},
      {"chest", platform::FigureStance::FrontDoubleBiceps, 0.7f, 0.8f},
      {"shoulders", platform::FigureStance::Standing, 0.8f, 0.88f},
      {"thighs", platform::FigureStance::Standing, 0.3f, 0.5f},
      {"waist", platform::FigureStance::FrontDoubleBiceps, 0.6f, 0.68f},
  };
  for (const auto& p : parts) {
    const platform::FigureImage a = platform::DrawFigure(fresh.look, p.stance, kPixels);
    const platform::FigureImage b = platform::DrawFigure(grown.look, p.stance, kPixels);
    EXPECT_GT(AreaBetween(b, p.low, p.high), AreaBetween(a, p.low, p.high)) << p.part << " SWOLE " << fresh.look.muscles.SWOLE << " to " << grown.look.muscles.SWOLE << " Fat " << fresh.look.muscles.Fat << " to " << grown.look.muscles.Fat;
  }
  // The head and the feet stay the same size.
  const platform::FigureImage a = platform::DrawFigure(fresh.look, platform::FigureStance::Standing, kPixels);
  const platform::FigureImage b = platform::DrawFigure(grown.look, platform::FigureStance::Standing, kPixels);
  EXPECT_EQ(AreaBetween(a, 0.9f, 1.0f), AreaBetween(b, 0.9f, 1.0f));

  // A second run of each save draws the very same figure.
  EXPECT_EQ(PlayerAfter(XpForLevel(30)).look, grown.look);
  EXPECT_EQ(PlayerAfter(0).look, fresh.look);
}

TEST_F(TerminalFiguresTest, ThePanelKeepsOutOfAnEightyColumnTerminalAndOffTheNumberedControls) {
  StoreAthlete(XpForLevel(30));
  EnterHub();
  app::TerminalFigures figures;
  app::TerminalUiState ui;
  const std::string plain80 =
      app::LinesToText(app::ComposeTerminal(app::BuildTerminalView(platform::DescribeScreen(engine())), ui, 80, 30));
  EXPECT_TRUE(figures.Compose(engine(), 80, 30).Empty());
  EXPECT_TRUE(figures.Compose(engine(), 99, 30).Empty());
  EXPECT_EQ(app::LinesToText(Drawn(figures, 80, 30)), plain80) << "today's layout, to the character";

  const std::vector<app::TerminalLine> wide = Drawn(figures, 120, 30);
  const app::FigurePanel& panel = figures.Compose(engine(), 120, 30);
  ASSERT_FALSE(panel.Empty());
  const std::string text = app::LinesToText(wide);
  ASSERT_NE(text.find('@'), std::string::npos) << text;
  for (const app::TerminalLine& l : wide) {
    int columns = 0;
    for (const app::LineSegment& s : l) columns += app::TextColumns(s.text);
    EXPECT_LE(columns, 120);
  }
  // Every numbered control keeps its number and its whole label, left of the panel.
  for (size_t i = 0; i < view.controls.size(); ++i) {
    const std::string shown = "[" + std::to_string(view.controls[i].number) + "] " + view.controls[i].label;
    const size_t at = text.find(shown);
    ASSERT_NE(at, std::string::npos) << shown << "\n" << text;
    const size_t lineStart = text.rfind('\n', at) + 1;
    EXPECT_LE(static_cast<int>(at - lineStart + shown.size()), 120 - panel.width) << shown;
  }
  // The figure stands at the right: its rows end each body line.
  for (size_t r = 0; r < panel.plain.size(); ++r) {
    std::string line;
    for (const app::LineSegment& s : wide[static_cast<size_t>(panel.firstLine) + r]) line += s.text;
    const std::string row = panel.plain[r].substr(0, panel.plain[r].find_last_not_of(' ') + 1);
    ASSERT_GE(line.size(), row.size());
    EXPECT_EQ(line.substr(line.size() - row.size()), row);
  }
}

TEST_F(TerminalFiguresTest, AFigureIsDrawnAgainOnlyWhenAValueChanges) {
  StoreAthlete(0);
  EnterHub();
  app::TerminalFigures figures;
  figures.Compose(engine(), 120, 30);
  const int first = figures.Redraws();
  EXPECT_GE(first, 1);
  const std::vector<std::string> before = figures.Compose(engine(), 120, 30).plain;
  for (int frame = 0; frame < 30; ++frame) {
    engine().Step(1.0f / 30);
    figures.Compose(engine(), 120, 30);
  }
  EXPECT_EQ(figures.Redraws(), first) << "nothing changed, nothing drawn";
  platform::Avatar* player = engine().FindObject("PlayerDCA")->GetComponent<platform::Avatar>();
  ASSERT_TRUE(player->SetShapeValue("Biceps", 1));
  ASSERT_TRUE(player->SetShapeValue("Fat", 1));
  const std::vector<std::string> after = figures.Compose(engine(), 120, 30).plain;
  EXPECT_EQ(figures.Redraws(), first + 1) << "a slider's change redraws at once";
  EXPECT_NE(after, before);
}

// The figures on screen are looked up once while the scene stays as it is; an athlete switched
// off, hidden or back, and the camera's view of him, show at the next look.
TEST_F(TerminalFiguresTest, TheFiguresOnScreenFollowTheSceneBetweenTwoLooks) {
  StoreAthlete(0);
  EnterHub();
  auto playerShown = [&] {
    for (const platform::ShownFigure& f : platform::FiguresOnScreen(engine()))
      if (f.avatar && f.avatar->gameObject().name == "PlayerDCA") return true;
    return false;
  };
  platform::GameObject* player = engine().FindObject("PlayerDCA");
  ASSERT_TRUE(player);
  ASSERT_TRUE(playerShown());
  player->SetActive(false);
  EXPECT_FALSE(playerShown()) << "switched off";
  player->SetActive(true);
  EXPECT_TRUE(playerShown()) << "switched on again";
  player->GetComponent<platform::Avatar>()->hide = true;
  EXPECT_FALSE(playerShown()) << "hidden";
  player->GetComponent<platform::Avatar>()->hide = false;
  // Far behind the camera he is out of its view.
  const platform::Vector3 at = player->Position();
  player->SetPosition({at.x, at.y, at.z - 1000});
  const bool behind = playerShown();
  player->SetPosition({at.x, at.y, at.z + 1000});
  EXPECT_NE(behind, playerShown()) << "one side of the camera sees him, the other does not";
}

// A script's `view` is the terminal's drawing: the figure beside the blocks from 100 columns, the
// same lines as the terminal without colours; none at 80.
TEST_F(TerminalFiguresTest, AScriptsViewDrawsTheFigureAsAPlainTerminalDoes) {
  StoreAthlete(XpForLevel(30));
  EnterHub();
  std::ostringstream out, err;
  app::ScriptRunner runner(engine(), out, err);
  ASSERT_EQ(runner.RunText("view\n", "figures"), app::kScriptOk) << err.str();
  const std::string viewed = out.str();
  app::TerminalFigures figures;
  const app::FigurePanel& panel = figures.Compose(engine(), app::kViewColumns, app::kViewRows);
  ASSERT_FALSE(panel.Empty());
  int rows = 0;
  for (const std::string& row : panel.plain) {
    if (row.find('#') == std::string::npos) continue;
    const std::string shown = row.substr(0, row.find_last_not_of(' ') + 1);
    EXPECT_NE(viewed.find(shown + "\n"), std::string::npos) << "each row ends its line:\n" << row << "\n" << viewed;
    ++rows;
  }
  EXPECT_GT(rows, 8);
  EXPECT_NE(viewed.find("MENU"), std::string::npos) << viewed;

  out.str("");
  ASSERT_EQ(runner.RunText("view 80x30\n", "figures"), app::kScriptOk) << err.str();
  EXPECT_EQ(out.str().find("o#o"), std::string::npos) << out.str();
}

}  // namespace torvaline
