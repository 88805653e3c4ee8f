#pragma once
// An RGB image, 8 bits per channel, in screen orientation: pixel (0, 0) is the lower-left corner.
// Used for screen captures, and as a named texture on materials.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Rgb24 {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb24&) const = default;
  // Rounds each channel of a 0..1 colour (clamped) to 0..255.
  static Rgb24 From(Color c);
};

class Texture2D {
 public:
  Texture2D() = default;
  // A black image; negative sizes count as 0.
  Texture2D(int width, int height, std::string textureName = "");

  std::string name;
  int width() const { return width_; }
  int height() const { return height_; }
  // Out-of-range reads give black; out-of-range writes are ignored.
  Rgb24 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb24 c);
  void Fill(Rgb24 c);
  // Rows from the bottom up, 3 bytes per pixel.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

  // The image as a PNG file's bytes (top row first, as PNG stores it); empty for an empty image.
  std::vector<uint8_t> EncodeToPNG() const;
  // Reads PNG bytes (any PNG colour type is turned into RGB); nullopt with a log line when broken.
  static std::optional<Texture2D> DecodePNG(const std::vector<uint8_t>& png);
  // Writes the PNG bytes to `file`, replacing it; false with a log line on failure.
  bool WritePNG(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace platform
