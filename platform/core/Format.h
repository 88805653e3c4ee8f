#pragma once
// Number texts as the game shows them, always with "." as the decimal separator.
#include <string>
#include <string_view>

namespace platform::Format {
std::string F0(double v);  // whole number, halves to even: 2.5 -> "2"
std::string F1(double v);  // one decimal: 81.25 -> "81.2"
std::string F2(double v);
std::string Int(long long v);
// The shortest text that reads back as the same float (the general float form): 81.5 -> "81.5".
std::string General(float v);
std::string General(double v);

// Texts from outside (a player's name, a stored value) made safe to print on a terminal: control
// characters (C0, DEL and the C1 range U+0080-U+009F) as JSON escapes ("\n", "\u001b"); every
// other byte, UTF-8 included, kept.
std::string ControlsEscaped(std::string_view text);
// The same inside double quotes, with quotes and backslashes escaped too, and each byte that is
// not UTF-8 written as \ufffd: always a valid JSON string literal.
std::string JsonQuoted(std::string_view text);
}  // namespace platform::Format
