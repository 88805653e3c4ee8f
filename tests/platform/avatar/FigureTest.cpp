// The figure renderer: proportions that follow each value, exact symmetry, stances that fit the
// frame, the stance of every shipped pose, and the text and colour forms of a drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/avatar/AvatarRace.h"
#include "platform/avatar/Figure.h"
#include "platform/avatar/FigureText.h"
#include "platform/core/Assets.h"
#include "platform/core/Json.h"
#include "platform/media/Animator.h"
#include "platform/media/Texture2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace {

constexpr int kHeight = 40;
constexpr float kNew = 0.505f;    // a muscle at level 1
constexpr float kGrown = 0.65f;   // a muscle at level 30

constexpr FigureStance kAllStances[] = {
    FigureStance::Standing,         FigureStance::Relaxed,      FigureStance::Lift,
    FigureStance::FrontDoubleBiceps, FigureStance::FrontLatSpread, FigureStance::SideChest,
    FigureStance::BackDoubleBiceps, FigureStance::BackLatSpread, FigureStance::SideTriceps,
    FigureStance::AbdominalsAndThigh, FigureStance::MostMuscular, FigureStance::FrontRelaxed,
    FigureStance::Vacuum};

FigureLook NewAthlete() {
  FigureLook look;
  FigureMuscles& m = look.muscles;
  m.Abs = m.Biceps = m.Forearm = m.Chest = m.Shoulder = m.Back = m.Triceps = m.Neck = m.Thigh = m.Calf = m.Gluteus = kNew;
  m.SWOLE = 0.5f;
  m.Fat = 0.6f;
  m.MuscleTones = 0.5f;
  return look;
}

// Body pixels in the rows between two heights (stature shares, as the figure frames them).
int AreaBetween(const FigureImage& image, float low, float high) {
  constexpr float kTop = 1.08f, kBottom = -0.015f;
  const float unit = (kTop - kBottom) / static_cast<float>(image.height);
  int n = 0;
  for (int y = 0; y < image.height; ++y) {
    const float at = kTop - (static_cast<float>(y) + 0.5f) * unit;
    if (at < low || at > high) continue;
    for (int x = 0; x < image.width; ++x) n += image.At(x, y) != FigureMaterial::Empty;
  }
  return n;
}

struct AssetRoot {
  std::filesystem::path old = Assets::Root();
  AssetRoot() { Assets::SetRoot(std::filesystem::path(TORVALINE_TEST_DIR) / ".." / "assets"); }
  ~AssetRoot() { Assets::SetRoot(old); }
};

}  // namespace

TEST(FigureTest, EachValueGrowsItsOwnPartAndTheSameValuesDrawTheSamePixels) {
  struct Case {
    const char* value;
    std::function<void(FigureMuscles&)> grow;
    FigureStance stance;
    float low, high;  // the band of heights where the part grows
  };
  const Case cases[] = {
      {"Biceps", [](FigureMuscles& m) { m.Biceps = kGrown; }, FigureStance::FrontDoubleBiceps, 0.8f, 1.0f},
      {"Triceps", [](FigureMuscles& m) { m.Triceps = kGrown; }, FigureStance::FrontDoubleBiceps, 0.78f, 0.9f},
      {"Forearm", [](FigureMuscles& m) { m.Forearm = kGrown; }, FigureStance::FrontDoubleBiceps, 0.86f, 1.0f},
      {"Chest", [](FigureMuscles& m) { m.Chest = kGrown; }, FigureStance::FrontDoubleBiceps, 0.7f, 0.8f},
      {"Back", [](FigureMuscles& m) { m.Back = kGrown; }, FigureStance::FrontLatSpread, 0.72f, 0.82f},
      {"Shoulder", [](FigureMuscles& m) { m.Shoulder = kGrown; }, FigureStance::Standing, 0.8f, 0.88f},
      {"Neck", [](FigureMuscles& m) { m.Neck = kGrown; }, FigureStance::Standing, 0.84f, 0.9f},
      {"Thigh", [](FigureMuscles& m) { m.Thigh = kGrown; }, FigureStance::Standing, 0.3f, 0.5f},
      {"Calf", [](FigureMuscles& m) { m.Calf = kGrown; }, FigureStance::Standing, 0.08f, 0.26f},
      {"Gluteus", [](FigureMuscles& m) { m.Gluteus = kGrown; }, FigureStance::Standing, 0.5f, 0.58f},
      {"SWOLE", [](FigureMuscles& m) { m.SWOLE = kGrown; }, FigureStance::Standing, 0.0f, 1.0f},
      {"Fat", [](FigureMuscles& m) { m.Fat = 0.9f; }, FigureStance::Standing, 0.6f, 0.68f},
  };
  for (const Case& c : cases) {
    FigureLook grown = NewAthlete();
    c.grow(grown.muscles);
    const FigureImage before = DrawFigure(NewAthlete(), c.stance, kHeight);
    const FigureImage after = DrawFigure(grown, c.stance, kHeight);
    EXPECT_GT(AreaBetween(after, c.low, c.high), AreaBetween(before, c.low, c.high)) << c.value;
    EXPECT_EQ(after, DrawFigure(grown, c.stance, kHeight)) << c.value << ": the same values, the same figure";
  }
  // Lines, not width: hard abs and tones show as shaded pixels on a lean body.
  FigureLook lean = NewAthlete();
  lean.muscles.Fat = 0.5f;
  FigureLook hard = lean;
  hard.muscles.Abs = hard.muscles.MuscleTones = 0.9f;
  auto shaded = [](const FigureImage& i) { return std::count(i.pixels.begin(), i.pixels.end(), FigureMaterial::Shade); };
  EXPECT_GT(shaded(DrawFigure(hard, FigureStance::Standing, kHeight)), shaded(DrawFigure(lean, FigureStance::Standing, kHeight)));
}

TEST(FigureTest, ValuesOutsideTheRangeOrNotANumberDrawLikeTheirLimit) {
  FigureLook wild = NewAthlete();
  FigureLook limit = NewAthlete();
  wild.muscles.Biceps = 7;
  limit.muscles.Biceps = 1;
  wild.muscles.Thigh = -3;
  limit.muscles.Thigh = 0;
  wild.muscles.Chest = std::numeric_limits<float>::quiet_NaN();
  limit.muscles.Chest = 0.5f;
  EXPECT_EQ(DrawFigure(wild, FigureStance::Standing, kHeight), DrawFigure(limit, FigureStance::Standing, kHeight));
}

TEST(FigureTest, FrontStancesAreMirrorSymmetricAndEveryStanceFitsItsFrame) {
  FigureLook biggest = NewAthlete();
  FigureMuscles& m = biggest.muscles;
  m.Abs = m.Biceps = m.Forearm = m.Chest = m.Shoulder = m.Back = m.Triceps = m.Neck = m.Thigh = m.Calf = m.Gluteus = 1;
  m.SWOLE = m.Fat = m.MuscleTones = 1;
  biggest.hairStyle = FigureHair::Afro;
  const std::set<FigureStance> turned = {FigureStance::SideChest, FigureStance::SideTriceps, FigureStance::AbdominalsAndThigh};
  for (int height : {kMinFigureHeight, 24, kHeight, 61}) {
    for (FigureStance s : kAllStances) {
      const FigureImage image = DrawFigure(biggest, s, height);
      ASSERT_EQ(image.width, FigureWidthFor(height));
      ASSERT_EQ(image.width % 2, 1);
      for (int y = 0; y < image.height; ++y) {
        EXPECT_EQ(image.At(0, y), FigureMaterial::Empty) << FigureStanceName(s) << " cut at the left, row " << y;
        EXPECT_EQ(image.At(image.width - 1, y), FigureMaterial::Empty) << FigureStanceName(s) << " cut at the right";
      }
      for (int x = 0; x < image.width; ++x) EXPECT_EQ(image.At(x, 0), FigureMaterial::Empty) << FigureStanceName(s) << " cut at the top";
      if (turned.count(s)) continue;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
          ASSERT_EQ(image.At(x, y), image.At(image.width - 1 - x, y)) << FigureStanceName(s) << " at " << x << "," << y;
    }
  }
  // The watch alone breaks the symmetry, on one wrist.
  FigureLook watched = NewAthlete();
  watched.watch = true;
  const FigureImage w = DrawFigure(watched, FigureStance::Standing, kHeight);
  int left = 0, right = 0;
  for (int y = 0; y < w.height; ++y)
    for (int x = 0; x < w.width; ++x)
      if (w.At(x, y) == FigureMaterial::Watch) ++(x < w.width / 2 ? left : right);
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 0);
}

TEST(FigureTest, EveryStanceDrawsItsOwnFigure) {
  std::vector<FigureImage> drawn;
  for (FigureStance s : kAllStances) {
    drawn.push_back(DrawFigure(NewAthlete(), s, kHeight));
    for (size_t i = 0; i + 1 < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn.back()) << FigureStanceName(s);
  }
  // From behind: no eyes; from the front: two.
  auto eyes = [](const FigureImage& i) { return std::count(i.pixels.begin(), i.pixels.end(), FigureMaterial::Eye); };
  EXPECT_EQ(eyes(DrawFigure(NewAthlete(), FigureStance::BackDoubleBiceps, kHeight)), 0);
  EXPECT_EQ(eyes(DrawFigure(NewAthlete(), FigureStance::FrontDoubleBiceps, kHeight)), 2);
}

TEST(FigureTest, WardrobeAndHairShowInTheirOwnColours) {
  FigureLook look = NewAthlete();
  look.top = FigureTop::TShirt;
  look.shoes = FigureShoes::Shoes;
  look.trunks = FigureTrunks::Board;
  look.watch = true;
  const FigureImage dressed = DrawFigure(look, FigureStance::Standing, kHeight);
  for (FigureMaterial m : {FigureMaterial::Top, FigureMaterial::Shoe, FigureMaterial::Sole, FigureMaterial::Trunks,
                           FigureMaterial::Watch, FigureMaterial::Hair})
    EXPECT_NE(std::find(dressed.pixels.begin(), dressed.pixels.end(), m), dressed.pixels.end()) << static_cast<int>(m);
  look.top = FigureTop::None;
  look.trunks = FigureTrunks::None;
  look.shoes = FigureShoes::None;
  look.hairStyle = FigureHair::None;
  const FigureImage bare = DrawFigure(look, FigureStance::Standing, kHeight);
  for (FigureMaterial m : {FigureMaterial::Top, FigureMaterial::Shoe, FigureMaterial::Trunks, FigureMaterial::Hair})
    EXPECT_EQ(std::find(bare.pixels.begin(), bare.pixels.end(), m), bare.pixels.end()) << static_cast<int>(m);
  // Posing trunks cover less than swim shorts, board shorts more.
  auto cover = [&](FigureTrunks t) {
    FigureLook l = NewAthlete();
    l.trunks = t;
    const FigureImage i = DrawFigure(l, FigureStance::Standing, kHeight);
    return std::count(i.pixels.begin(), i.pixels.end(), FigureMaterial::Trunks);
  };
  EXPECT_LT(cover(FigureTrunks::Posing), cover(FigureTrunks::Shorts));
  EXPECT_LT(cover(FigureTrunks::Shorts), cover(FigureTrunks::Board));

  FigureLook coloured = NewAthlete();
  coloured.trunksColor = {1, 0, 0, 1};
  EXPECT_EQ(Xterm256(FigureColor(FigureMaterial::Trunks, coloured)), 196);
  EXPECT_EQ(Xterm256(FigureColor(FigureMaterial::Skin, coloured)), Xterm256(coloured.skin));
  EXPECT_NE(Xterm256(FigureColor(FigureMaterial::Shade, coloured)), Xterm256(coloured.skin)) << "lines show on skin";
}

TEST(FigureTest, TextAndColourCellsTakeTwoPixelsACell) {
  const FigureImage image = DrawFigure(NewAthlete(), FigureStance::Standing, 41);
  const std::vector<std::string> plain = FigurePlainLines(image);
  ASSERT_EQ(plain.size(), 21u);
  for (const std::string& line : plain) {
    EXPECT_EQ(static_cast<int>(line.size()), image.width);
    for (char c : line) EXPECT_NE(std::string(" #+@o=%m_wI-'.").find(c), std::string::npos) << line;
  }
  EXPECT_NE(plain[1].find('@'), std::string::npos) << "hair on top";
  EXPECT_NE(plain[2].find('o'), std::string::npos) << "eyes below it";

  const std::vector<FigureCellRow> cells = FigureColourCells(image, NewAthlete());
  ASSERT_EQ(cells.size(), plain.size());
  for (size_t y = 0; y < cells.size(); ++y)
    for (size_t x = 0; x < cells[y].size(); ++x) {
      const FigureMaterial top = image.At(static_cast<int>(x), static_cast<int>(2 * y));
      const FigureMaterial bottom = image.At(static_cast<int>(x), static_cast<int>(2 * y + 1));
      const FigureCell& c = cells[y][x];
      const char* glyph = top == bottom ? (top == FigureMaterial::Empty ? " " : "\u2588")
                          : top == FigureMaterial::Empty ? "\u2584"
                                                         : "\u2580";
      EXPECT_STREQ(c.glyph, glyph);
      const FigureMaterial shown = top == FigureMaterial::Empty ? bottom : top;
      EXPECT_EQ(c.foreground, shown == FigureMaterial::Empty ? -1 : Xterm256(FigureColor(shown, NewAthlete())));
    }

  const struct {
    Color c;
    int entry;
  } palette[] = {{{0, 0, 0, 1}, 16}, {{1, 1, 1, 1}, 231}, {{0.5f, 0.5f, 0.5f, 1}, 244}, {{0, 0, 1, 1}, 21}, {{1, 0.53f, 0, 1}, 208}};
  for (const auto& p : palette) EXPECT_EQ(Xterm256(p.c), p.entry);
}

TEST(FigureTest, PaintsOnAPictureUpright) {
  const FigureImage image = DrawFigure(NewAthlete(), FigureStance::Standing, kHeight);
  Texture2D picture(200, 200);
  constexpr int kScale = 3;
  PaintFigure(picture, image, NewAthlete(), 10, 20, kScale);
  // The figure's first hair row is near the top of its square; its soles near the bottom.
  const Rgb24 hair = Rgb24::From(NewAthlete().hair);
  int hairRow = -1;
  for (int y = 0; y < image.height && hairRow < 0; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) == FigureMaterial::Hair) {
        hairRow = y;
        EXPECT_EQ(picture.GetPixel(10 + x * kScale + 1, 20 + (image.height - 1 - y) * kScale + 1), hair);
        break;
      }
  ASSERT_GE(hairRow, 0);
  EXPECT_EQ(picture.GetPixel(5, 5), Rgb24{}) << "nothing outside the figure";
}

TEST(FigureTest, RaceProportionsComeFromItsBones) {
  AssetRoot root;
  auto race = AvatarRace::Load("G8M");
  ASSERT_TRUE(race);
  const FigureProportions p = FigureProportions::Of(*race);
  EXPECT_NEAR(p.hipY, 1.05f / 1.85f, 1e-3f);
  EXPECT_NEAR(p.kneeY, 0.52f / 1.85f, 1e-3f);
  EXPECT_NEAR(p.upperArm, 0.28f / 1.85f, 1e-3f);
  // A longer-legged race draws its hips higher.
  AvatarRace tall = *race;
  for (AvatarBoneData& b : tall.bones)
    if (b.name == "hip") b.position = {0, 1.15f, 0};
  FigureLook look = NewAthlete();
  look.proportions = FigureProportions::Of(tall);
  EXPECT_GT(look.proportions.hipY, p.hipY);
  EXPECT_NE(DrawFigure(look, FigureStance::Standing, kHeight), DrawFigure(NewAthlete(), FigureStance::Standing, kHeight));
  // A race without bones or bounds keeps the default build.
  EXPECT_EQ(FigureProportions::Of(AvatarRace{}), FigureProportions{});
}

TEST(FigureTest, EveryShippedPoseHasItsOwnStanceThroughThePlayersAnimator) {
  AssetRoot root;
  const auto poses = Assets::ReadJson("Menu/Inventory/Items/Poses/PoseDatabase");
  ASSERT_TRUE(poses);
  Engine engine;
  GameObject* g = engine.CreateObject("Player");
  Animator* animator = g->AddComponent<Animator>();
  animator->LoadController("Animation/PlayerController");
  std::set<FigureStance> seen;
  int count = 0;
  for (const auto& pose : (*poses)["Items"]) {
    animator->SetInteger("AnimNum", pose["animNum"].get<int>());
    engine.Step(1.0f / 30);
    const std::string state = animator->GetCurrentStateName();
    const FigureStance stance = FigureStanceOfState(state, false);
    EXPECT_NE(stance, FigureStance::Relaxed) << pose["PoseName"].get<std::string>() << " plays " << state;
    EXPECT_FALSE(DrawFigure(NewAthlete(), stance, kHeight).pixels.empty());
    seen.insert(stance);
    ++count;
  }
  EXPECT_GT(count, 0);
  EXPECT_EQ(static_cast<int>(seen.size()), count) << "each pose stands its own way";
  // A workout's lift is drawn mid-lift; an animation without a stance of its own is relaxed.
  EXPECT_EQ(FigureStanceOfState("BenchPress", true), FigureStance::Lift);
  EXPECT_EQ(FigureStanceOfState("Idle", false), FigureStance::Standing);
  EXPECT_EQ(FigureStanceOfState("Barber", false), FigureStance::Relaxed);
}
