// Screen capture: the software raster of the live interface, and its PNG.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/platform/ui/UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/media/Font.h"
#include "platform/media/ScreenCapture.h"
#include "platform/media/Texture2D.h"
#include "tests/PixelContrast.h"
#include "tests/TempDir.h"

using platform::CanvasGroup;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Rgb24;
namespace ScreenCapture = platform::ScreenCapture;
using platform::ScreenQuad;
using platform::Texture2D;
using platform::Vector2;

namespace {

// Children are placed by their centre: pos {480, 540} with size {960, 1080} and anchor {0, 0}
// covers x 0 to 960 and y 0 to 1080. The returned Image lets a caller switch off the component or
// its object afterwards.
Image* AddImage(GameObject& parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, Color c) {
  GameObject* g = parent.CreateChild(name);
  RectTransform::Of(*g).SetAnchored(anchor, pos, size);
  Image* img = g->AddComponent<Image>();
  img->color = c;
  return img;
}

// Decodes with libpng itself, top row first, as the file stores it.
struct DecodedPng {
  // Both stay zero when decoding fails, so a test must assert the size before it calls TopDown,
  // which indexes the pixels without a bounds check.
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  Rgb24 TopDown(int x, int row) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(row) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};
// Uses libpng's simplified API: begin reads the header, the caller picks a format, and finish
// fills the buffer. A failure at either step returns an empty DecodedPng.
DecodedPng Decode(const std::vector<uint8_t>& bytes) {
  png_image image;
  // libpng needs a zeroed struct with its version set before the begin call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  DecodedPng out;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
  // The format must be chosen before the buffer is sized, since PNG_IMAGE_SIZE depends on it: 192
  // x 108 pixels at 3 bytes each make 62208 bytes.
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, which is what TopDown's index arithmetic expects.
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) out = {};
  return out;
}

constexpr Rgb24 kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

}  // namespace

TEST(CaptureTest, CapturedScreenDecodesWithTheImagesColoursInPlace) {
  UiTestScene scene;
  GameObject* back = scene.AddCanvas("Back", 0);
  AddImage(*back, "LeftHalf", {0, 0}, {480, 540}, {960, 1080}, Color(1, 0, 0));
  AddImage(*back, "LowerRight", {0, 0}, {1440, 270}, {960, 540}, Color(0, 0, 1));
  // This image and the next cover the same upper-right quarter, one hidden through its object and
  // one through its component. Drawing either would turn pixel (150, 80) white.
  AddImage(*back, "Hidden", {0, 0}, {1440, 810}, {960, 540}, Color(1, 1, 1))->gameObject().SetActive(false);
  AddImage(*back, "Off", {0, 0}, {1440, 810}, {960, 540}, Color(1, 1, 1))->SetEnabled(false);
  // A higher canvas, half see-through through its opacity group, over the middle.
  GameObject* front = scene.AddCanvas("Front", 5);
  front->AddComponent<CanvasGroup>()->alpha = 0.5f;
  AddImage(*front, "Square", {0.5f, 0.5f}, {0, 0}, {400, 400}, Color(0, 1, 0));
  scene.engine.Step(1.0f / 60.0f);

  Texture2D shot = ScreenCapture::CaptureScreenshot(scene.engine, 192, 108);
  ASSERT_EQ(shot.width(), 192);
  ASSERT_EQ(shot.height(), 108);
  // GetPixel counts rows from the bottom, so y 20 falls in the lower-right blue image and y 80
  // above it.
  EXPECT_EQ(shot.GetPixel(10, 50), kRed);
  EXPECT_EQ(shot.GetPixel(150, 20), kBlue);
  EXPECT_EQ(shot.GetPixel(150, 80), kBlack) << "inactive and disabled images are not drawn";
  // The square spans 760 to 1160 by 340 to 740, or pixels 76 to 115 by 34 to 73. Pixel (97, 55)
  // lies just right of the red edge at 96 and just above the blue edge at 54, so only black is
  // beneath; half of 255 rounds to 128.
  EXPECT_EQ(shot.GetPixel(97, 55), (Rgb24{0, 128, 0})) << "half green over black";
  EXPECT_EQ(shot.GetPixel(94, 55), (Rgb24{128, 128, 0})) << "half green over red";

  const std::vector<uint8_t> png = shot.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  DecodedPng d = Decode(png);
  ASSERT_EQ(d.width, 192);
  ASSERT_EQ(d.height, 108);
  // The file's row 0 is the texture's row 107, so these checks catch an encoder that forgets to
  // flip the image.
  EXPECT_EQ(d.TopDown(0, 0), kRed) << "top-left";
  EXPECT_EQ(d.TopDown(191, 0), kBlack) << "top-right";
  EXPECT_EQ(d.TopDown(191, 107), kBlue) << "bottom-right";
  EXPECT_EQ(d.TopDown(97, 107 - 55), (Rgb24{0, 128, 0}));

  auto again = Texture2D::DecodePNG(png);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->Pixels(), shot.Pixels());
}

TEST(CaptureTest, RasterPaintsQuadsBottomFirstAndOnlyTheirFilledPart) {
  struct Case {
    const char* what;
    ScreenQuad quad;
    Vector2 probe;  // reference-screen point; the image is a tenth of the screen
    Rgb24 expected;
  };
  // The next two quads are copies of this one and change only what differs. The radial one copies
  // it rather than fromRight, so it keeps the default fill origin.
  ScreenQuad halfFilled = ScreenQuad::Rectangle({0, 0, 1920, 1080}, Color(1, 1, 1));
  halfFilled.fill = ScreenQuad::Fill::Horizontal;
  halfFilled.fillAmount = 0.5f;
  ScreenQuad fromRight = halfFilled;
  fromRight.fillOrigin = 1;
  ScreenQuad radialQuarter = halfFilled;
  radialQuarter.fill = ScreenQuad::Fill::Radial360;
  radialQuarter.fillAmount = 0.25f;  // from the bottom, clockwise: the lower-left quarter turn
  ScreenQuad rotated = ScreenQuad::Rectangle({-100, -100, 200, 200}, Color(1, 1, 1));
  rotated.frame.local = {-100, -100, 200, 200};
  // The corners end up 141.4 units from the centre. The probe 120 above the centre is covered only
  // when turned, and the one 90 right and 90 up only when not turned, so each would fail if the
  // rotation were ignored.
  rotated.frame.toScreen = {0.70710678f, 0.70710678f, -0.70710678f, 0.70710678f, 960, 540};  // 45 degrees
  const Case cases[] = {
      {"filled left half, left", halfFilled, {400, 500}, {255, 255, 255}},
      {"filled left half, right", halfFilled, {1500, 500}, kBlack},
      {"filled from the right", fromRight, {1500, 500}, {255, 255, 255}},
      {"radial quarter, lower left", radialQuarter, {700, 200}, {255, 255, 255}},
      {"radial quarter, upper left", radialQuarter, {700, 900}, kBlack},
      {"radial quarter, lower right", radialQuarter, {1300, 200}, kBlack},
      {"rotated, corner of the diamond", rotated, {960, 540 + 120}, {255, 255, 255}},
      {"rotated, outside the diamond", rotated, {960 + 90, 540 + 90}, kBlack},
  };
  for (const Case& c : cases) {
    // Each quad is drawn alone, so a point outside its filled part reads as the black background.
    Texture2D t = ScreenCapture::Raster({c.quad}, 192, 108);
    EXPECT_EQ(t.GetPixel(static_cast<int>(c.probe.x / 10), static_cast<int>(c.probe.y / 10)), c.expected) << c.what;
  }
  // Stacking: the later quad lies on top.
  Texture2D t = ScreenCapture::Raster({ScreenQuad::Rectangle({0, 0, 100, 100}, Color(1, 0, 0)),
                                       ScreenQuad::Rectangle({50, 0, 100, 100}, Color(0, 0, 1))},
                                      192, 108);
  EXPECT_EQ(t.GetPixel(2, 2), kRed);
  // Pixel 7 stands for x 70 to 80, inside the overlap of 50 to 100, and would be red if the order
  // were reversed.
  EXPECT_EQ(t.GetPixel(7, 2), kBlue);
}

// Pixels lit by a text's letters inside `box` (reference-screen pixels on a 1920x1080 capture),
// and the brightest of them.
struct Lit {
  int count = 0;
  Rgb24 brightest;
};
Lit LitIn(const Texture2D& t, platform::Rect box) {
  Lit lit;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
      const Rgb24 p = t.GetPixel(x, y);
      if (p == kBlack) continue;
      ++lit.count;
      if (p.r + p.g + p.b > lit.brightest.r + lit.brightest.g + lit.brightest.b) lit.brightest = p;
    }
  return lit;
}

TEST(CaptureTest, TextsAreDrawnWithTheFontInTheirColourSizeAndPlace) {
  ASSERT_NE(platform::Font::Default(), nullptr) << "scripts/setup installs fonts-dejavu-core";
  UiTestScene scene;
  GameObject* canvas = scene.AddCanvas("Front", 0);
  auto addText = [&](const char* name, Vector2 pos, const char* text, Color c, platform::TextAlignment a) {
    GameObject* g = canvas->CreateChild(name);
    RectTransform::Of(*g).SetAnchored({0, 0}, pos, {600, 100});
    auto* t = g->AddComponent<platform::Text>();
    t->text = text;
    t->color = c;
    t->fontSize = 60;
    t->alignment = a;
    return t;
  };
  addText("Title", {400, 900}, "TORVALINE", Color(1, 1, 1), platform::TextAlignment::Center);
  addText("Level", {400, 300}, "LEVEL 12", Color(1, 0, 0), platform::TextAlignment::Left);
  addText("Hidden", {1400, 600}, "HIDDEN", Color(1, 1, 1), platform::TextAlignment::Center)->SetEnabled(false);
  scene.engine.Step(1.0f / 60.0f);

  const Texture2D shot = ScreenCapture::CaptureScreenshot(scene.engine, 1920, 1080);
  const Lit title = LitIn(shot, {100, 850, 600, 100});
  EXPECT_GT(title.count, 2000) << "the title's letters";
  EXPECT_EQ(title.brightest, (Rgb24{255, 255, 255})) << "in full white where a letter covers a pixel";
  const Lit level = LitIn(shot, {100, 250, 600, 100});
  EXPECT_GT(level.count, 1000);
  EXPECT_EQ(level.brightest, kRed);
  // Left-aligned: the letters start at the box's left edge and end well before its right one.
  EXPECT_GT(LitIn(shot, {100, 250, 60, 100}).count, 0);
  EXPECT_EQ(LitIn(shot, {550, 250, 150, 100}).count, 0);
  EXPECT_EQ(LitIn(shot, {1100, 500, 600, 200}).count, 0) << "a switched-off text is not drawn";
  // Between the texts the screen stays black.
  EXPECT_EQ(LitIn(shot, {0, 450, 1920, 300}).count, 0);
}

// A button's label in the picture is readable on its button: inside the button, letters (or
// their outline) stand out from the button's colour as a reader needs, in letter shapes, not as a
// block, and the label keeps its own colour. A label that already stands out gets no outline.
TEST(CaptureTest, EveryButtonsLabelStandsOutFromItsButton) {
  ASSERT_NE(platform::Font::Default(), nullptr) << "scripts/setup installs fonts-dejavu-core";
  struct Case {
    const char* what;
    Color button, label;
    bool outlined;  // and in black (light letters) or white (dark ones)
  };
  const Case cases[] = {
      {"white on white", Color(1, 1, 1), Color(1, 1, 1), true},
      {"yellow on white", Color(1, 1, 1), Color(1, 0.9f, 0.2f), true},
      {"white on light grey", Color(0.8f, 0.8f, 0.8f), Color(1, 1, 1), true},
      {"black on black", Color(0, 0, 0), Color(0, 0, 0), true},
      {"dark blue on black", Color(0, 0, 0), Color(0.1f, 0.1f, 0.3f), true},
      {"white on dark blue: stands out already", Color(0.1f, 0.1f, 0.4f), Color(1, 1, 1), false},
      {"black on yellow: stands out already", Color(1, 0.85f, 0.1f), Color(0, 0, 0), false},
  };
  const platform::Rect box{660, 460, 600, 160};  // the button, reference-screen pixels
  for (const Case& c : cases) {
    UiTestScene scene;
    GameObject* canvas = scene.AddCanvas("Front", 0);
    platform::Button* button = scene.AddButton(*canvas, "PRACTISE", {0, 0}, {box.width, box.height});
    button->gameObject().GetComponent<Image>()->color = c.button;
    auto* label = button->gameObject().GetComponentInChildren<platform::Text>();
    label->color = c.label;
    label->fontSize = 60;
    scene.engine.Step(1.0f / 60.0f);
    const Texture2D shot = ScreenCapture::CaptureScreenshot(scene.engine, 1920, 1080);
    const Rgb24 back = Rgb24::From(c.button), ink = Rgb24::From(c.label);
    const Rgb24 edge = ContrastOf(ink, kBlack) >= ContrastOf(ink, {255, 255, 255}) ? kBlack : Rgb24{255, 255, 255};
    int standOut = 0, inkPixels = 0, edgePixels = 0;
    const int all = static_cast<int>(box.width * box.height);
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        const Rgb24 p = shot.GetPixel(x, y);
        standOut += ContrastOf(p, back) >= kReadableContrast;
        inkPixels += p == ink;
        edgePixels += p == edge && edge != back;
      }
    EXPECT_GT(standOut, all / 50) << c.what << ": the letters stand out";
    EXPECT_LT(standOut, all / 2) << c.what << ": letters, not a block";
    EXPECT_GT(inkPixels, all / 100) << c.what << ": the label keeps its colour";
    EXPECT_EQ(edgePixels > 0, c.outlined) << c.what;
    // The button round the label keeps its colour.
    EXPECT_EQ(shot.GetPixel(static_cast<int>(box.x) + 4, static_cast<int>(box.y) + 4), back) << c.what;
  }
}

TEST(CaptureTest, PngFileIsReplacedAndBrokenBytesAreRefused) {
  TempDir dir("torvaline-capture");
  const auto file = dir / "Shot.png";
  Texture2D a(4, 2);
  a.Fill(kBlue);
  ASSERT_TRUE(a.WritePNG(file));
  // The sizes differ so that the width read back tells which texture the file holds.
  Texture2D b(3, 3);
  ASSERT_TRUE(b.WritePNG(file));
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  auto back = Texture2D::DecodePNG(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width(), 3);

  EXPECT_FALSE(Texture2D::DecodePNG({1, 2, 3, 4}).has_value());
  // A texture without pixels encodes to no bytes, and WritePNG then reports failure.
  EXPECT_TRUE(Texture2D().EncodeToPNG().empty());
  EXPECT_FALSE(Texture2D().WritePNG(dir / "none.png"));
  // This texture has pixels and was written before, so the failure comes from the folder, which
  // WritePNG does not create.
  EXPECT_FALSE(a.WritePNG(dir / "missing-folder" / "none.png"));
}
