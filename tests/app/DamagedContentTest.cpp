// Every shipped asset damaged three ways (missing, cut in half, replaced by `{}`) in a content
// folder of its own: the real binary either refuses to start, naming that file, before it opens
// the save, or plays the hub and a beach workout without one error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "RunCommand.h"
#include "app/AssetLocation.h"
#include "app/RoadScript.h"
#include "hub/HubRoad.h"

namespace torvaline {

namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Cut, Empty };
const char* DamageName(Damage d) { return d == Damage::Missing ? "missing" : d == Damage::Cut ? "cut in half" : "{}"; }

struct Case {
  std::string file;  // relative to the content folder, e.g. "Menu/Inventory/Items/Food/FoodDatabase.json"
  Damage damage;
};

struct Outcome {
  Case c;
  bool refused = false;
  std::string fault;  // "" when the game did what it must
};

const fs::path kShipped = TORVALINE_ASSET_DIR;
// Processes at once: the runs are short, most of them a refusal at start-up.
constexpr unsigned kMostWorkers = 6;

std::vector<std::string> ShippedFiles() {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(kShipped))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), kShipped).generic_string());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& p) { return ReadWhole(p); }

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

std::string Play(const fs::path& content, const fs::path& data) {
  return "env " + std::string(app::kAssetDirVariable) + "=" + ShellQuoted(content.string()) + " " +
         ShellQuoted(TORVALINE_BINARY) + " --seed 1 --data-dir " + ShellQuoted(data.string()) + " --script " +
         ShellQuoted(RoadScriptPath("workout").string());
}

// The log's error lines of a play.
std::vector<std::string> ErrorLines(const fs::path& data) {
  std::vector<std::string> errors;
  for (const std::string& line : SplitLines(ReadWhole(data / "torvaline.log")))
    if (line.find("error: ") != std::string::npos) errors.push_back(line);
  return errors;
}

// One run on `content`, whose file `c.file` is damaged.
Outcome Judge(const Case& c, const fs::path& content, const fs::path& scratch) {
  Outcome o;
  o.c = c;
  const fs::path data = scratch / "data";
  std::error_code ec;
  fs::remove_all(data, ec);
  CommandResult r = RunCommand(Play(content, data));
  if (r.exitCode == 2) {
    o.refused = true;
    if (r.err.find(c.file) == std::string::npos) o.fault = "refused without naming the file:\n" + r.err;
    else if (fs::exists(data)) o.fault = "refused after it opened the save";
    return o;
  }
  // It started: it must play as with sound content, from the road's stored record.
  fs::remove_all(data, ec);
  if (!StoreHubRoadRecord(data)) {
    o.fault = "the record could not be stored";
    return o;
  }
  r = RunCommand(Play(content, data));
  if (r.exitCode != 0) o.fault = "exit " + std::to_string(r.exitCode) + ":\n" + r.err;
  else if (r.out != RoadExpectedOutput("workout")) o.fault = "played otherwise than with sound content";
  else if (ReadWhole(data / "torvaline.log").empty()) o.fault = "wrote no log to judge";
  else if (auto errors = ErrorLines(data); !errors.empty()) o.fault = "logged " + errors.front();
  return o;
}

}  // namespace

TEST(DamagedContent, EveryShippedAssetDamagedIsRefusedByNameOrPlaysCleanly) {
  const std::vector<std::string> files = ShippedFiles();
  ASSERT_GT(files.size(), 100u);
  std::vector<Case> cases;
  for (const std::string& f : files)
    for (Damage d : {Damage::Missing, Damage::Cut, Damage::Empty}) cases.push_back({f, d});

  // Sound content plays the road without an error line: the baseline the damaged runs are held to.
  {
    TempDir scratch("torvaline-content");
    fs::copy(kShipped, scratch / "assets", fs::copy_options::recursive);
    Outcome sound = Judge({"(none)", Damage::Empty}, scratch / "assets", scratch.path());
    ASSERT_FALSE(sound.refused) << sound.fault;
    ASSERT_EQ(sound.fault, "");
  }

  std::vector<Outcome> outcomes(cases.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    TempDir scratch("torvaline-content");
    const fs::path content = scratch / "assets";
    fs::copy(kShipped, content, fs::copy_options::recursive);
    for (size_t i = next++; i < cases.size(); i = next++) {
      const Case& c = cases[i];
      const fs::path file = content / c.file;
      const std::string text = ReadFile(file);
      if (c.damage == Damage::Missing) fs::remove(file);
      else WriteFile(file, c.damage == Damage::Cut ? text.substr(0, text.size() / 2) : "{}");
      outcomes[i] = Judge(c, content, scratch.path());
      WriteFile(file, text);
    }
  };
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); ++w) workers.emplace_back(work);
  for (std::thread& t : workers) t.join();

  size_t refused = 0, played = 0;
  for (const Outcome& o : outcomes) {
    EXPECT_EQ(o.fault, "") << o.c.file << " " << DamageName(o.c.damage);
    (o.refused ? refused : played) += 1;
  }
  std::printf("%zu damaged assets: %zu refused by name at start-up, %zu played cleanly\n", outcomes.size(), refused,
              played);
}

}  // namespace torvaline
