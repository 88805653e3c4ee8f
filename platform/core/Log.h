#pragma once
// The debug log. Game code writes trace lines; a sink decides where they go: a file in the data
// directory when playing, a capture buffer in tests, the console only when asked.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace Debug {
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
}  // namespace Debug

namespace Log {
// The log file stays bounded for a save played for months: past this many bytes it becomes
// "<file>.1" (replacing the one before) and a new file starts, at the next start or line.
constexpr std::uintmax_t kFileCap = 512 * 1024;
void SetFile(const std::filesystem::path& file);  // empty: no file
void SetConsole(bool on);
// Keeps every line in memory until the next ClearCaptured (tests read it).
void SetCapture(bool on);
std::vector<std::string> Captured();
void ClearCaptured();
// How many captured lines contain `fragment`.
int CountCaptured(std::string_view fragment);
}  // namespace Log

}  // namespace platform
