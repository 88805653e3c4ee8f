#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace platform {

namespace {
struct Sink {
  std::mutex mu;
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t bytes = 0;  // in the file now
  bool console = false;
  bool capture = false;
  std::vector<std::string> captured;
};
Sink& TheSink() {
  static Sink s;
  return s;
}
// Keeps the file as it is, or, past the cap, moves it to "<file>.1" and starts a new one.
void OpenBounded(Sink& s) {
  std::error_code ec;
  s.bytes = std::filesystem::file_size(s.path, ec);
  if (ec) s.bytes = 0;
  if (s.bytes >= Log::kFileCap) {
    std::filesystem::path previous = s.path;
    previous += ".1";
    std::filesystem::rename(s.path, previous, ec);
    s.bytes = 0;
  }
  s.file.open(s.path, s.bytes == 0 ? std::ios::trunc : std::ios::app);
}

void Write(std::string_view level, std::string_view line) {
  Sink& s = TheSink();
  std::lock_guard lock(s.mu);
  // The line is joined in memory only when captured: a log line costs no allocation otherwise.
  if (s.file.is_open()) {
    if (s.bytes >= Log::kFileCap) {
      s.file.close();
      OpenBounded(s);
    }
    s.file << level << line << '\n' << std::flush;
    s.bytes += level.size() + line.size() + 1;
  }
  if (s.console) std::cerr << level << line << '\n';
  if (s.capture) {
    std::string text;
    text.reserve(line.size() + level.size());
    text.append(level).append(line);
    s.captured.push_back(std::move(text));
  }
}
}  // namespace

namespace Debug {
void Log(std::string_view line) { Write("", line); }
void LogWarning(std::string_view line) { Write("warning: ", line); }
void LogError(std::string_view line) { Write("error: ", line); }
}  // namespace Debug

namespace Log {
void SetFile(const std::filesystem::path& file) {
  Sink& s = TheSink();
  std::lock_guard lock(s.mu);
  if (s.file.is_open()) s.file.close();
  s.path = file;
  if (!file.empty()) OpenBounded(s);
}
void SetConsole(bool on) { TheSink().console = on; }
void SetCapture(bool on) { TheSink().capture = on; }
std::vector<std::string> Captured() {
  std::lock_guard lock(TheSink().mu);
  return TheSink().captured;
}
void ClearCaptured() {
  std::lock_guard lock(TheSink().mu);
  TheSink().captured.clear();
}
int CountCaptured(std::string_view fragment) {
  std::lock_guard lock(TheSink().mu);
  int n = 0;
  for (auto& l : TheSink().captured)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}
}  // namespace Log

}  // namespace platform
