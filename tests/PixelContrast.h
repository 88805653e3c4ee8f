#pragma once
// How far two pixels stand apart as a reader sees them: the contrast ratio of their luminance
// (sRGB), 1 for one colour on itself, 21 for white on black. Large letters need 3 to be read.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/media/Texture2D.h"

constexpr float kReadableContrast = 3;

inline float ContrastOf(platform::Rgb24 a, platform::Rgb24 b) {
  auto luminance = [](platform::Rgb24 p) {
    float l = 0;
    const float weights[3] = {0.2126f, 0.7152f, 0.0722f};
    const uint8_t channels[3] = {p.r, p.g, p.b};
    for (int i = 0; i < 3; ++i) {
      const float c = static_cast<float>(channels[i]) / 255;
      l += weights[i] * (c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f));
    }
    return l;
  };
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
