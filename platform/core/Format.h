#pragma once
// Number texts as the game shows them, always with "." as the decimal separator.
#include <string>

namespace platform::Format {
std::string F0(double v);  // whole number, halves to even: 2.5 -> "2"
std::string F1(double v);  // one decimal: 81.25 -> "81.2"
std::string F2(double v);
std::string Int(long long v);
// The shortest text that reads back as the same float (the general float form): 81.5 -> "81.5".
std::string General(float v);
std::string General(double v);
}  // namespace platform::Format
