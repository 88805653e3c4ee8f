// Script lines as the headless runner reads them: each line is parsed; a command describes itself
// as a line that parses to the same command, and every command but the clock's (wait, frames,
// quit) is run against the interface demo, so labels, texts and points from the input reach the
// screen description, the taps and the text field.
#include <sstream>

#include "FuzzSupport.h"
#include "app/DemoScene.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "platform/scene/Engine.h"

namespace {
constexpr int kMaxCommands = 64;

bool Same(const app::ScriptCommand& a, const app::ScriptCommand& b) {
  return a.verb == b.verb && a.seconds == b.seconds && a.frames == b.frames && a.x == b.x && a.y == b.y &&
         a.side == b.side && a.direction == b.direction && a.text == b.text && a.columns == b.columns &&
         a.rows == b.rows;
}

// The text survives its own description unless it ends in a quote pair the reader removes.
bool DescribesItself(const app::ScriptCommand& c) {
  return !(c.text.size() >= 2 && c.text.front() == '"' && c.text.back() == '"');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view script = fuzz::AsText(data, size);
  platform::Engine& engine = fuzz::Engine();
  static bool demo = [&engine] {
    app::RegisterDemoScene(engine);
    engine.LoadSceneNow(app::kDemoSceneName);
    return true;
  }();
  (void)demo;
  std::ostringstream out, err;
  app::ScriptRunner runner(engine, out, err);
  int commands = 0, lineNumber = 0;
  for (size_t pos = 0; pos <= script.size() && commands < kMaxCommands;) {
    size_t end = script.find('\n', pos);
    if (end == std::string_view::npos) end = script.size();
    const app::ScriptParse p = app::ParseScriptLine(script.substr(pos, end - pos), ++lineNumber);
    pos = end + 1;
    if (p.kind != app::ScriptParse::Kind::Command) continue;
    ++commands;
    const app::ScriptCommand& c = p.command;
    const std::string line = app::DescribeCommand(c);
    const app::ScriptParse again = app::ParseScriptLine(line, lineNumber);
    fuzz::Check(again.kind == app::ScriptParse::Kind::Command, "a command's own line does not parse: " + line);
    if (DescribesItself(c)) fuzz::Check(Same(again.command, c), "a command's own line parses differently: " + line);
    if (c.verb == app::ScriptVerb::Wait || c.verb == app::ScriptVerb::Frames || c.verb == app::ScriptVerb::Quit)
      continue;
    const int code = runner.Run(c, "fuzz");
    fuzz::Check(code == app::kScriptOk || code == app::kScriptFailed, "a command ended with code " + std::to_string(code));
  }
  return 0;
}
