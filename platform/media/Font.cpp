#include "platform/media/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace platform {

namespace {

constexpr const char* kFontVariable = "TORVALINE_FONT";
constexpr const char* kDebianFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// FreeType measures in 64ths of a pixel.
constexpr int kSubpixels = 64;
constexpr int kMaxPixelSize = 1000;

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    char32_t c = 0;
    const size_t n = Utf8::CharLength(s, i, &c);
    if (n == 0) {
      ++i;
      continue;
    }
    if (!Utf8::IsControl(c)) out.push_back(c);
    i += n;
  }
  return out;
}

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  // Sets the size; false when the face refuses it.
  bool Size(int pixelSize) const {
    return pixelSize > 0 && pixelSize <= kMaxPixelSize && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
  }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file) {
  auto face = std::make_unique<Face>();
  if (FT_Init_FreeType(&face->library) != 0) {
    face->library = nullptr;
    Debug::LogError("font: FreeType could not start");
    return nullptr;
  }
  if (FT_New_Face(face->library, file.c_str(), 0, &face->face) != 0) {
    face->face = nullptr;
    Debug::LogWarning("font: " + file.string() + " is no font FreeType can read");
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(std::move(face)));
}

std::vector<std::filesystem::path> Font::DefaultFiles() {
  std::vector<std::filesystem::path> files;
  if (const char* named = std::getenv(kFontVariable); named && *named) files.emplace_back(named);
  for (const char* f : kDebianFonts) files.emplace_back(f);
  return files;
}

const Font* Font::Default() {
  static const std::unique_ptr<Font> font = [] {
    for (const std::filesystem::path& f : DefaultFiles()) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(f, ec)) continue;
      if (auto opened = Open(f)) return opened;
    }
    Debug::LogWarning("font: no font found (install fonts-dejavu-core or set TORVALINE_FONT); pictures carry no text");
    return std::unique_ptr<Font>();
  }();
  return font.get();
}

int Font::Measure(std::string_view utf8, int pixelSize) const {
  if (!face_->Size(pixelSize)) return 0;
  long advance = 0;
  for (char32_t c : CodePoints(utf8))
    if (FT_Load_Char(face_->face, c, FT_LOAD_DEFAULT) == 0) advance += face_->face->glyph->advance.x;
  return static_cast<int>((advance + kSubpixels - 1) / kSubpixels);
}

GlyphLine Font::Render(std::string_view utf8, int pixelSize) const {
  GlyphLine line;
  if (!face_->Size(pixelSize)) return line;
  const FT_Size_Metrics& m = face_->face->size->metrics;
  line.ascent = static_cast<int>(m.ascender / kSubpixels);
  line.height = std::max(1, static_cast<int>((m.ascender - m.descender) / kSubpixels));
  line.width = Measure(utf8, pixelSize);
  if (line.width <= 0) return line;
  line.coverage.assign(static_cast<size_t>(line.width) * line.height, 0.0f);
  long pen = 0;
  for (char32_t c : CodePoints(utf8)) {
    if (FT_Load_Char(face_->face, c, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = face_->face->glyph;
    const FT_Bitmap& b = g->bitmap;
    const int left = static_cast<int>(pen / kSubpixels) + g->bitmap_left;
    const int top = line.ascent - g->bitmap_top;
    for (unsigned row = 0; row < b.rows; ++row)
      for (unsigned col = 0; col < b.width; ++col) {
        const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= line.width || y >= line.height) continue;
        const unsigned char v = b.buffer[static_cast<long>(row) * b.pitch + col];
        float& d = line.coverage[static_cast<size_t>(y) * line.width + x];
        d = std::max(d, v / 255.0f);
      }
    pen += g->advance.x;
  }
  return line;
}

}  // namespace platform
