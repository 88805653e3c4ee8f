#pragma once
// Screen capture: a software raster of the live interface into an RGB image.
// Every drawn canvas layer in sort order, every active, enabled image in draw order, is painted
// as its rectangle (rotation and scale included) filled with its colour, tinted by its sprite's
// tint, at its effective alpha (colour alpha times the opacity groups above it), blended over
// what lies below; a filled image paints only its filled part. Every active, enabled text is
// drawn in its place in that order with the game's font (platform/media/Font.h): its colour (a
// gradient's top colour), its size, its alignment in its rectangle, broken into lines at spaces
// where it is wider than the rectangle; letters that would melt into what lies below them (a
// white label on a white button) are outlined in black or white. The screen starts black. The interface is laid out on
// the reference screen and scaled to the image size.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/media/Texture2D.h"

namespace platform {

class Engine;

struct ScreenQuad {
  enum class Fill { None, Horizontal, Vertical, Radial360 };
  UiFrame frame;  // in reference-screen pixels
  Color color;    // alpha: the share of the quad's colour over what lies below
  Fill fill = Fill::None;
  float fillAmount = 1;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  // A text quad draws these letters in its colour instead of filling its frame.
  std::string text;
  float fontSize = 0;  // reference-screen pixels
  TextAlignment alignment = TextAlignment::Center;

  // A plain axis-aligned rectangle in reference-screen pixels.
  static ScreenQuad Rectangle(Rect r, Color c);
};

namespace ScreenCapture {
// The quads the live interface draws now, bottom first.
std::vector<ScreenQuad> CollectQuads(Engine& engine);
// Paints the quads, bottom first, on a `width` x `height` image of the reference screen.
Texture2D Raster(const std::vector<ScreenQuad>& quads, int width, int height, Color background = Color::Black());
// The live screen as an image of the given size (pixel (0, 0) the lower-left corner).
Texture2D CaptureScreenshot(Engine& engine, int width, int height);
// At the application's screen size.
Texture2D CaptureScreenshot(Engine& engine);
}  // namespace ScreenCapture

}  // namespace platform
