/*
 * Decodes one character by trying lead-byte patterns for one to four bytes, then checking the
 * continuation bytes and the finished value.
 */
#include "platform/core/Utf8.h"

namespace platform::Utf8 {

size_t CharLength(std::string_view s, size_t i, char32_t* codePoint) {
  struct Form {
    unsigned char mask, lead;  // the lead byte's fixed bits
    char32_t least;            // the smallest code point this length may hold
  };
  static constexpr Form kForms[] = {{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, 0x10000}};
  if (i >= s.size()) return 0;
  const auto lead = static_cast<unsigned char>(s[i]);
  for (size_t n = 1; n <= 4; ++n) {
    const Form& f = kForms[n - 1];
    if ((lead & f.mask) != f.lead) continue;
    if (i + n > s.size()) return 0;
    // E2 82 AC: the lead leaves 0x2, the next byte makes 0x82, the last 0x20AC.
    char32_t c = lead & static_cast<unsigned char>(~f.mask);
    for (size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return 0;
      c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the two-byte minimum 0x80.
    if (c < f.least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    if (codePoint) *codePoint = c;
    return n;
  }
  return 0;
}

}  // namespace platform::Utf8
