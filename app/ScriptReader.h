#pragma once
// Reads a script from a file or a stream within fixed bounds, so that an endless or enormous
// input (`--script /dev/zero`, a pipe that never closes) stops with a message instead of eating
// the machine's memory.
#include <cstddef>
#include <istream>
#include <string>

namespace app {

// No script line a person writes comes near this; a longer one is not a script.
constexpr size_t kMaxScriptLineBytes = 64 * 1024;
// The career script is a few kilobytes.
constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

class ScriptReader {
 public:
  enum class Status { Line, End, LineTooLong, TooLarge, ReadFailed };

  explicit ScriptReader(std::istream& in, size_t maxLineBytes = kMaxScriptLineBytes,
                        size_t maxBytes = kMaxScriptBytes);
  // The next line without its newline; Status::Line while there is one. After any other status
  // nothing more is read.
  Status Next(std::string& line);
  // The number of the line Next returned last (or the one it stopped in), from 1.
  int LineNumber() const { return lineNumber_; }
  // Why the reading stopped, for a status other than Line and End.
  std::string Problem(Status status) const;

 private:
  std::istream& in_;
  size_t maxLine_;
  size_t maxBytes_;
  size_t bytes_ = 0;
  int lineNumber_ = 0;
  bool done_ = false;
};

// The whole script as text, each line ended by a newline; false with the reason (naming the line
// when one is too long) in `why`.
bool ReadScriptText(std::istream& in, std::string& text, std::string& why);

}  // namespace app
