#include "platform/media/Texture2D.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <png.h>

#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace platform {

Rgb24 Rgb24::From(Color c) {
  // 0.2 becomes 51 and 1.5 becomes 255; without the clamp, the cast to a byte would wrap values
  // above 255.
  auto channel = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

Texture2D::Texture2D(int width, int height, std::string textureName)
    : name(std::move(textureName)), width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The cast makes the product run in size_t, where a large image does not overflow int.
  pixels_.assign(static_cast<size_t>(width_) * height_ * 3, 0);
}

Rgb24 Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // In an image 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
  return {p[0], p[1], p[2]};
}

void Texture2D::SetPixel(int x, int y, Rgb24 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

void Texture2D::Fill(Rgb24 c) {
  // Written with i + 2 because size() - 2 would wrap around for an empty image.
  for (size_t i = 0; i + 2 < pixels_.size(); i += 3) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
  }
}

namespace {
void SetUpImage(png_image& image, int width, int height) {
  // libpng expects a zeroed struct with its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
}
}  // namespace

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  if (width_ == 0 || height_ == 0) return {};
  png_image image;
  SetUpImage(image, width_, height_);
  // A negative stride tells the encoder that the buffer's first row is the image's bottom row.
  const png_int_32 stride = -static_cast<png_int_32>(width_ * 3);
  png_alloc_size_t size = 0;
  // Without a buffer this call only works out the size needed; the second call writes the bytes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), stride, nullptr)) {
    Debug::LogError(std::string("PNG encoding failed: ") + image.message);
    png_image_free(&image);
    return {};
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), stride, nullptr)) {
    Debug::LogError(std::string("PNG encoding failed: ") + image.message);
    png_image_free(&image);
    return {};
  }
  out.resize(size);
  return out;
}

std::optional<Texture2D> Texture2D::DecodePNG(const std::vector<uint8_t>& png) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // The empty case is tested first, so libpng is not called without data.
  if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    Debug::LogError(std::string("PNG decoding failed: ") + (png.empty() ? "no bytes" : image.message));
    png_image_free(&image);
    return std::nullopt;
  }
  // Set between the two reads: the first fills in the file's own format, and the second converts
  // to the one given here.
  image.format = PNG_FORMAT_RGB;
  Texture2D tex(static_cast<int>(image.width), static_cast<int>(image.height));
  const png_int_32 stride = -static_cast<png_int_32>(tex.width_ * 3);
  if (!png_image_finish_read(&image, nullptr, tex.pixels_.data(), stride, nullptr)) {
    Debug::LogError(std::string("PNG decoding failed: ") + image.message);
    png_image_free(&image);
    return std::nullopt;
  }
  return tex;
}

bool Texture2D::WritePNG(const std::filesystem::path& file) const {
  std::vector<uint8_t> bytes = EncodeToPNG();
  if (bytes.empty()) {
    Debug::LogError("PNG file " + file.string() + " not written: the image is empty");
    return false;
  }
  // Never through a link planted where the file goes: it would write wherever the link points.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  size_t done = 0;
  while (fd >= 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = fd >= 0 && done == bytes.size() && ::close(fd) == 0;
  if (!ok) {
    if (fd >= 0 && done != bytes.size()) ::close(fd);
    Debug::LogError("PNG file " + file.string() + " could not be written");
    return false;
  }
  return true;
}

}  // namespace platform
