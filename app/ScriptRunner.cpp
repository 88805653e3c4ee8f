#include "app/ScriptRunner.h"

#include <istream>
#include <ostream>
#include <vector>

#include "app/PlayerHands.h"
#include "app/PrefsCommand.h"
#include "app/ScriptReader.h"
#include "app/TerminalLayout.h"
#include "platform/core/Format.h"
#include "platform/store/Settings.h"

namespace app {

namespace {

// The stored kind picks the getter, so the value is read as the type it was saved with. An unset
// key is an answer, not a failure.
std::string PrefLine(platform::Settings& settings, const std::string& key) {
  const std::string kind = settings.KindOf(key);
  if (kind.empty()) return key + " is not set";
  std::string value;
  if (kind == "int") value = platform::Format::Int(settings.GetInt(key));
  else if (kind == "float") value = platform::Format::General(settings.GetFloat(key));
  else value = JsonQuoted(settings.GetString(key));
  return key + " = " + value;
}

// A script saved by an editor that marks UTF-8 starts with this byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
  // substr shortens its count to what is there, so a text of fewer than three bytes compares
  // unequal and is returned whole.
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? text.substr(kByteOrderMark.size()) : text;
}

// "NAME:LINE: message" with control characters escaped: the line may echo a hostile script's
// bytes, which must not drive the reader's terminal.
void ErrorLine(std::ostream& err, std::string_view name, int line, std::string_view message) {
  err << platform::Format::ControlsEscaped(name) << ':' << line << ": " << platform::Format::ControlsEscaped(message)
      << '\n';
}

void PrintBlock(std::ostream& out, const std::string& text) {
  out << text;
  // Ends the block with exactly one added newline when it lacks one, so the next output starts on
  // its own line. Empty text prints nothing.
  if (!text.empty() && text.back() != '\n') out << '\n';
}

}  // namespace

// Engine and streams are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(platform::Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err), save_(engine.settings()) {}

bool ScriptRunner::Stopped() const { return quit_ || engine_.QuitRequested(); }

void ScriptRunner::ShowFirstFrame() {
  // A person sees the first frame before touching anything: Start has run, layouts are done.
  if (engine_.time().frameCount == 0) engine_.Step(kFrameSeconds);
}

int ScriptRunner::Fail(std::string_view name, const ScriptCommand& c, std::string_view message, bool showScreen) {
  ErrorLine(err_, name, c.line, DescribeCommand(c) + ": " + std::string(message));
  if (showScreen) {
    err_ << "the screen shows:\n";
    PrintBlock(err_, ScreenText(engine_));
  }
  return kScriptFailed;
}

int ScriptRunner::Run(const ScriptCommand& c, std::string_view name) {
  // A stopped run is a success: commands after `quit` are skipped and do not fail.
  if (Stopped()) return kScriptOk;
  const int code = Perform(c, name);
  // Asked after each command, so the notice follows the command during which the write failed. It
  // leaves the exit code alone.
  if (std::string notice = save_.TakeNew(); !notice.empty()) err_ << "torvaline: " << notice << '\n';
  return code;
}

int ScriptRunner::Perform(const ScriptCommand& c, std::string_view name) {
  ShowFirstFrame();
  auto check = [&](const HandResult& r) { return r.ok ? kScriptOk : Fail(name, c, r.why, true); };
  switch (c.verb) {
    case ScriptVerb::Wait:
      engine_.Advance(c.seconds, kFrameSeconds);
      return kScriptOk;
    case ScriptVerb::Follow: {
      // A player who reads the hint and makes its move at once; a frame passes between looks.
      const double end = engine_.time().time + c.seconds;
      while (engine_.time().time < end && !engine_.QuitRequested()) {
        const std::optional<ScriptCommand> move = hints_.HintedMove(engine_);
        const HandResult done = !move ? HandResult{false, {}}
                                : move->verb == ScriptVerb::Swipe ? SwipeHalf(engine_, move->side, move->direction)
                                                                  : TapHalf(engine_, move->side);
        if (!done.ok) engine_.Step(kFrameSeconds);
      }
      return kScriptOk;
    }
    case ScriptVerb::Talk: {
      // A player who reads each bubble and presses its NEXT as soon as it can be pressed.
      const double limit = engine_.time().time + kLongestTalkSeconds;
      for (bool talking = true; talking && !engine_.QuitRequested();) {
        if (PressTalkNext(engine_, talking).ok) continue;
        if (!talking) break;
        if (engine_.time().time >= limit) return Fail(name, c, "the talk does not end", true);
        engine_.Step(kFrameSeconds);
      }
      return kScriptOk;
    }
    case ScriptVerb::Frames:
      for (int i = 0; i < c.frames && !engine_.QuitRequested(); ++i) engine_.Step(kFrameSeconds);
      return kScriptOk;
    case ScriptVerb::Tap: return check(PressLabel(engine_, c.text));
    case ScriptVerb::TapAt: return check(PressAt(engine_, c.x, c.y));
    case ScriptVerb::Swipe: return check(SwipeHalf(engine_, c.side, c.direction));
    case ScriptVerb::Touch: return check(TapHalf(engine_, c.side));
    case ScriptVerb::Type: return check(TypeIntoField(engine_, c.text));
    case ScriptVerb::Turn: {
      // R held for that long, then let go.
      const HandResult held = HoldTurnKey(engine_, true);
      if (held.ok) engine_.Advance(c.seconds, kFrameSeconds);
      HoldTurnKey(engine_, false);
      return check(held);
    }
    case ScriptVerb::Screen:
      PrintBlock(out_, ScreenText(engine_));
      return kScriptOk;
    case ScriptVerb::View: {
      // The numbers a player would see: kept from one look to the next while the screen stays.
      if (engine_.ActiveScene() != viewScene_) {
        viewScene_ = engine_.ActiveScene();
        viewNumbers_.Reset();
      }
      const TerminalView view = BuildTerminalView(platform::DescribeScreen(engine_), viewNumbers_, engine_.time().time);
      const FigurePanel& figures = viewFigures_.Compose(engine_, c.columns, c.rows);
      PrintBlock(out_, LinesToText(ComposeBesideFigures(view, viewUi_, figures, c.columns, c.rows, true)));
      return kScriptOk;
    }
    case ScriptVerb::Expect:
    case ScriptVerb::ExpectNot: {
      const bool shown = ScreenText(engine_).find(c.text) != std::string::npos;
      if (shown == (c.verb == ScriptVerb::Expect)) return kScriptOk;
      return Fail(name, c, shown ? "is on the screen" : "is not on the screen", true);
    }
    case ScriptVerb::Pref:
      out_ << PrefLine(engine_.settings(), c.text) << '\n';
      return kScriptOk;
    case ScriptVerb::Scene:
      out_ << engine_.ActiveScene() << '\n';
      return kScriptOk;
    case ScriptVerb::Log:
      for (const std::string& line : log_.TakeNew()) out_ << platform::Format::ControlsEscaped(line) << '\n';
      return kScriptOk;
    case ScriptVerb::Quit:
      quit_ = true;
      engine_.Quit();
      return kScriptOk;
  }
  return kScriptOk;
}

int ScriptRunner::RunText(std::string_view script, std::string_view name) {
  script = WithoutByteOrderMark(script);
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos <= script.size()) {
    size_t end = script.find('\n', pos);
    if (end == std::string_view::npos) end = script.size();
    ScriptParse p = ParseScriptLine(script.substr(pos, end - pos), ++lineNumber);
    if (p.kind == ScriptParse::Kind::Error) {
      ErrorLine(err_, name, lineNumber, p.error);
      return kScriptError;
    }
    if (p.kind == ScriptParse::Kind::Command) commands.push_back(std::move(p.command));
    pos = end + 1;
  }
  for (const ScriptCommand& c : commands) {
    if (Stopped()) break;
    if (int code = Run(c, name); code != kScriptOk) return code;
  }
  out_.flush();
  return kScriptOk;
}

int ScriptRunner::RunStream(std::istream& in, std::string_view name) {
  ScriptReader reader(in);
  std::string text;
  while (!Stopped()) {
    const ScriptReader::Status status = reader.Next(text);
    if (status == ScriptReader::Status::End) break;
    if (status != ScriptReader::Status::Line) {
      ErrorLine(err_, name, reader.LineNumber(), reader.Problem(status));
      return kScriptError;
    }
    const int lineNumber = reader.LineNumber();
    const std::string_view line = lineNumber == 1 ? WithoutByteOrderMark(text) : std::string_view(text);
    ScriptParse p = ParseScriptLine(line, lineNumber);
    if (p.kind == ScriptParse::Kind::Error) {
      ErrorLine(err_, name, lineNumber, p.error);
      return kScriptError;
    }
    if (p.kind != ScriptParse::Kind::Command) continue;
    if (int code = Run(p.command, name); code != kScriptOk) return code;
    out_.flush();
  }
  return kScriptOk;
}

}  // namespace app
