// The career survives sudden death. The real binary plays the career script's chapters (each from
// the hub's main screen, or the creator while no athlete is named) and is killed with SIGKILL at
// random moments; the game restarts on the same data folder and carries on with the chapter that
// the stored settings say comes next, until the first competition is won (or placed) and the
// athlete is back in the hub. After every run the store must read whole, nothing owned may be lost
// and the coins and diamonds, counted with the price of what they bought, may change only as that
// chapter allows: up with income, down only by a purchase that the save does not record.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RoadScript.h"
#include "TempDir.h"
#include "platform/avatar/AvatarRace.h"
#include "platform/core/Json.h"
#include "platform/store/Settings.h"
#include "progress/Inventory.h"
#include "progress/SaveData.h"
#include "progress/XpTable.h"

namespace torvaline {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLeastKills = 200;        // TORVALINE_KILLS asks for more
constexpr uint32_t kKillSeed = 20260101;  // the moments of the kills
constexpr double kKillChance = 0.6;     // of each run while kills are wanted
constexpr int kMostRunsOfAChapter = 4;  // unkilled runs that may end without its progress
constexpr int kMostRunsPerPass = 400;
constexpr int kChildSeconds = 60;

int WantedKills() {
  const char* v = std::getenv("TORVALINE_KILLS");
  const int n = v ? std::atoi(v) : 0;
  return std::max(n, kLeastKills);
}

// ---------------------------------------------------------------- the career's chapters

struct Chapter {
  std::string name;
  std::string script;  // its commands without the checks and prints: a repeated step shows otherwise
};

// What a restarted game plays before a chapter: the hub's loading screen to the main screen.
constexpr const char* kHubEntry = "wait 7\ntap \"TAP TO START\"\nwait 4\n";

std::vector<Chapter> CareerChapters() {
  std::istringstream in(ReadWhole(RoadScriptPath("career")));
  std::vector<Chapter> chapters;
  const std::string mark = "# chapter ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(mark, 0) == 0) {
      chapters.push_back({line.substr(mark.size()), chapters.empty() ? "" : kHubEntry});
      continue;
    }
    if (chapters.empty() || line.empty() || line[0] == '#') continue;
    const std::string verb = line.substr(0, line.find(' '));
    if (verb == "expect" || verb == "expect-not" || verb == "screen" || verb == "pref" || verb == "scene" ||
        verb == "log")
      continue;
    chapters.back().script += line + "\n";
  }
  return chapters;
}

// ---------------------------------------------------------------- what the store holds

int PlayerLevel(const SaveData& d) {
  const std::vector<int> table = MakeXpTable();
  const int muscles = static_cast<int>(d.Muscles.size());
  long total = 0;
  for (const MuscleData& m : d.Muscles) total += std::min(m.xp, table.back());
  for (int i = 0; i + 1 < kXpTableSize; ++i)
    if (total < static_cast<long>(table[static_cast<size_t>(i + 1)]) * muscles) return i + 1;
  return kXpTableSize;
}

struct Stored {
  std::string unreadable;  // what did not read whole, "" when all did
  bool named = false;
  SaveData record;
  // What the career buys, as the save records it.
  bool pack = false, buzzCut = false, tShirt = false, tattoo = false, frontDoubleBiceps = false,
       frontRelaxed = false, stars = false, won = false;

  // Coins and diamonds with the prices of what they bought, less the prize of a stored win.
  int Coins() const { return record.Money + 30 * pack + 10 * buzzCut + 40 * tShirt + 40 * tattoo; }
  // The front relaxed pose is free; the first win pays 2 diamonds.
  int Diamonds() const { return record.Diamond + frontDoubleBiceps - 2 * won; }
  std::vector<bool> Owned() const { return {pack, buzzCut, tShirt, tattoo, frontDoubleBiceps, frontRelaxed, stars, won}; }
};

template <class Inventory>
bool ReadInventory(const platform::Settings& store, const std::string& key, Inventory& into, std::string& why) {
  const std::string text = store.GetString(key);
  if (text.empty() || platform::FromJsonText(text, into)) return true;
  why += key + " does not read; ";
  return false;
}

template <class Inventory>
const auto* SlotWithId(const Inventory& inventory, int id) {
  auto it = std::find_if(inventory.Container.begin(), inventory.Container.end(),
                         [id](const auto& slot) { return slot.ID == id; });
  return it == inventory.Container.end() ? nullptr : &*it;
}

Stored ReadStored(const fs::path& dataDir) {
  Stored s;
  for (const auto& entry : fs::directory_iterator(dataDir))
    if (entry.path().filename().string().find("corrupt") != std::string::npos)
      s.unreadable += "the store was moved aside as " + entry.path().filename().string() + "; ";
  const platform::Settings store(dataDir / "settings.db", platform::Settings::Access::Inspect);
  const std::string game = store.GetString("GameData");
  if (!game.empty() && !platform::FromJsonText(game, s.record)) s.unreadable += "GameData does not read; ";
  s.named = !s.record.Name.empty();
  platform::AvatarRecipe look;
  if (!s.record.recipe.empty() && !platform::FromJsonText(s.record.recipe, look))
    s.unreadable += "the stored look does not read; ";
  // The creator's looks are tried on for free; only a named athlete's look was bought.
  for (const auto& slot : s.named ? look.slots : std::vector<platform::RecipeSlot>{}) {
    s.buzzCut = s.buzzCut || (slot.slot == "HairTexture" && slot.recipe == "G8M_Hair_Texture");
    s.tattoo = s.tattoo || (slot.slot == "LArmTattoo" && slot.recipe == "G8M_Tattoo_LArm_Tribal");
  }
  NutritionInventoryObject supplements;
  ClothInventoryObject clothes;
  PoseInventoryObject poses;
  CompetitionInventoryObject competitions;
  TattooInventoryObject tattoos;
  FoodInventoryObject food;
  HairInventoryObject hair;
  WorkoutInventoryObject beach;
  if (ReadInventory(store, "NutritionInventory", supplements, s.unreadable))
    if (const auto* protein = SlotWithId(supplements, 0)) s.pack = protein->activeLevel >= 5;
  constexpr int kTShirt = 11;
  if (ReadInventory(store, "ClothInventory", clothes, s.unreadable))
    if (const auto* t = SlotWithId(clothes, kTShirt)) s.tShirt = t->number >= 1;
  constexpr int kFrontRelaxed = 8;
  if (ReadInventory(store, "PoseInventory", poses, s.unreadable)) {
    if (const auto* p = SlotWithId(poses, 0)) s.frontDoubleBiceps = p->number >= 1;
    if (const auto* p = SlotWithId(poses, kFrontRelaxed)) s.frontRelaxed = p->number >= 1;
  }
  if (ReadInventory(store, "CompetitionInventory", competitions, s.unreadable))
    if (const auto* miami = SlotWithId(competitions, 0)) {
      constexpr int kWinStars = 3;
      s.stars = miami->csillagok.values().at(0) > 0;
      s.won = miami->csillagok.values().at(0) == kWinStars;
    }
  ReadInventory(store, "TattooInventory", tattoos, s.unreadable);
  ReadInventory(store, "FoodInventory", food, s.unreadable);
  ReadInventory(store, "HairInventory", hair, s.unreadable);
  ReadInventory(store, "StreetWorkoutInventory", beach, s.unreadable);
  return s;
}

// The chapter a restarted game takes up: the first whose mark the save does not carry yet; -1 when
// the career is done. `ate` is what the player remembers of the food truck (eating is not stored).
int NextChapter(const std::vector<Chapter>& chapters, const Stored& s, bool ate) {
  const int level = s.named ? PlayerLevel(s.record) : 0;
  const std::map<std::string, bool> done = {
      {"newgame", s.named},
      {"workout-1", s.named && s.record.Muscles.size() > 3 && s.record.Muscles[3].xp > 0},
      {"workout-2", level >= 2},
      {"workout-3", level >= 3},
      {"food", ate},
      {"supplements", s.pack},
      {"barber", s.buzzCut},
      {"clothes", s.tShirt},
      {"tattoo", s.tattoo},
      {"poses", s.frontDoubleBiceps},
      {"pose-relaxed", s.frontRelaxed},
      {"competition", s.stars},
  };
  for (size_t i = 0; i < chapters.size(); ++i) {
    auto it = done.find(chapters[i].name);
    if (it == done.end()) ADD_FAILURE() << "the career script has a chapter this test does not know: " << chapters[i].name;
    if (it == done.end() || !it->second) return static_cast<int>(i);
  }
  return -1;
}

// How the coins and diamonds (with what they bought) may move over one run of a chapter.
std::string ValueChangeFault(const std::string& chapter, const Stored& before, const Stored& after) {
  const int coins = after.Coins() - before.Coins(), diamonds = after.Diamonds() - before.Diamonds();
  std::ostringstream why;
  const bool income = chapter.rfind("workout-", 0) == 0;
  if (!before.named) return "";  // the first record is the new game's
  if (income) {
    if (coins < 0 || diamonds < 0) why << "a workout cost coins or diamonds";
  } else if (chapter == "food") {
    if (!(coins == 0 || coins == -5) || diamonds != 0) why << "the banana cost other than 5 coins";
  } else if (coins != 0 || diamonds != 0) {
    why << "a purchase (or a prize) was paid without being recorded, recorded without being paid, or paid twice";
  }
  if (why.str().empty()) return "";
  why << " (coins " << before.Coins() << " -> " << after.Coins() << ", diamonds " << before.Diamonds() << " -> "
      << after.Diamonds() << ")";
  return why.str();
}

// ---------------------------------------------------------------- one run of the real binary

struct ChildRun {
  bool killed = false;  // by the test's kill, not for hanging
  bool hung = false;    // still playing after kChildSeconds
  int exitCode = -1;
  double seconds = 0;
};

// Plays `script` on the data folder; kills the game `killAfter` seconds after it starts (none when
// negative); one that plays on past kChildSeconds is killed as hung. What it prints goes to `out`
// and `err`.
ChildRun PlayChapter(const fs::path& script, const fs::path& dataDir, double killAfter, const fs::path& out,
                const fs::path& err) {
  // Everything the child needs is built before fork: after it, only async-signal-safe calls.
  std::vector<std::string> args = {TORVALINE_BINARY, "--script",      script.string(), "--seed", "1",
                                   "--clock-start",  "1767225600", "--data-dir",    dataDir.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string outName = out.string(), errName = err.string();
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int o = open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ChildRun r;
  if (pid < 0) return r;
  int status = 0;
  if (killAfter >= 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(killAfter));
    ::kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  } else {
    const Clock::time_point limit = start + std::chrono::seconds(kChildSeconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (Clock::now() > limit) {
        r.hung = true;
        ::kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.killed = !r.hung && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace

TEST(CareerKill, KilledAtRandomMomentsTheCareerLosesNothingAndReachesItsEnd) {
  const std::vector<Chapter> chapters = CareerChapters();
  ASSERT_GE(chapters.size(), 10u);
  TempDir scripts("torvaline-career-chapters");
  std::vector<fs::path> files;
  for (const Chapter& c : chapters) {
    files.push_back(scripts / (c.name + ".txt"));
    std::ofstream(files.back()) << c.script;
  }
  const fs::path out = scripts / "out", err = scripts / "err", hub = scripts / "hub.txt";
  std::ofstream(hub) << kHubEntry << "expect \"The Beach\"\n";
  // How long each chapter runs unkilled at its fastest: the first pass measures it, the kills fall
  // inside it. A loaded machine only ever slows a run down, so a kill drawn inside the fastest run
  // still lands while the game plays; the slowest run would send most kills after its end.
  std::vector<double> fastest(chapters.size(), std::numeric_limits<double>::infinity());
  std::mt19937 rng(kKillSeed);
  const int wanted = WantedKills();
  int kills = 0, runs = 0, passes = 0;
  while (kills < wanted) {
    ++passes;
    TempDir data("torvaline-career-kill");
    Stored before = ReadStored(data.path());
    bool ate = false;
    std::vector<int> fruitless(chapters.size(), 0);
    for (int run = 0;; ++run) {
      ASSERT_LT(run, kMostRunsPerPass) << "the career does not end";
      const int next = NextChapter(chapters, before, ate);
      if (next < 0) break;
      const size_t n = static_cast<size_t>(next);
      const bool kill = passes > 1 && kills < wanted && std::bernoulli_distribution(kKillChance)(rng);
      const double at = kill ? std::uniform_real_distribution<double>(0, fastest[n])(rng) : -1;
      const ChildRun r = PlayChapter(files[n], data.path(), at, out, err);
      ++runs;
      kills += r.killed;
      const Stored after = ReadStored(data.path());
      const std::string where = "pass " + std::to_string(passes) + ", chapter " + chapters[n].name +
                                (r.killed ? ", killed after " + std::to_string(at) + " s" : ", unkilled");
      ASSERT_FALSE(r.hung) << where << ": the game still played after " << kChildSeconds << " s\n" << ReadWhole(err);
      ASSERT_EQ(after.unreadable, "") << where;
      const std::vector<bool> had = before.Owned(), has = after.Owned();
      for (size_t i = 0; i < had.size(); ++i) ASSERT_FALSE(had[i] && !has[i]) << where << ": purchase " << i << " lost";
      ASSERT_EQ(ValueChangeFault(chapters[n].name, before, after), "") << where;
      ate = ate || (chapters[n].name == "food" && after.record.Energy > before.record.Energy);
      if (!r.killed) {
        ASSERT_NE(r.exitCode, -1) << where << ": the game did not end by itself\n" << ReadWhole(err);
        fastest[n] = std::min(fastest[n], r.seconds);
        // A chapter that plays to its end without its mark (a step that showed differently after
        // a restart) may be played again, but not for ever.
        if (NextChapter(chapters, after, ate) == next) {
          ASSERT_LT(++fruitless[n], kMostRunsOfAChapter) << where << ": no progress\n" << ReadWhole(err);
        }
      }
      before = after;
    }
    // Back in the hub: a restart enters it, and the store still reads whole.
    const ChildRun last = PlayChapter(hub, data.path(), -1, out, err);
    ASSERT_EQ(last.exitCode, 0) << "pass " << passes << ": the hub after the career\n" << ReadWhole(err);
    ASSERT_EQ(ReadStored(data.path()).unreadable, "");
  }
  std::cout << "career runs: " << runs << ", kills: " << kills << ", passes: " << passes << "\n";
  EXPECT_GE(kills, wanted);
}

}  // namespace torvaline
