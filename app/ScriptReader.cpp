#include "app/ScriptReader.h"

#include <streambuf>

namespace app {

namespace {
constexpr size_t kMegabyte = 1024 * 1024;
}  // namespace

ScriptReader::ScriptReader(std::istream& in, size_t maxLineBytes, size_t maxBytes)
    : in_(in), maxLine_(maxLineBytes), maxBytes_(maxBytes) {}

ScriptReader::Status ScriptReader::Next(std::string& line) {
  line.clear();
  if (done_) return Status::End;
  std::streambuf* buffer = in_.rdbuf();
  if (!buffer) {
    done_ = true;
    return Status::ReadFailed;
  }
  using Traits = std::streambuf::traits_type;
  ++lineNumber_;
  for (;;) {
    int c = Traits::eof();
    try {
      c = buffer->sbumpc();
    } catch (...) {
      done_ = true;
      return Status::ReadFailed;
    }
    if (c == Traits::eof()) {
      done_ = true;
      if (line.empty()) {
        --lineNumber_;
        return Status::End;
      }
      return Status::Line;
    }
    if (++bytes_ > maxBytes_) {
      done_ = true;
      return Status::TooLarge;
    }
    if (c == '\n') return Status::Line;
    if (line.size() >= maxLine_) {
      done_ = true;
      return Status::LineTooLong;
    }
    line.push_back(static_cast<char>(c));
  }
}

std::string ScriptReader::Problem(Status status) const {
  switch (status) {
    case Status::LineTooLong:
      return "line " + std::to_string(lineNumber_) + " is longer than " + std::to_string(maxLine_) + " bytes";
    case Status::TooLarge:
      return "the script is larger than " + std::to_string(maxBytes_) + " bytes" +
             (maxBytes_ % kMegabyte == 0 ? " (" + std::to_string(maxBytes_ / kMegabyte) + " MB)" : std::string());
    case Status::ReadFailed: return "reading it failed";
    case Status::Line:
    case Status::End: break;
  }
  return "";
}

bool ReadScriptText(std::istream& in, std::string& text, std::string& why) {
  ScriptReader reader(in);
  text.clear();
  std::string line;
  for (;;) {
    const ScriptReader::Status s = reader.Next(line);
    if (s == ScriptReader::Status::End) return true;
    if (s != ScriptReader::Status::Line) {
      why = reader.Problem(s);
      text.clear();
      return false;
    }
    text.append(line).push_back('\n');
  }
}

}  // namespace app
