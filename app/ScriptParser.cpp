#include "app/ScriptParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Format.h"

namespace app {

namespace {

// What follows a verb.
enum class Shape { None, Seconds, Count, Text, Point, SideDirection, Side, Size };

struct VerbInfo {
  const char* name;
  ScriptVerb verb;
  Shape shape;
};

constexpr std::array kVerbs{
    VerbInfo{"wait", ScriptVerb::Wait, Shape::Seconds},
    VerbInfo{"follow", ScriptVerb::Follow, Shape::Seconds},
    VerbInfo{"talk", ScriptVerb::Talk, Shape::None},
    VerbInfo{"frames", ScriptVerb::Frames, Shape::Count},
    VerbInfo{"tap", ScriptVerb::Tap, Shape::Text},
    VerbInfo{"tapat", ScriptVerb::TapAt, Shape::Point},
    VerbInfo{"swipe", ScriptVerb::Swipe, Shape::SideDirection},
    VerbInfo{"touch", ScriptVerb::Touch, Shape::Side},
    VerbInfo{"type", ScriptVerb::Type, Shape::Text},
    VerbInfo{"turn", ScriptVerb::Turn, Shape::Seconds},
    VerbInfo{"screen", ScriptVerb::Screen, Shape::None},
    VerbInfo{"view", ScriptVerb::View, Shape::Size},
    VerbInfo{"expect", ScriptVerb::Expect, Shape::Text},
    VerbInfo{"expect-not", ScriptVerb::ExpectNot, Shape::Text},
    VerbInfo{"pref", ScriptVerb::Pref, Shape::Text},
    VerbInfo{"scene", ScriptVerb::Scene, Shape::None},
    VerbInfo{"log", ScriptVerb::Log, Shape::None},
    VerbInfo{"quit", ScriptVerb::Quit, Shape::None},
};

// A long wait is almost surely a typo (milliseconds for seconds); a day of game time is the cap.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
constexpr int kMaxFrames = 24 * 60 * 60 * 60;
// A terminal the game can still lay out (the status line and one body line), up to a wall of screens.
constexpr int kMinViewColumns = 10, kMinViewRows = 3, kMaxViewSide = 1000;

// The carriage return counts as blank, so a file with CRLF line ends parses like one with plain
// newlines.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The words are views into the caller's buffer and must not outlive it.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// The rest of a line as text; one pair of surrounding double quotes is removed so that a text
// can keep its outer spaces.
std::string UnquoteText(std::string_view s) {
  // `" PLAY "` gives PLAY with a space on both sides. The size test keeps a lone quote from
  // serving as both ends, and `""` becomes empty text, which ParseScriptLine refuses.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return std::string(s);
}

bool ReadDouble(std::string_view w, double& out) {
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be used up, so `5s` fails. from_chars also accepts "inf" and "nan", which
  // the last test turns away.
  return ec == std::errc() && end == w.data() + w.size() && std::isfinite(out);
}

// A screen point is a float: a number beyond its range is no point.
bool FitsFloat(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

bool ReadInt(std::string_view w, int& out) {
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // `1.5` stops at the point and fails; a number too large for an int comes back as an error code
  // instead of wrapping.
  return ec == std::errc() && end == w.data() + w.size();
}

// "COLUMNSxROWS", as in "80x24".
bool ReadSize(std::string_view w, int& columns, int& rows) {
  const size_t x = w.find('x');
  return x != std::string_view::npos && ReadInt(w.substr(0, x), columns) && ReadInt(w.substr(x + 1), rows) &&
         columns >= kMinViewColumns && columns <= kMaxViewSide && rows >= kMinViewRows && rows <= kMaxViewSide;
}

bool ReadSide(std::string_view w, ScriptSide& out) {
  if (w == "left") out = ScriptSide::Left;
  else if (w == "right") out = ScriptSide::Right;
  else return false;
  return true;
}

bool ReadDirection(std::string_view w, ScriptDirection& out) {
  if (w == "up") out = ScriptDirection::Up;
  else if (w == "down") out = ScriptDirection::Down;
  else if (w == "left") out = ScriptDirection::Left;
  else if (w == "right") out = ScriptDirection::Right;
  else return false;
  return true;
}

std::string Usage(const VerbInfo& v) {
  std::string n = v.name;
  switch (v.shape) {
    case Shape::None: return n;
    case Shape::Seconds: return n + " SECONDS, 0 to " + platform::Format::General(kMaxWaitSeconds) + " (a day)";
    case Shape::Count: return n + " N, 0 to " + std::to_string(kMaxFrames) + " (a day of frames)";
    case Shape::Text: return n + (v.verb == ScriptVerb::Pref ? " KEY" : v.verb == ScriptVerb::Tap ? " LABEL" : " TEXT");
    case Shape::Point: return n + " X Y";
    case Shape::SideDirection: return n + " left|right up|down|left|right";
    case Shape::Side: return n + " left|right";
    case Shape::Size: return n + " [COLUMNSxROWS]";
  }
  return n;
}

}  // namespace

const char* ScriptVerbName(ScriptVerb verb) {
  for (const VerbInfo& v : kVerbs)
    if (v.verb == verb) return v.name;
  return "?";
}

const char* ScriptSideName(ScriptSide side) { return side == ScriptSide::Left ? "left" : "right"; }

const char* ScriptDirectionName(ScriptDirection d) {
  switch (d) {
    case ScriptDirection::Up: return "up";
    case ScriptDirection::Down: return "down";
    case ScriptDirection::Left: return "left";
    case ScriptDirection::Right: return "right";
  }
  return "?";
}

std::string DescribeCommand(const ScriptCommand& c) {
  std::string s = ScriptVerbName(c.verb);
  for (const VerbInfo& v : kVerbs) {
    if (v.verb != c.verb) continue;
    switch (v.shape) {
      case Shape::None: break;
      case Shape::Seconds: s += " " + platform::Format::General(c.seconds); break;
      case Shape::Count: s += " " + std::to_string(c.frames); break;
      case Shape::Text: s += " \"" + c.text + "\""; break;
      case Shape::Point: s += " " + platform::Format::General(c.x) + " " + platform::Format::General(c.y); break;
      case Shape::SideDirection: s += std::string(" ") + ScriptSideName(c.side) + " " + ScriptDirectionName(c.direction); break;
      case Shape::Side: s += std::string(" ") + ScriptSideName(c.side); break;
      case Shape::Size: s += " " + std::to_string(c.columns) + "x" + std::to_string(c.rows); break;
    }
  }
  return s;
}

ScriptParse ParseScriptLine(std::string_view text, int lineNumber) {
  ScriptParse p;
  std::string_view line = Trim(text);
  if (line.empty() || line.front() == '#') return p;

  size_t cut = 0;
  while (cut < line.size() && !IsBlank(line[cut])) ++cut;
  std::string_view name = line.substr(0, cut);
  std::string_view rest = Trim(line.substr(cut));

  const VerbInfo* info = nullptr;
  for (const VerbInfo& v : kVerbs)
    if (name == v.name) info = &v;
  p.kind = ScriptParse::Kind::Error;
  if (!info) {
    p.error = "unknown command '" + std::string(name) + "'";
    return p;
  }
  ScriptCommand& c = p.command;
  c.line = lineNumber;
  c.verb = info->verb;
  const std::vector<std::string_view> words = Words(rest);
  const std::string usage = "usage: " + Usage(*info);
  bool ok = false;
  switch (info->shape) {
    case Shape::None:
      ok = words.empty();
      break;
    case Shape::Seconds:
      ok = words.size() == 1 && ReadDouble(words[0], c.seconds) && c.seconds >= 0 && c.seconds <= kMaxWaitSeconds;
      break;
    case Shape::Count:
      ok = words.size() == 1 && ReadInt(words[0], c.frames) && c.frames >= 0 && c.frames <= kMaxFrames;
      break;
    case Shape::Text:
      c.text = UnquoteText(rest);
      ok = !c.text.empty();
      break;
    case Shape::Point: {
      double x = 0, y = 0;
      ok = words.size() == 2 && ReadDouble(words[0], x) && ReadDouble(words[1], y) && FitsFloat(x) && FitsFloat(y);
      c.x = static_cast<float>(x);
      c.y = static_cast<float>(y);
      break;
    }
    case Shape::SideDirection:
      ok = words.size() == 2 && ReadSide(words[0], c.side) && ReadDirection(words[1], c.direction);
      break;
    case Shape::Side:
      ok = words.size() == 1 && ReadSide(words[0], c.side);
      break;
    case Shape::Size:
      ok = words.empty() || (words.size() == 1 && ReadSize(words[0], c.columns, c.rows));
      break;
  }
  if (!ok) {
    p.error = "bad arguments to '" + std::string(name) + "' (" + usage + ")";
    return p;
  }
  p.kind = ScriptParse::Kind::Command;
  return p;
}

}  // namespace app
