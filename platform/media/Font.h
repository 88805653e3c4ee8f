#pragma once
// A TrueType font drawn through FreeType, for pictures the game writes (the shared screenshot).
// The font is a file of Debian's fonts-dejavu-core (scripts/setup installs it); TORVALINE_FONT
// names another file. A missing or unreadable font is logged once and draws nothing: the picture
// keeps its images.
//
//   const Font* font = Font::Default();
//   GlyphLine line = font ? font->Render("LEVEL 12", 40) : GlyphLine{};
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// One line of text as coverage (0 none, 1 full), `width` x `height` pixels, top row first. The
// baseline is `ascent` rows from the top.
struct GlyphLine {
  int width = 0, height = 0, ascent = 0;
  std::vector<float> coverage;
  float At(int x, int row) const { return coverage[static_cast<size_t>(row) * width + x]; }
};

class Font {
 public:
  // The font at `file`; none (with a log line) when FreeType cannot read it.
  static std::unique_ptr<Font> Open(const std::filesystem::path& file);
  // The game's font, opened on first use; none when no font file could be read.
  static const Font* Default();
  // Where Default() looks, in order.
  static std::vector<std::filesystem::path> DefaultFiles();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A line of UTF-8 text at a pixel size (the height of the font's em); broken bytes draw as
  // nothing, a character the font lacks as its missing-glyph box.
  GlyphLine Render(std::string_view utf8, int pixelSize) const;
  // The width Render would give, without drawing.
  int Measure(std::string_view utf8, int pixelSize) const;

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);
  std::unique_ptr<Face> face_;
};

}  // namespace platform
