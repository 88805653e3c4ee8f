#include "platform/media/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/media/Font.h"

namespace platform {

ScreenQuad ScreenQuad::Rectangle(Rect r, Color c) {
  ScreenQuad q;
  // The size goes into the local rectangle and the position into the matrix's translation.
  q.frame.local = {0, 0, r.width, r.height};
  q.frame.toScreen.tx = r.x;
  q.frame.toScreen.ty = r.y;
  q.color = c;
  return q;
}

namespace {

// Whether the filled part of a quad covers the point (u, v) of its unit square.
bool InFill(const ScreenQuad& q, float u, float v) {
  const float f = q.fillAmount;
  switch (q.fill) {
    case ScreenQuad::Fill::None:
      return true;
    case ScreenQuad::Fill::Horizontal:
      // With f = 0.25, origin 0 covers u from 0 to 0.25 and origin 1 covers u from 0.75 to 1.
      return q.fillOrigin == 1 ? u >= 1 - f : u <= f;
    case ScreenQuad::Fill::Vertical:
      return q.fillOrigin == 1 ? v >= 1 - f : v <= f;
    case ScreenQuad::Fill::Radial360: {
      if (f >= 1) return true;
      // Needed because the last test is turn <= f: at f = 0 it would still accept points lying
      // exactly on the start ray.
      if (f <= 0) return false;
      // Share of a turn from the bottom, clockwise as seen on the screen (y up).
      const float dx = u - 0.5f, dy = v - 0.5f;
      // The result runs from -0.5 to 0.5: bottom 0, left 0.25, right -0.25.
      const float fromBottom = std::atan2(-dx, -dy) / (2 * kPi);
      static constexpr float kStart[4] = {0.0f, 0.75f, 0.5f, 0.25f};  // bottom, right, top, left
      const float start = kStart[Mathf::Clamp(q.fillOrigin, 0, 3)];
      float turn = q.fillClockwise ? fromBottom - start : start - fromBottom;
      // Wraps the difference into one positive turn. Clockwise from the top (start 0.5), the right
      // side gives -0.25 - 0.5 = -0.75, which becomes 0.25, so it is covered once f reaches 0.25.
      turn -= std::floor(turn);
      return turn <= f;
    }
  }
  return true;
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Blend(float* d, Color c, float a) {
  d[0] = c.r * a + d[0] * (1 - a);
  d[1] = c.g * a + d[1] * (1 - a);
  d[2] = c.b * a + d[2] * (1 - a);
}

// The text's lines: its own line breaks, then breaks at spaces so that each fits `width` pixels
// where it can (a single word wider than that stays whole).
std::vector<std::string> TextLines(const Font& font, const std::string& text, int pixelSize, float width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line;
    size_t word = start;
    while (word < end) {
      size_t space = text.find(' ', word);
      if (space == std::string::npos || space > end) space = end;
      const std::string piece = text.substr(word, space - word);
      const std::string longer = line.empty() ? piece : line + " " + piece;
      if (!line.empty() && font.Measure(longer, pixelSize) > width) {
        lines.push_back(line);
        line = piece;
      } else {
        line = longer;
      }
      word = space + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Where a text's lines sit in its box: 0 at the left (top), 0.5 centred, 1 at the right (bottom).
Vector2 Placement(TextAlignment a) {
  switch (a) {
    case TextAlignment::TopLeft: return {0, 0};
    case TextAlignment::Top: return {0.5f, 0};
    case TextAlignment::TopRight: return {1, 0};
    case TextAlignment::Left: return {0, 0.5f};
    case TextAlignment::Center: return {0.5f, 0.5f};
    case TextAlignment::Right: return {1, 0.5f};
    case TextAlignment::BottomLeft: return {0, 1};
    case TextAlignment::Bottom: return {0.5f, 1};
    case TextAlignment::BottomRight: return {1, 1};
  }
  return {0.5f, 0.5f};
}

// A label is outlined when its letters stand out from what lies below them by less than this
// contrast ratio (luminance, as screen-reading guidelines measure it: 1 for one colour on itself,
// 21 for white on black), over more than this share of their ink.
constexpr float kLeastContrast = 3;
constexpr float kHiddenShare = 0.1f;
// The outline's width, as a share of the letters' pixel size.
constexpr float kOutlineShare = 1.0f / 16;

float Luminance(const float* rgb) {
  float l = 0;
  constexpr float kWeights[3] = {0.2126f, 0.7152f, 0.0722f};
  for (int i = 0; i < 3; ++i) {
    const float c = Mathf::Clamp01(rgb[i]);
    l += kWeights[i] * (c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f));
  }
  return l;
}

float Contrast(const float* a, const float* b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A text's letters as they fall on the image: how much of each pixel they cover, over a box of
// image pixels (rows counting up) with room left around them for an outline.
struct Ink {
  int left = 0, bottom = 0, width = 0, height = 0;
  std::vector<float> cover;
  float& At(int x, int y) { return cover[static_cast<size_t>(y - bottom) * width + (x - left)]; }
  float At(int x, int y) const { return cover[static_cast<size_t>(y - bottom) * width + (x - left)]; }
};

// Calls f(x, y, cover) for each pixel of the image the letters cover.
template <class F>
void EachInkedPixel(const Ink& ink, int width, int height, F&& f) {
  for (int y = std::max(0, ink.bottom); y < std::min(height, ink.bottom + ink.height); ++y)
    for (int x = std::max(0, ink.left); x < std::min(width, ink.left + ink.width); ++x)
      if (const float cover = ink.At(x, y); cover > 0) f(x, y, cover);
}

Ink LayOut(const Font& font, const ScreenQuad& q, int size, float sx, float sy, int margin) {
  const Rect b = q.frame.ScreenBounds();
  const float boxLeft = b.x * sx, boxTop = (b.y + b.height) * sy, boxWidth = b.width * sx, boxHeight = b.height * sy;
  std::vector<GlyphLine> lines;
  int total = 0;
  for (const std::string& l : TextLines(font, q.text, size, boxWidth)) {
    lines.push_back(font.Render(l, size));
    total += lines.back().height;
  }
  const Vector2 place = Placement(q.alignment);
  // Rows count down from the box's top: the image's rows count up from the bottom.
  std::vector<std::pair<int, int>> corners;  // each line's left column and top row
  float rowTop = boxTop - (boxHeight - static_cast<float>(total)) * place.y;
  Ink ink;
  ink.left = ink.bottom = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min(), top = right;
  for (const GlyphLine& g : lines) {
    corners.emplace_back(static_cast<int>(std::lround(boxLeft + (boxWidth - static_cast<float>(g.width)) * place.x)),
                         static_cast<int>(std::lround(rowTop)));
    const auto [l, t] = corners.back();
    ink.left = std::min(ink.left, l);
    ink.bottom = std::min(ink.bottom, t - g.height);
    right = std::max(right, l + g.width);
    top = std::max(top, t);
    rowTop -= static_cast<float>(g.height);
  }
  ink.left -= margin;
  ink.bottom -= margin;
  ink.width = right + margin - ink.left;
  ink.height = top + margin - ink.bottom;
  ink.cover.assign(static_cast<size_t>(std::max(0, ink.width)) * std::max(0, ink.height), 0.0f);
  for (size_t i = 0; i < lines.size(); ++i) {
    const GlyphLine& g = lines[i];
    const auto [l, t] = corners[i];
    for (int row = 0; row < g.height; ++row)
      for (int col = 0; col < g.width; ++col) ink.At(l + col, t - 1 - row) = g.At(col, row);
  }
  return ink;
}

// Paints `ink` in `c` at alpha `a` where it falls on the image.
void Paint(std::vector<float>& px, int width, int height, const Ink& ink, Color c, float a) {
  EachInkedPixel(ink, width, height, [&](int x, int y, float cover) {
    Blend(&px[(static_cast<size_t>(y) * width + x) * 3], c, a * cover);
  });
}

// The share of the letters' ink that would stand out from what lies below it by too little.
float HiddenShare(const std::vector<float>& px, int width, int height, const Ink& ink, Color c, float a) {
  float all = 0, hidden = 0;
  EachInkedPixel(ink, width, height, [&](int x, int y, float cover) {
    const float* below = &px[(static_cast<size_t>(y) * width + x) * 3];
    float letter[3] = {below[0], below[1], below[2]};
    Blend(letter, c, a);
    all += cover;
    if (Contrast(letter, below) < kLeastContrast) hidden += cover;
  });
  return all > 0 ? hidden / all : 0;
}

// The letters grown by `radius` pixels all round: each pixel takes the most ink within reach.
Ink Outline(const Ink& ink, int radius) {
  Ink out = ink;
  std::fill(out.cover.begin(), out.cover.end(), 0.0f);
  for (int y = ink.bottom + radius; y < ink.bottom + ink.height - radius; ++y)
    for (int x = ink.left + radius; x < ink.left + ink.width - radius; ++x) {
      const float cover = ink.At(x, y);
      if (cover <= 0) continue;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius) {
            float& o = out.At(x + dx, y + dy);
            o = std::max(o, cover);
          }
    }
  return out;
}

// A text in its colour; where its letters would melt into what lies below them (a white label
// on a white button), they get an outline in black or white, whichever stands out from them more.
void DrawText(std::vector<float>& px, int width, int height, const ScreenQuad& q, float sx, float sy) {
  const Font* font = Font::Default();
  const int size = Mathf::RoundToInt(q.fontSize * sy);
  if (!font || size <= 0) return;
  const int radius = std::max(1, Mathf::RoundToInt(static_cast<float>(size) * kOutlineShare));
  Ink ink = LayOut(*font, q, size, sx, sy, radius);
  if (ink.width <= 0 || ink.height <= 0) return;
  const float a = Mathf::Clamp01(q.color.a);
  if (HiddenShare(px, width, height, ink, q.color, a) > kHiddenShare) {
    const float letter[3] = {q.color.r, q.color.g, q.color.b}, black[3] = {0, 0, 0}, white[3] = {1, 1, 1};
    const Color edge = Contrast(letter, black) >= Contrast(letter, white) ? Color::Black() : Color(1, 1, 1);
    Ink outline = Outline(ink, radius);
    Paint(px, width, height, outline, edge, a);
  }
  Paint(px, width, height, ink, q.color, a);
}

}  // namespace

namespace ScreenCapture {

std::vector<ScreenQuad> CollectQuads(Engine& engine) {
  std::vector<ScreenQuad> out;
  for (const Canvas::Layer& layer : Canvas::DrawOrder(engine))
    for (GameObject* g : layer.objects) {
      for (Image* img : g->GetComponents<Image>()) {
        if (!img->IsActiveAndEnabled()) continue;
        ScreenQuad q;
        q.frame = RectTransform::FrameOf(*g);
        Color c = img->color;
        float alpha = img->EffectiveAlpha();
        if (img->sprite())
          if (auto tint = img->sprite()->Tint()) {
            c = Mul(c, *tint);
            alpha *= tint->a;
          }
        c.a = Mathf::Clamp01(alpha);
        q.color = c;
        if (img->type == Image::Type::Filled) {
          q.fillAmount = img->fillAmount();
          q.fillOrigin = img->fillOrigin;
          q.fillClockwise = img->fillClockwise;
          q.fill = img->fillMethod == Image::FillMethod::Horizontal ? ScreenQuad::Fill::Horizontal
                   : img->fillMethod == Image::FillMethod::Vertical ? ScreenQuad::Fill::Vertical
                                                                     : ScreenQuad::Fill::Radial360;
        }
        if (q.color.a > 0) out.push_back(q);
      }
      for (Text* t : g->GetComponents<Text>()) {
        if (!t->IsActiveAndEnabled() || t->text.empty()) continue;
        ScreenQuad q;
        q.frame = RectTransform::FrameOf(*g);
        q.color = t->gradientPreset() ? t->gradientPreset()->topLeft : t->color;
        q.color.a = Mathf::Clamp01(t->EffectiveAlpha() * (t->gradientPreset() ? q.color.a : 1.0f));
        q.text = t->text;
        q.fontSize = t->fontSize;
        q.alignment = t->alignment;
        if (q.color.a > 0) out.push_back(std::move(q));
      }
    }
  return out;
}

Texture2D Raster(const std::vector<ScreenQuad>& quads, int width, int height, Color background) {
  Texture2D tex(width, height);
  if (tex.width() == 0 || tex.height() == 0) return tex;
  // Work in floats, round once at the end, so that stacked translucent quads do not drift.
  std::vector<float> px(static_cast<size_t>(tex.width()) * tex.height() * 3);
  for (size_t i = 0; i < px.size(); i += 3) {
    px[i] = background.r;
    px[i + 1] = background.g;
    px[i + 2] = background.b;
  }
  const float sx = tex.width() / Application::kReferenceWidth;
  const float sy = tex.height() / Application::kReferenceHeight;
  for (const ScreenQuad& q : quads) {
    if (!q.text.empty()) {
      DrawText(px, tex.width(), tex.height(), q, sx, sy);
      continue;
    }
    UiMatrix inv;
    if (q.frame.local.width <= 0 || q.frame.local.height <= 0 || !q.frame.toScreen.Invert(inv)) continue;
    const float a = Mathf::Clamp01(q.color.a);
    if (a <= 0) continue;
    const Rect b = q.frame.ScreenBounds();
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x * sx)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y * sy)));
    const int x1 = std::min(tex.width(), static_cast<int>(std::ceil((b.x + b.width) * sx)));
    const int y1 = std::min(tex.height(), static_cast<int>(std::ceil((b.y + b.height) * sy)));
    const Rect& l = q.frame.local;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // A pixel belongs to the quad when its centre does.
        Vector2 p = inv.Apply({(x + 0.5f) / sx, (y + 0.5f) / sy});
        if (p.x < l.x || p.x >= l.x + l.width || p.y < l.y || p.y >= l.y + l.height) continue;
        if (!InFill(q, (p.x - l.x) / l.width, (p.y - l.y) / l.height)) continue;
        Blend(&px[(static_cast<size_t>(y) * tex.width() + x) * 3], q.color, a);
      }
  }
  for (int y = 0; y < tex.height(); ++y)
    for (int x = 0; x < tex.width(); ++x) {
      const float* s = &px[(static_cast<size_t>(y) * tex.width() + x) * 3];
      tex.SetPixel(x, y, Rgb24::From({s[0], s[1], s[2]}));
    }
  return tex;
}

Texture2D CaptureScreenshot(Engine& engine, int width, int height) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("screen capture of " + std::to_string(width) + "x" + std::to_string(height) +
                    " pixels asked for; nothing captured");
    return Texture2D();
  }
  return Raster(CollectQuads(engine), width, height);
}

Texture2D CaptureScreenshot(Engine& engine) {
  Vector2 s = Application::ScreenSize();
  return CaptureScreenshot(engine, Mathf::RoundToInt(s.x), Mathf::RoundToInt(s.y));
}

}  // namespace ScreenCapture
}  // namespace platform
