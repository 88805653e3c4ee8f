// The move vocabulary, the tiles of a moves panel and the move row the games share.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "training/Move.h"
#include "training/MoveElement.h"
#include "training/MoveRow.h"

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Sprite;
namespace Log = platform::Log;

namespace torvaline {

namespace {

// Checks the move vocabulary, single tiles and a whole row from the bottom up, comparing sprites
// by name and tiles by colour, label and active state. The scene tests share a fixture: a panel
// with three tiles, handed to a row that sets up its vocabulary before a move is added. Moves are
// added by vocabulary index but asked for by gesture name, so the later tests rely on the order
// pinned in the first one. Tests that fill the row clear it first.
std::string Name(const std::shared_ptr<const Sprite>& s) { return s ? s->name : ""; }

TEST(MoveVocabulary, TenEntriesInTheFixedOrderWithTheirSprites) {
  std::vector<Move> moves = MoveVocabulary::Build(true);
  ASSERT_EQ(moves.size(), 10u);
  const char* names[] = {"MoveLeftTap",  "MoveLeftUp",  "MoveLeftDown",  "MoveLeftRight", "MoveRightTap",
                         "MoveRightUp", "MoveRightDown", "MoveRightLeft", "MoveLeftQ",     "MoveRightQ"};
  for (size_t i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(moves[i].moveName, names[i]);
    EXPECT_EQ(Name(moves[i].moveSprite), std::string("Minigame/GFX/Moves/") + names[i]);
    // Entries 0 to 3 and 8 belong to the left half, 4 to 7 and 9 to the right. The two Q entries
    // come after the eight gestures, which is why index 8 is left again.
    bool left = i < 4 || i == 8;
    EXPECT_EQ(Name(moves[i].moveSideSprite),
              left ? "Minigame/GFX/Moves/MoveItemLeftSide" : "Minigame/GFX/Moves/MoveItemRightSide");
  }
  EXPECT_EQ(MoveVocabulary::Build(false).size(), 8u);
  EXPECT_EQ(MoveVocabulary::IndexOf("MoveRightLeft"), 7);
  EXPECT_EQ(MoveVocabulary::IndexOf("MoveLeftLeft"), -1);
  EXPECT_EQ(MoveVocabulary::IndexOf("MoveLeftQ"), -1) << "no gesture reports a hidden entry";
}

struct TileScene : ::testing::Test {
  Engine engine;
  GameObject* panel = nullptr;
  MoveRow row;
  void SetUp() override {
    panel = engine.CreateObject("MovesPanel");
    for (int k = 0; k < 3; ++k) row.tiles.push_back(MoveElement::Create(*panel, "Tile" + std::to_string(k + 1), {}));
    // Passing true asks for the Q entries as well, which the pose test needs for its hidden tiles.
    row.InitMoves(true);
  }
  MoveElement& Tile(int k) { return *row.Tile(k); }
  std::shared_ptr<const Sprite> Bg() { return row.DefaultBackgroundSprite; }
};

// Both values can be set at once, but the label shows one: with 3 seconds and multiplier 2 it
// reads +3sec, while the tile still keeps both numbers.
TEST_F(TileScene, AWorkoutTileShowsItsBonusTimeFirstThenTheMultiplier) {
  struct Case {
    int addTime, multiplier;
    const char* label;  // "" for a hidden label
    Color color;
  } cases[] = {{3, 2, "+3sec", MoveElement::kAddTimeColor},
               {4, 1, "+4sec", MoveElement::kAddTimeColor},
               {0, 3, "x3", MoveElement::kMultiplierColor},
               {0, 1, "", Color::White()}};
  const Move& m = row.vocabulary[5];
  for (const Case& c : cases) {
    // The cases share one tile, so SetMove has to overwrite what the case before left: the last
    // one must hide the label and turn all four graphics white again after x3 had coloured them.
    MoveElement& t = Tile(0);
    t.SetMove(Bg(), m.moveSideSprite, m.moveSprite, c.addTime, c.multiplier);
    EXPECT_EQ(t.ExtraText->gameObject().ActiveSelf(), *c.label != 0) << c.label;
    if (*c.label) {
      EXPECT_EQ(t.ExtraText->text, c.label);
    }
    for (auto* g : {static_cast<platform::Graphic*>(t.Background.get()), static_cast<platform::Graphic*>(t.MoveImage.get()),
                    static_cast<platform::Graphic*>(t.MoveSideImage.get()), static_cast<platform::Graphic*>(t.ExtraText.get())})
      EXPECT_EQ(g->color, c.color) << c.label;
    EXPECT_EQ(t.AddTime, c.addTime);
    EXPECT_EQ(t.XPMultiplier, c.multiplier);
  }
}

TEST_F(TileScene, HalfOpacityKeepsTheTileColourAndLeavesTheLabelOpaque) {
  const Move& m = row.vocabulary[0];
  Tile(0).SetMove(Bg(), m.moveSideSprite, m.moveSprite, 5, 1);
  Tile(0).SetAlpha(true);
  // Built from the tile's own tint, so a SetAlpha that fell back to white at half opacity would
  // fail here.
  Color half = MoveElement::kAddTimeColor;
  half.a = 0.5f;
  EXPECT_EQ(Tile(0).Background->color, half);
  EXPECT_EQ(Tile(0).MoveImage->color, half);
  EXPECT_EQ(Tile(0).MoveSideImage->color, half);
  EXPECT_FLOAT_EQ(Tile(0).ExtraText->color.a, 1);
  Tile(0).SetAlpha(false);
  EXPECT_EQ(Tile(0).Background->color, MoveElement::kAddTimeColor);
}

TEST_F(TileScene, ARowMarksItsTilesDoneInOrderAndHidesTheRest) {
  row.Clear();
  // Index 1 is MoveLeftUp and 6 is MoveRightDown. Two of the three tiles are then in use, so
  // hiding from Count(), which is 2, switches off just the third.
  ASSERT_TRUE(row.AddWorkoutMove(1, 0, 1));
  ASSERT_TRUE(row.AddWorkoutMove(6, 0, 1));
  row.HideTilesFrom(row.Count());
  EXPECT_FALSE(Tile(2).gameObject().ActiveSelf());
  EXPECT_FALSE(row.IsExpected("MoveRightDown"));
  EXPECT_TRUE(row.IsExpected("MoveLeftUp"));
  EXPECT_EQ(row.MarkDone(), &Tile(0));
  EXPECT_EQ(Tile(0).Background->SpriteName(), "Minigame/GFX/Moves/MoveItemGlow");
  EXPECT_TRUE(Tile(0).Background->describe) << "a done tile reads as its glow";
  EXPECT_FALSE(Tile(0).MoveImage->gameObject().ActiveSelf());
  EXPECT_FALSE(Tile(0).MoveSideImage->gameObject().ActiveSelf());
  EXPECT_TRUE(row.IsExpected("MoveRightDown"));
  row.MarkDone();
  EXPECT_TRUE(row.Done());
  // Past its end the row stays done: the expected move is -1, and marking once more returns null.
  EXPECT_EQ(row.ExpectedMove(), -1);
  EXPECT_EQ(row.MarkDone(), nullptr);
}

TEST_F(TileScene, APoseTileCanHideItsDirectionButStillExpectsTheTrueMove) {
  row.Clear();
  // Hiding swaps the picture only. Index 6 shows MoveRightQ and 2 shows MoveLeftQ, so the half can
  // still be read off the tile, while the row goes on expecting 6.
  ASSERT_TRUE(row.AddPoseMove(6, true));
  ASSERT_TRUE(row.AddPoseMove(2, true));
  ASSERT_TRUE(row.AddPoseMove(4, false));
  EXPECT_EQ(Tile(0).MoveSideImage->SpriteName(), "Minigame/GFX/Moves/MoveItemRightSide");
  EXPECT_EQ(Tile(0).MoveImage->SpriteName(), "Minigame/GFX/Moves/MoveRightQ");
  EXPECT_EQ(Tile(1).MoveImage->SpriteName(), "Minigame/GFX/Moves/MoveLeftQ");
  EXPECT_EQ(Tile(2).MoveImage->SpriteName(), "Minigame/GFX/Moves/MoveRightTap");
  EXPECT_TRUE(row.IsExpected("MoveRightDown"));
  EXPECT_FALSE(Tile(0).ExtraText->gameObject().ActiveSelf());
  EXPECT_EQ(Tile(0).Background->color, Color::White());
}

TEST_F(TileScene, MovesFromDataOutsideTheVocabularyOrPastTheTilesAreLeftOut) {
  row.Clear();
  Log::ClearCaptured();
  // Index 8 exists in this ten-entry vocabulary, but it is a Q entry that no gesture reports, so a
  // pose could never be completed with it.
  EXPECT_FALSE(row.AddPoseMove(8, false));
  EXPECT_FALSE(row.AddWorkoutMove(-1, 0, 1));
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(row.AddWorkoutMove(k, 0, 1));
  EXPECT_FALSE(row.AddWorkoutMove(3, 0, 1)) << "three tiles";
  EXPECT_EQ(row.Count(), 3);
  // One logged line for each refusal: index 8, index -1 and the fourth move.
  EXPECT_EQ(Log::CountCaptured("MoveRow:"), 3);
}

}  // namespace

}  // namespace torvaline
