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
  bool console = false;
  bool capture = false;
  std::vector<std::string> captured;
};
Sink& TheSink() {
  static Sink s;
  return s;
}
void Write(std::string_view level, std::string_view line) {
  Sink& s = TheSink();
  std::lock_guard lock(s.mu);
  // The line is joined in memory only when captured: a log line costs no allocation otherwise.
  if (s.file.is_open()) s.file << level << line << '\n' << std::flush;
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
  if (!file.empty()) s.file.open(file, std::ios::app);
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
