#pragma once
// The avatar drawn as a small front-view figure: the stand-in renderer's picture of the body that
// a terminal, a script or a shared picture can show. Pure and deterministic: the same look, stance
// and size give the same pixels on every run (no randomness, no clock).
//
// Pixels hold a material, not a colour, so one drawing serves a colour terminal (half blocks),
// plain text and an RGB picture (FigureText.h). Every proportion follows the shape values
// continuously (each clamped to 0..1 for drawing): the eleven muscles widen their own part, "SWOLE"
// thickens everything, "Fat" widens the waist and hides definition, "MuscleTones" shows it. Front
// stances are drawn on one half and mirrored, so they are exactly symmetric (the watch aside).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/avatar/FigureStance.h"
#include "platform/core/Math.h"

namespace platform {

struct AvatarRace;

// What the figure shows of a body; the shape values' own names.
struct FigureMuscles {
  float Abs = 0.5f, Biceps = 0.5f, Forearm = 0.5f, Chest = 0.5f, Shoulder = 0.5f, Back = 0.5f,
        Triceps = 0.5f, Neck = 0.5f, Thigh = 0.5f, Calf = 0.5f, Gluteus = 0.5f;
  float SWOLE = 0.5f, Fat = 0.5f, MuscleTones = 0.5f;
  bool operator==(const FigureMuscles&) const = default;
};

// Joint heights and spans of a race as shares of its stature (sole 0, crown 1).
struct FigureProportions {
  float hipY = 0.57f, shoulderY = 0.85f, neckY = 0.87f;
  float shoulderX = 0.097f, hipX = 0.049f;
  float upperArm = 0.151f, forearm = 0.141f;
  float kneeY = 0.28f, ankleY = 0.054f;
  bool operator==(const FigureProportions&) const = default;
  // From the race's T-pose bones (missing bones keep the defaults above).
  static FigureProportions Of(const AvatarRace& race);
};

enum class FigureHair : uint8_t { None, Buzz, Short, Afro, Mohawk, Bun };
enum class FigureTop : uint8_t { None, Tank, Stringer, TShirt, Compression };
enum class FigureTrunks : uint8_t { None, Posing, Shorts, Board };
enum class FigureShoes : uint8_t { None, Sandals, Shoes };

struct FigureLook {
  FigureMuscles muscles;
  FigureProportions proportions;
  Color skin{0.87f, 0.68f, 0.56f, 1}, hair{0.2f, 0.13f, 0.08f, 1}, eyes{0.3f, 0.45f, 0.6f, 1};
  FigureHair hairStyle = FigureHair::Short;
  FigureTrunks trunks = FigureTrunks::Shorts;
  Color trunksColor{0.1f, 0.14f, 0.45f, 1};
  FigureTop top = FigureTop::None;
  Color topColor{0.95f, 0.95f, 0.95f, 1};
  FigureShoes shoes = FigureShoes::None;
  Color shoeColor{0.2f, 0.24f, 0.3f, 1}, soleColor{0.95f, 0.95f, 0.95f, 1};
  bool watch = false;
  Color watchColor{0.06f, 0.06f, 0.07f, 1};
  bool operator==(const FigureLook&) const = default;
};

enum class FigureMaterial : uint8_t { Empty, Skin, Shade, Hair, Eye, Trunks, Top, Shoe, Sole, Watch, Plate, Bar };

// A figure's pixels, top row first; the width is odd, so the body's axis is one column.
struct FigureImage {
  int width = 0, height = 0;
  std::vector<FigureMaterial> pixels;
  FigureMaterial At(int x, int y) const;
  bool operator==(const FigureImage&) const = default;
};

// The pixel width of a figure `heightPixels` tall (odd; every stance fits it).
int FigureWidthFor(int heightPixels);
// Draws the figure `heightPixels` tall (at least kMinFigureHeight; smaller sizes draw that).
constexpr int kMinFigureHeight = 12;
FigureImage DrawFigure(const FigureLook& look, FigureStance stance, int heightPixels);

}  // namespace platform
