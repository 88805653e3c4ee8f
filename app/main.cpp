// torvaline: plays the game in the terminal, or runs a script headless on the simulated clock.
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/Cli.h"
#include "app/PrefsCommand.h"
#include "app/DemoScene.h"
#include "scenes/Scenes.h"
#include "app/ScriptRunner.h"
#include "app/Terminal.h"
#include "platform/core/DataDir.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"

namespace {

// The game starts with its first scene (or the one named on the command line); the demo plays
// only when that scene is not registered.
bool StartFirstScene(platform::Engine& engine, const std::optional<std::string>& asked) {
  app::RegisterDemoScene(engine);
  torvaline::RegisterScenes(engine);
  if (asked) {
    if (!engine.HasScene(*asked)) {
      std::cerr << "torvaline: no scene named '" << *asked << "'\n";
      return false;
    }
    engine.LoadSceneNow(*asked);
    return true;
  }
  if (!engine.PendingScene().empty()) engine.LoadSceneNow(engine.PendingScene());
  const std::string first = torvaline::FirstSceneName();
  if (engine.ActiveScene().empty() && engine.HasScene(first)) engine.LoadSceneNow(first);
  if (engine.ActiveScene().empty()) engine.LoadSceneNow(app::kDemoSceneName);
  return true;
}

bool ReadFile(const std::string& name, std::string& text) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return !in.bad();
}

int Play(const app::CommandLine& line) {
  const app::FrontEnd frontEnd = app::ChooseFrontEnd(line, ::isatty(0) == 1, ::isatty(1) == 1);
  std::string scriptText;
  if (frontEnd == app::FrontEnd::ScriptFile && !ReadFile(*line.script, scriptText)) {
    std::cerr << "torvaline: cannot read script '" << *line.script << "'\n";
    return app::kScriptError;
  }
  // Headless runs are repeatable: the same script and seed give the same output.
  if (line.seed) platform::Random::Seed(*line.seed);
  else if (frontEnd == app::FrontEnd::Terminal)
    platform::Random::Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  else platform::Random::Seed(0);

  platform::Log::SetCapture(true);  // the front ends read new log lines from the capture
  platform::Engine engine(platform::EngineConfig{platform::ResolveDataDir(line.dataDir), true});
  int code = app::kScriptOk;
  if (frontEnd == app::FrontEnd::Terminal) {
    if (!StartFirstScene(engine, line.scene)) return app::kScriptError;
    code = app::RunTerminal(engine);
  } else {
    // The wall clock starts at the real moment and then follows the simulated clock, so a
    // script's `wait 3600` is an hour for the game's timers too.
    const platform::WallClock real;
    const int64_t now = real.UtcNowTicks();
    auto clock = std::make_unique<platform::ManualWallClock>(now, real.UtcOffsetTicks(now));
    clock->Follow([&engine] { return engine.time().time; });
    engine.SetWallClock(std::move(clock));
    app::ScriptRunner runner(engine, std::cout, std::cerr);
    if (!StartFirstScene(engine, line.scene)) return app::kScriptError;
    if (frontEnd == app::FrontEnd::ScriptFile) code = runner.RunText(scriptText, *line.script);
    else if (::isatty(0) == 1) code = runner.RunStream(std::cin, "stdin");
    else {
      std::ostringstream s;
      s << std::cin.rdbuf();
      code = runner.RunText(s.str(), "stdin");
    }
  }
  if (!engine.QuitRequested()) engine.Quit();
  std::cout.flush();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.ok) {
    std::cerr << "torvaline: " << parsed.error << "\n" << app::UsageText();
    return 2;
  }
  switch (parsed.line.mode) {
    case app::CommandLine::Mode::Help:
      std::cout << app::UsageText();
      return 0;
    case app::CommandLine::Mode::Prefs:
      return app::RunPrefsCommand(parsed.line.prefsArgs, platform::ResolveDataDir(parsed.line.dataDir), std::cout,
                                  std::cerr);
    case app::CommandLine::Mode::Play:
      break;
  }
  return Play(parsed.line);
}
