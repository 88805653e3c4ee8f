// The script language's lines: every command, comments, and the errors a script author sees.
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace {

using app::ScriptParse;
using app::ScriptVerb;

TEST(ScriptParser, ReadsEveryCommand) {
  struct Case {
    const char* line;
    ScriptVerb verb;
    const char* described;
  };
  const Case cases[] = {
      {"wait 1.5", ScriptVerb::Wait, "wait 1.5"},
      {"follow 45", ScriptVerb::Follow, "follow 45"},
      {"talk", ScriptVerb::Talk, "talk"},
      {"frames 3", ScriptVerb::Frames, "frames 3"},
      {"tap NEW GAME", ScriptVerb::Tap, "tap \"NEW GAME\""},
      {"tap \"  OK  \"", ScriptVerb::Tap, "tap \"  OK  \""},
      {"tapat 960 540.5", ScriptVerb::TapAt, "tapat 960 540.5"},
      {"swipe left up", ScriptVerb::Swipe, "swipe left up"},
      {"swipe right left", ScriptVerb::Swipe, "swipe right left"},
      {"touch right", ScriptVerb::Touch, "touch right"},
      {"type Árpád # 1", ScriptVerb::Type, "type \"Árpád # 1\""},
      {"screen", ScriptVerb::Screen, "screen"},
      {"view", ScriptVerb::View, "view 100x30"},
      {"view 80x24", ScriptVerb::View, "view 80x24"},
      {"expect Count: 1", ScriptVerb::Expect, "expect \"Count: 1\""},
      {"expect-not OK", ScriptVerb::ExpectNot, "expect-not \"OK\""},
      {"pref DemoCount", ScriptVerb::Pref, "pref \"DemoCount\""},
      {"scene", ScriptVerb::Scene, "scene"},
      {"log", ScriptVerb::Log, "log"},
      {"\t quit  \r", ScriptVerb::Quit, "quit"},
  };
  for (const Case& c : cases) {
    ScriptParse p = app::ParseScriptLine(c.line, 7);
    ASSERT_EQ(p.kind, ScriptParse::Kind::Command) << c.line << ": " << p.error;
    EXPECT_EQ(p.command.verb, c.verb) << c.line;
    EXPECT_EQ(p.command.line, 7);
    EXPECT_EQ(app::DescribeCommand(p.command), c.described);
  }
}

TEST(ScriptParser, KeepsTheArguments) {
  ScriptParse p = app::ParseScriptLine("swipe right down", 1);
  EXPECT_EQ(p.command.side, app::ScriptSide::Right);
  EXPECT_EQ(p.command.direction, app::ScriptDirection::Down);
  p = app::ParseScriptLine("tapat 10 -20", 1);
  EXPECT_FLOAT_EQ(p.command.x, 10);
  EXPECT_FLOAT_EQ(p.command.y, -20);
  p = app::ParseScriptLine("wait 0.25", 1);
  EXPECT_DOUBLE_EQ(p.command.seconds, 0.25);
}

// Nothing is a kind apart from Command and Error. A `#` starts a comment only at the front of the
// line, after optional white space: `type Árpád # 1` in the table above keeps its `#` as text.
TEST(ScriptParser, IgnoresBlankLinesAndComments) {
  for (const char* line : {"", "   ", "\t\r", "# a comment", "   # indented comment"})
    EXPECT_EQ(app::ParseScriptLine(line, 1).kind, ScriptParse::Kind::Nothing) << '"' << line << '"';
}

TEST(ScriptParser, ExplainsWhatIsWrong) {
  struct Case {
    const char* line;
    const char* fragment;
  };
  const Case cases[] = {
      {"tapp PLAY", "unknown command 'tapp'"},
      {"Wait 1", "unknown command 'Wait'"},
      {"wait", "usage: wait SECONDS"},
      {"wait -1", "usage: wait SECONDS"},
      {"wait 1e9", "usage: wait SECONDS"},
      {"wait nan", "usage: wait SECONDS"},
      {"wait 1 2", "usage: wait SECONDS"},
      {"frames 1.5", "usage: frames N"},
      {"tap", "usage: tap LABEL"},
      {"tap \"\"", "usage: tap LABEL"},
      {"tapat 1", "usage: tapat X Y"},
      // a point no screen coordinate can hold (a float cannot: the conversion itself would be
      // undefined)
      {"tapat 1e39 5", "usage: tapat X Y"},
      {"tapat 5 -1e300", "usage: tapat X Y"},
      {"swipe up left", "usage: swipe left|right up|down|left|right"},
      {"swipe left", "usage: swipe"},
      {"touch middle", "usage: touch left|right"},
      {"screen now", "usage: screen"},
      {"view 80", "usage: view [COLUMNSxROWS]"},
      {"view 80x", "usage: view [COLUMNSxROWS]"},
      {"view 80 24", "usage: view [COLUMNSxROWS]"},
      {"view 5x24", "usage: view [COLUMNSxROWS]"},
      {"view 80x2", "usage: view [COLUMNSxROWS]"},
      {"view 80x99999", "usage: view [COLUMNSxROWS]"},
      {"pref", "usage: pref KEY"},
  };
  for (const Case& c : cases) {
    ScriptParse p = app::ParseScriptLine(c.line, 3);
    EXPECT_EQ(p.kind, ScriptParse::Kind::Error) << c.line;
    EXPECT_NE(p.error.find(c.fragment), std::string::npos) << c.line << " -> " << p.error;
  }
}

}  // namespace
