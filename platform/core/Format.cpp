#include "platform/core/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform::Format {

namespace {
std::string Fixed(double v, int decimals) {
  // printf rounds the exact binary value, halves to even; "-0" reads as "0".
  std::array<char, 64> buf{};
  std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
  std::string s = buf.data();
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}
}  // namespace

std::string F0(double v) { return Fixed(std::nearbyint(v), 0); }
std::string F1(double v) { return Fixed(v, 1); }
std::string F2(double v) { return Fixed(v, 2); }
std::string Int(long long v) { return std::to_string(v); }

std::string General(float v) {
  std::array<char, 32> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), r.ptr);
}

std::string General(double v) {
  std::array<char, 32> buf{};
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), r.ptr);
}

}  // namespace platform::Format
