#pragma once
// Runs a script against a live engine on the simulated clock. Output (screen descriptions,
// settings, the scene, log lines) goes to `out`; failures to `err` as "NAME:LINE: message".
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/LogTail.h"
#include "app/PlayerHands.h"
#include "app/SaveNotice.h"
#include "app/ScriptParser.h"
#include "app/TerminalFigures.h"
#include "app/TerminalLayout.h"
#include "platform/scene/Engine.h"

namespace app {

// Exit codes of a script run.
constexpr int kScriptOk = 0;
constexpr int kScriptFailed = 1;  // a tap a person could not make, an expectation not met
constexpr int kScriptError = 2;   // an unknown command or bad arguments, an unreadable file

class ScriptRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // A talk still on the screen after this much game time is stuck.
  static constexpr double kLongestTalkSeconds = 120;

  ScriptRunner(platform::Engine& engine, std::ostream& out, std::ostream& err);

  // Checks every line first and runs nothing when one is wrong.
  int RunText(std::string_view script, std::string_view name = "script");
  // Runs lines as they arrive (an interactive standard input); stops at the first error.
  int RunStream(std::istream& in, std::string_view name = "stdin");
  // Runs one command; kScriptOk or kScriptFailed.
  int Run(const ScriptCommand& command, std::string_view name = "script");
  // True once `quit` ran or the game asked to quit: nothing more runs.
  bool Stopped() const;

 private:
  int Perform(const ScriptCommand& command, std::string_view name);
  void ShowFirstFrame();
  int Fail(std::string_view name, const ScriptCommand& c, std::string_view message, bool showScreen);

  platform::Engine& engine_;
  std::ostream& out_;
  std::ostream& err_;
  LogTail log_;
  SaveWatch save_;  // a write that fails mid-run is reported on `err`
  // What `view` draws keeps its page and its numbers from one look to the next, and its
  // figures until what they show changes.
  TerminalUiState viewUi_;
  ControlNumbers viewNumbers_;
  std::string viewScene_;
  TerminalFigures viewFigures_;
  HintReader hints_;
  bool quit_ = false;
};

}  // namespace app
