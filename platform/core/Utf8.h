#pragma once
// Strict UTF-8: the shortest form of a code point up to U+10FFFF that is not a surrogate.
// Overlong forms, surrogates (U+D800..U+DFFF), code points past U+10FFFF, stray continuation
// bytes and cut sequences are not characters.
#include <cstddef>
#include <string_view>

namespace platform::Utf8 {

// The length in bytes of the character that starts at s[i], or 0 when none does; `codePoint`
// receives it.
size_t CharLength(std::string_view s, size_t i, char32_t* codePoint = nullptr);

// C0 (below U+0020), DEL and C1 (U+0080..U+009F): characters a terminal may act on.
constexpr bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace platform::Utf8
