/*
 * Turns numbers into display texts and outside text into printable text. F0, F1 and F2 go through
 * Fixed, while General uses the shortest round-trip form. ControlsEscaped and JsonQuoted share
 * Escape, whose flag adds the stricter JSON rules.
 */
#include "platform/core/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/Utf8.h"

namespace platform::Format {

namespace {
std::string Fixed(double v, int decimals) {
  // printf rounds the exact binary value, halves to even; "-0" reads as "0".
  std::array<char, 64> buf{};
  std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
  std::string s = buf.data();
  // With one decimal -0.04 prints as "-0.0", which has no digit but 0 and loses its sign; "-0.1"
  // keeps it.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}
}  // namespace

std::string F0(double v) { return Fixed(std::nearbyint(v), 0); }
std::string F1(double v) { return Fixed(v, 1); }
std::string F2(double v) { return Fixed(v, 2); }
std::string Int(long long v) { return std::to_string(v); }

// The float overload matters: 0.1f gives "0.1", but widened to double first it would give
// "0.10000000149011612".
std::string General(float v) {
  std::array<char, 32> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  // to_chars writes no terminator, so the end comes from r.ptr.
  return std::string(buf.data(), r.ptr);
}

std::string General(double v) {
  std::array<char, 32> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), r.ptr);
}

namespace {
// `text` with its control characters escaped; `quotes` escapes '"' and '\\' too.
std::string Escape(std::string_view text, bool quotes) {
  std::string out;
  out.reserve(text.size() + 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // U+0080-U+009F is 0xC2 0x80-0x9F in UTF-8; some terminals obey those as controls.
    const bool c1 = c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    std::array<char, 8> buf{};
    if (c1) {
      std::snprintf(buf.data(), buf.size(), "\\u%04x", static_cast<unsigned char>(text[++i]));
      out += buf.data();
      continue;
    }
    // Multi-byte characters are copied whole and bad bytes replaced one at a time. Single-byte
    // characters fall through to the switch, which still has to escape them.
    if (quotes) {
      // A JSON string holds characters only: a byte that is not UTF-8 becomes U+FFFD.
      const size_t n = Utf8::CharLength(text, i);
      if (n == 0) {
        out += "\\ufffd";
        continue;
      }
      if (n > 1) {
        out.append(text.substr(i, n));
        // The loop's own ++i adds the last step.
        i += n - 1;
        continue;
      }
    }
    // Each continue moves the for loop on to the next byte, skipping the control check below the
    // switch.
    switch (c) {
      case '"': out += quotes ? "\\\"" : "\""; continue;
      // Without quotes a backslash stays single, so a real newline and the two characters "\n"
      // come out alike: ControlsEscaped is for display and cannot be reversed.
      case '\\': out += quotes ? "\\\\" : "\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7f) {
      std::snprintf(buf.data(), buf.size(), "\\u%04x", c);
      out += buf.data();
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
}  // namespace

std::string ControlsEscaped(std::string_view text) { return Escape(text, false); }
std::string JsonQuoted(std::string_view text) { return "\"" + Escape(text, true) + "\""; }

}  // namespace platform::Format
