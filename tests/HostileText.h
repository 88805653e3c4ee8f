#pragma once
// What a hostile player types or writes into a save: quotes, backslashes, NUL and other control
// characters, a terminal escape, right-to-left marks, bytes that are not UTF-8 (stray, overlong,
// surrogate, cut short), and well-formed letters between them, repeated to `pieces` pieces.
#include <cstddef>
#include <iterator>
#include <string>

inline std::string HostileText(size_t pieces = 100'000) {
  const std::string kinds[] = {"\"",           "\\",           std::string(1, '\0'), "\x01", "\x1b[2J", "\x7f",
                               "\xE2\x80\xAE", "\xE2\x80\x8F", "\xFF",               "\xC0\x80", "\xED\xA0\x80",
                               "\xE2\x82",     "Z",            "\xC3\xA9",           "\xF0\x9F\x92\xAA", "\n"};
  std::string text;
  for (size_t i = 0; i < pieces; ++i) text += kinds[i % std::size(kinds)];
  return text;
}
