#pragma once
// A drawn figure (Figure.h) as a terminal shows it, two pixels a character: half blocks in the
// xterm 256-colour palette where the terminal has colours, plain characters where it has none;
// and as RGB pixels in a picture.
//
// Plain characters: o eyes, w watch, I plates, - bar (these name any cell they are in); @ hair,
// = trunks, % top, m shoes, _ soles, + muscle lines and outlines, # skin; ' and . skin filling
// only the upper or the lower half. A cell whose halves differ otherwise shows its lower half.
#include <string>
#include <vector>

#include "platform/avatar/Figure.h"
#include "platform/core/Math.h"

namespace platform {

class Texture2D;

// The colour a material shows in a look (its skin, hair, clothes).
Color FigureColor(FigureMaterial material, const FigureLook& look);

// The nearest entry of the xterm 256-colour palette (its colour cube and grey ramp, 16..255).
int Xterm256(Color color);

// The figure's rows of plain characters: ceil(height / 2) lines of `width` columns.
std::vector<std::string> FigurePlainLines(const FigureImage& image);

// One character cell: a UTF-8 glyph ("▀", "▄", "█" or " "), its foreground and background as
// palette entries (-1: the terminal's own).
struct FigureCell {
  const char* glyph = " ";
  int foreground = -1;
  int background = -1;
  bool operator==(const FigureCell&) const = default;
};
using FigureCellRow = std::vector<FigureCell>;
std::vector<FigureCellRow> FigureColourCells(const FigureImage& image, const FigureLook& look);

// Paints the figure on `picture` with its lower-left corner at (x, y), each figure pixel a
// `scale` x `scale` square; empty pixels leave the picture as it is.
void PaintFigure(Texture2D& picture, const FigureImage& image, const FigureLook& look, int x, int y, int scale);

}  // namespace platform
