// torvaline: plays the game in the terminal, or runs a script headless on the simulated clock.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/AssetLocation.h"
#include "app/Cli.h"
#include "app/DemoScene.h"
#include "app/PrefsCommand.h"
#include "app/SaveNotice.h"
#include "app/ScriptReader.h"
#include "app/ScriptRunner.h"
#include "app/Terminal.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/DataDir.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Engine.h"
#include "platform/store/SaveLock.h"
#include "progress/AssetKinds.h"
#include "progress/ContentCheck.h"
#include "scenes/Scenes.h"

namespace {

// A damaged content set can hold hundreds of faults; the first ones tell where to look.
constexpr size_t kContentProblemsShown = 20;

// The game starts with its first scene (or the one named on the command line); the demo plays
// only when that scene is not registered.
bool StartFirstScene(platform::Engine& engine, const std::optional<std::string>& asked) {
  app::RegisterDemoScene(engine);
  torvaline::RegisterScenes(engine);
  if (asked) {
    if (!engine.HasScene(*asked)) {
      std::cerr << "torvaline: no scene named '" << platform::Format::ControlsEscaped(*asked) << "'\n";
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

// The script's text; false with the reason in `why` when it cannot be read (a folder included)
// or is past the reader's bounds.
bool ReadScript(const std::string& name, std::string& text, std::string& why) {
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) {
    why = "it is a folder";
    return false;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    why = std::filesystem::exists(name, ec) ? "it cannot be opened" : "no such file";
    return false;
  }
  return app::ReadScriptText(in, text, why);
}

// A script run tells the player on standard error; returns how many have been told.
size_t PrintTold(size_t from) {
  const std::vector<std::string>& told = platform::Application::ToldPlayer();
  for (; from < told.size(); ++from) std::cerr << "torvaline: " << told[from] << "\n";
  return told.size();
}

int Play(const app::CommandLine& line) {
  const app::FrontEnd frontEnd = app::ChooseFrontEnd(line, ::isatty(0) == 1, ::isatty(1) == 1);
  std::string scriptText, why;
  if (frontEnd == app::FrontEnd::ScriptFile && !ReadScript(*line.script, scriptText, why)) {
    std::cerr << "torvaline: cannot read script '" << platform::Format::ControlsEscaped(*line.script) << "': " << why << "\n";
    return app::kScriptError;
  }
  // Without its content the game would start half-empty and could store a save that lost its
  // starter items, so it stops here, before the save is opened.
  const app::AssetRootResult assets = app::FindAssetRoot(app::DefaultAssetSearch());
  if (!assets.Found()) {
    std::cerr << "torvaline: " << assets.error << "\n";
    return app::kScriptError;
  }
  platform::Assets::SetRoot(assets.root);
  // Content that is there but damaged is refused by file and member, also before the save.
  if (const std::vector<std::string> problems = torvaline::CheckContent(); !problems.empty()) {
    for (size_t i = 0; i < problems.size() && i < kContentProblemsShown; ++i)
      std::cerr << "torvaline: " << platform::Format::ControlsEscaped(problems[i]) << "\n";
    if (problems.size() > kContentProblemsShown)
      std::cerr << "torvaline: and " << problems.size() - kContentProblemsShown << " more\n";
    std::cerr << "torvaline: the game's content in " << platform::Format::ControlsEscaped(assets.root.string())
              << " is damaged; it does not start\n";
    return app::kScriptError;
  }
  platform::Assets::SetReadCheck(&torvaline::MissingMembers);
  // Headless runs are repeatable: the same script and seed give the same output.
  if (line.seed) platform::Random::Seed(*line.seed);
  else if (frontEnd == app::FrontEnd::Terminal)
    platform::Random::Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  else platform::Random::Seed(0);

  const std::filesystem::path dataDir = platform::ResolveDataDir(line.dataDir);
  // One game per save: a second game on the folder stops here, before it changes anything.
  const platform::SaveLock saveLock(dataDir);
  if (saveLock.InUse()) {
    std::cerr << "torvaline: " << saveLock.InUseMessage() << "\n";
    return app::kSaveInUse;
  }
  platform::Log::SetCapture(true);  // the front ends read new log lines from the capture
  platform::Engine engine(platform::EngineConfig{dataDir, true});
  platform::Debug::Log("Assets: " + assets.root.string());  // for the log file and the log page
  const std::string unsaved = app::UnsavedProgressNotice(engine.settings());
  if (const std::string damaged = app::DamagedSaveNotice(engine.settings()); !damaged.empty())
    platform::Application::TellPlayer(damaged);
  // A script's wall clock starts at the real moment (or the one asked for) and then follows the
  // simulated clock, so its `wait 3600` is an hour for the game's timers too; the terminal keeps
  // the real wall clock unless a starting moment was asked for.
  const auto engineSeconds = [&engine] { return engine.time().time; };
  if (line.clockStart)
    engine.SetWallClock(platform::SimulatedWallClock(platform::UnixSecondsToTicks(*line.clockStart), engineSeconds));
  else if (frontEnd != app::FrontEnd::Terminal)
    engine.SetWallClock(platform::SimulatedWallClock(platform::WallClock().UtcNowTicks(), engineSeconds));
  int code = app::kScriptOk;
  size_t told = 0;  // what the player was told that is on standard error already
  if (frontEnd == app::FrontEnd::Terminal) {
    if (!StartFirstScene(engine, line.scene)) return app::kScriptError;
    code = app::RunTerminal(engine, unsaved);
  } else {
    if (!unsaved.empty()) std::cerr << "torvaline: " << unsaved << "\n";
    told = PrintTold(told);
    app::ScriptRunner runner(engine, std::cout, std::cerr);
    if (!StartFirstScene(engine, line.scene)) return app::kScriptError;
    if (frontEnd == app::FrontEnd::ScriptFile) code = runner.RunText(scriptText, *line.script);
    else if (::isatty(0) == 1) code = runner.RunStream(std::cin, "stdin");
    else if (app::ReadScriptText(std::cin, scriptText, why)) code = runner.RunText(scriptText, "stdin");
    else {
      std::cerr << "torvaline: cannot read the script on stdin: " << why << "\n";
      code = app::kScriptError;
    }
  }
  if (!engine.QuitRequested()) engine.Quit();
  std::cout.flush();
  if (frontEnd != app::FrontEnd::Terminal) PrintTold(told);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.ok) {
    std::cerr << app::UsageErrorLine(parsed.error) << "\n";
    return 2;
  }
  switch (parsed.line.mode) {
    case app::CommandLine::Mode::Help:
      std::cout << app::UsageText();
      return 0;
    case app::CommandLine::Mode::Prefs:
      return app::RunPrefsCommand(parsed.line.prefsArgs, platform::FindDataDir(parsed.line.dataDir), std::cout,
                                  std::cerr);
    case app::CommandLine::Mode::Play:
      break;
  }
  return Play(parsed.line);
}
