#include "platform/avatar/FigureText.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/media/Texture2D.h"

namespace platform {

namespace {

constexpr float kShadeShare = 0.68f;  // muscle lines: the skin this much darker
const Color kPlateColor{0.22f, 0.22f, 0.24f, 1};
const Color kBarColor{0.72f, 0.72f, 0.74f, 1};
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};
constexpr int kCubeBase = 16;
constexpr int kGreyBase = 232;
constexpr int kGreySteps = 24;
constexpr const char* kUpper = "\u2580";
constexpr const char* kLower = "\u2584";
constexpr const char* kFull = "\u2588";

char PlainGlyph(FigureMaterial m) {
  switch (m) {
    case FigureMaterial::Empty: return ' ';
    case FigureMaterial::Skin: return '#';
    case FigureMaterial::Shade: return '+';
    case FigureMaterial::Hair: return '@';
    case FigureMaterial::Eye: return 'o';
    case FigureMaterial::Trunks: return '=';
    case FigureMaterial::Top: return '%';
    case FigureMaterial::Shoe: return 'm';
    case FigureMaterial::Sole: return '_';
    case FigureMaterial::Watch: return 'w';
    case FigureMaterial::Plate: return 'I';
    case FigureMaterial::Bar: return '-';
  }
  return ' ';
}

// What names a cell whose halves differ: the small, telling things, else the lower half (the
// upper one of a cell above the empty).
bool Telling(FigureMaterial m) {
  return m == FigureMaterial::Eye || m == FigureMaterial::Watch || m == FigureMaterial::Plate || m == FigureMaterial::Bar;
}
FigureMaterial Naming(FigureMaterial top, FigureMaterial bottom) {
  if (Telling(top)) return top;
  if (Telling(bottom) || top == FigureMaterial::Empty) return bottom;
  return bottom == FigureMaterial::Empty ? top : bottom;
}

int Channel(float v) { return std::clamp(static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)), 0, 255); }

int NearestLevel(int v) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(kCubeLevels.size()); ++i)
    if (std::abs(kCubeLevels[static_cast<size_t>(i)] - v) < std::abs(kCubeLevels[static_cast<size_t>(best)] - v)) best = i;
  return best;
}

}  // namespace

Color FigureColor(FigureMaterial material, const FigureLook& look) {
  switch (material) {
    case FigureMaterial::Empty: return Color::Black();
    case FigureMaterial::Skin: return look.skin;
    case FigureMaterial::Shade: return {look.skin.r * kShadeShare, look.skin.g * kShadeShare, look.skin.b * kShadeShare, 1};
    case FigureMaterial::Hair: return look.hair;
    case FigureMaterial::Eye: return look.eyes;
    case FigureMaterial::Trunks: return look.trunksColor;
    case FigureMaterial::Top: return look.topColor;
    case FigureMaterial::Shoe: return look.shoeColor;
    case FigureMaterial::Sole: return look.soleColor;
    case FigureMaterial::Watch: return look.watchColor;
    case FigureMaterial::Plate: return kPlateColor;
    case FigureMaterial::Bar: return kBarColor;
  }
  return Color::Black();
}

int Xterm256(Color color) {
  const int r = Channel(color.r), g = Channel(color.g), b = Channel(color.b);
  const int ri = NearestLevel(r), gi = NearestLevel(g), bi = NearestLevel(b);
  auto distance = [&](int x, int y, int z) { return (x - r) * (x - r) + (y - g) * (y - g) + (z - b) * (z - b); };
  const int cube = kCubeBase + 36 * ri + 6 * gi + bi;
  const int cubeDistance = distance(kCubeLevels[static_cast<size_t>(ri)], kCubeLevels[static_cast<size_t>(gi)],
                                    kCubeLevels[static_cast<size_t>(bi)]);
  const int step = std::clamp((((r + g + b) / 3) - 8 + 5) / 10, 0, kGreySteps - 1);
  const int grey = 8 + 10 * step;
  return distance(grey, grey, grey) < cubeDistance ? kGreyBase + step : cube;
}

std::vector<std::string> FigurePlainLines(const FigureImage& image) {
  std::vector<std::string> lines;
  for (int y = 0; y < image.height; y += 2) {
    std::string line;
    for (int x = 0; x < image.width; ++x) {
      const FigureMaterial top = image.At(x, y), bottom = image.At(x, y + 1);
      if (top == FigureMaterial::Skin && bottom == FigureMaterial::Empty) line += '\'';
      else if (top == FigureMaterial::Empty && bottom == FigureMaterial::Skin) line += '.';
      else line += PlainGlyph(Naming(top, bottom));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<FigureCellRow> FigureColourCells(const FigureImage& image, const FigureLook& look) {
  std::vector<FigureCellRow> rows;
  for (int y = 0; y < image.height; y += 2) {
    FigureCellRow row;
    for (int x = 0; x < image.width; ++x) {
      const FigureMaterial top = image.At(x, y), bottom = image.At(x, y + 1);
      FigureCell c;
      if (top == FigureMaterial::Empty && bottom == FigureMaterial::Empty) {
      } else if (top == bottom) {
        c = {kFull, Xterm256(FigureColor(top, look)), -1};
      } else if (bottom == FigureMaterial::Empty) {
        c = {kUpper, Xterm256(FigureColor(top, look)), -1};
      } else if (top == FigureMaterial::Empty) {
        c = {kLower, Xterm256(FigureColor(bottom, look)), -1};
      } else {
        c = {kUpper, Xterm256(FigureColor(top, look)), Xterm256(FigureColor(bottom, look))};
      }
      row.push_back(c);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void PaintFigure(Texture2D& picture, const FigureImage& image, const FigureLook& look, int x, int y, int scale) {
  scale = std::max(scale, 1);
  for (int fy = 0; fy < image.height; ++fy)
    for (int fx = 0; fx < image.width; ++fx) {
      const FigureMaterial m = image.At(fx, fy);
      if (m == FigureMaterial::Empty) continue;
      const Rgb24 c = Rgb24::From(FigureColor(m, look));
      // Figure rows run top down, picture rows bottom up.
      const int px = x + fx * scale, py = y + (image.height - 1 - fy) * scale;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) picture.SetPixel(px + dx, py + dy, c);
    }
}

}  // namespace platform
