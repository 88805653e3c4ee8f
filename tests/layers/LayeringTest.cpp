// The include rules of the source tree, read from every source file's include lines: each break is
// named by file and line. The rules are stated for people in docs/game.md ("Layers").
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- the rules

// The platform's sub-folders, lowest first: each includes only the ones before it.
constexpr std::array<std::string_view, 8> kPlatformLayers = {"core",  "store", "tween",  "scene",
                                                             "ui",    "media", "device", "avatar"};
// The game's top folders; the platform includes none of them.
constexpr std::array<std::string_view, 8> kGameFolders = {"progress",   "hub",      "training", "appearance",
                                                          "career",     "services", "scenes",   "app"};
// The data model: the top of progress/ includes only the platform.
constexpr std::string_view kDataModel = "progress";
// The scene builders, which only the executable's folder includes (the tests and benchmarks too,
// which are not read here).
constexpr std::string_view kScenes = "scenes";
constexpr std::string_view kScenesUser = "app";
// The hub's controller, which only hub/ and the scene builders include; the other folders reach the
// hub through its face.
constexpr std::string_view kHubController = "hub/MenuController.h";
constexpr std::string_view kHubFace = "hub/Hub.h";
// No include cycle among the folders (the platform's sub-folders and progress/startup/ among them),
// except between these pairs, which the game's design has call each other both ways (docs/game.md
// says why). Each pair is one node of the folder graph, so a cycle through a third folder is found.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kMutualFolders = {{
    {"hub", "training"},
    {"hub", "appearance"},
    {"training", "appearance"},
}};

// ---------------------------------------------------------------- reading the tree

struct Include {
  std::string from;  // root-relative path of the including file
  int line;
  std::string to;  // root-relative path of the included file
  std::string Where() const { return from + ":" + std::to_string(line) + " includes " + to; }
};

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp";
}
bool IsHeader(std::string_view path) { return path.ends_with(".h") || path.ends_with(".hpp"); }

// The folder a file belongs to: "platform/<layer>" and "progress/<sub-folder>" for files below
// those, else the top folder ("platform" and "progress" for the files at their top).
std::string FolderOf(std::string_view path) {
  const size_t first = path.find('/');
  if (first == std::string_view::npos) return "";
  const std::string_view top = path.substr(0, first);
  const size_t second = path.find('/', first + 1);
  if ((top == "platform" || top == "progress") && second != std::string_view::npos)
    return std::string(path.substr(0, second));
  return std::string(top);
}

// The quoted path of an #include line, or "".
std::string IncludedPath(std::string_view line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string_view::npos || line.substr(i, 7) != "include") return "";
  const size_t open = line.find('"', i + 7);
  const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
  if (close == std::string_view::npos) return "";
  return std::string(line.substr(open + 1, close - open - 1));
}

struct Tree {
  std::vector<std::string> files;  // root-relative, sorted
  std::vector<Include> includes;   // of files inside the tree, in file and line order
};

// Every source file of the platform and the game folders, with its include lines that name a file
// of the tree (include paths are relative to the root).
Tree ReadTree(const fs::path& root) {
  Tree tree;
  std::vector<std::string> tops = {"platform"};
  tops.insert(tops.end(), kGameFolders.begin(), kGameFolders.end());
  for (const std::string& top : tops) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && IsSource(entry.path()))
        tree.files.push_back(fs::relative(entry.path(), root).generic_string());
  }
  std::sort(tree.files.begin(), tree.files.end());
  for (const std::string& file : tree.files) {
    std::ifstream in(root / file);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
      std::string to = IncludedPath(text);
      if (!to.empty() && fs::is_regular_file(root / to)) tree.includes.push_back({file, n, to});
    }
  }
  return tree;
}

// ---------------------------------------------------------------- the checks

int PlatformLayer(std::string_view folder) {
  if (!folder.starts_with("platform/")) return -1;
  auto it = std::find(kPlatformLayers.begin(), kPlatformLayers.end(), folder.substr(9));
  return it == kPlatformLayers.end() ? -1 : static_cast<int>(it - kPlatformLayers.begin());
}
bool IsPlatform(std::string_view folder) { return folder == "platform" || folder.starts_with("platform/"); }

// What is wrong with one include across folders, or "".
std::string BreakOf(const Include& inc) {
  const std::string a = FolderOf(inc.from), b = FolderOf(inc.to);
  if (a == b) return "";
  if (IsPlatform(a) && !IsPlatform(b)) return "the platform never includes the game";
  if (PlatformLayer(a) >= 0 && PlatformLayer(b) > PlatformLayer(a)) return "a later platform folder";
  if (a == kDataModel && !IsPlatform(b)) return "the data model includes only the platform";
  if (b == kScenes && a != kScenesUser) return "only app/ includes scenes/";
  if (inc.to == kHubController && a != "hub" && a != kScenes)
    return "outside hub/ and scenes/ the hub is reached through " + std::string(kHubFace);
  return "";
}

using Graph = std::map<std::string, std::map<std::string, const Include*>>;  // node -> next -> one include

// Each cycle once, as "a -> b -> a" with the include line that makes each step.
std::vector<std::string> Cycles(const Graph& graph) {
  std::vector<std::string> out;
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  auto visit = [&](auto& self, const std::string& u) -> void {
    state[u] = 1;
    path.push_back(u);
    if (auto it = graph.find(u); it != graph.end())
      for (const auto& [v, inc] : it->second) {
        if (state[v] == 1) {
          std::string text;
          auto start = std::find(path.begin(), path.end(), v);
          for (auto p = start; p != path.end(); ++p) {
            const std::string& next = p + 1 == path.end() ? v : *(p + 1);
            const Include* step = graph.at(*p).at(next);
            text += *p + " -> (" + step->from + ":" + std::to_string(step->line) + ") ";
          }
          out.push_back(text + v);
        } else if (state[v] == 0) {
          self(self, v);
        }
      }
    path.pop_back();
    state[u] = 2;
  };
  for (const auto& [u, next] : graph)
    if (state[u] == 0) visit(visit, u);
  return out;
}

// The folder graph's node of a folder: itself, or its mutual folders joined by "+" in name order.
std::string NodeOf(const std::string& folder) {
  std::set<std::string> group = {folder};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [a, b] : kMutualFolders)
      if (group.count(std::string(a)) != group.count(std::string(b))) {
        group.insert(std::string(a));
        group.insert(std::string(b));
        grew = true;
      }
  }
  std::string node;
  for (const std::string& f : group) node += (node.empty() ? "" : "+") + f;
  return node;
}

// Every break of the tree under `root`, one line each.
std::vector<std::string> LayerBreaks(const fs::path& root) {
  const Tree tree = ReadTree(root);
  std::vector<std::string> breaks;
  for (const std::string& file : tree.files) {
    const std::string folder = FolderOf(file);
    if (folder == "platform")
      breaks.push_back(file + ": a source file at the top of platform/, outside its layers");
    else if (IsPlatform(folder) && PlatformLayer(folder) < 0)
      breaks.push_back(file + ": " + folder + "/ is not one of the platform's layers");
  }
  Graph folders, headers;
  for (const Include& inc : tree.includes) {
    if (std::string why = BreakOf(inc); !why.empty()) breaks.push_back(inc.Where() + " (" + why + ")");
    const std::string a = NodeOf(FolderOf(inc.from)), b = NodeOf(FolderOf(inc.to));
    if (a != b) folders[a].emplace(b, &inc);
    if (IsHeader(inc.from) && IsHeader(inc.to) && inc.from != inc.to) headers[inc.from].emplace(inc.to, &inc);
  }
  for (const std::string& c : Cycles(folders)) breaks.push_back("folder cycle: " + c);
  for (const std::string& c : Cycles(headers)) breaks.push_back("header cycle: " + c);
  return breaks;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// ---------------------------------------------------------------- the tests

TEST(Layers, TheSourceTreeKeepsItsLayers) {
  const fs::path root = fs::path(TORVALINE_TEST_DIR).parent_path();
  ASSERT_TRUE(fs::is_directory(root / "platform" / "core")) << root;
  const std::vector<std::string> breaks = LayerBreaks(root);
  EXPECT_TRUE(breaks.empty()) << Lines(breaks);
}

// A small tree that keeps every rule, so each case below adds one break.
const std::vector<std::pair<std::string, std::string>> kSoundTree = {
    {"platform/core/Log.h", ""},
    {"platform/scene/Engine.h", "#include \"platform/core/Log.h\"\n"},
    {"progress/LoadSave.h", "#include <vector>\n#include \"platform/scene/Engine.h\"\n"},
    {"progress/startup/Loading.cpp", "#include \"hub/Hub.h\"\n#include \"progress/LoadSave.h\"\n"},
    {"hub/Hub.h", "#include \"progress/LoadSave.h\"\n"},
    {"hub/MenuController.h", "#include \"hub/Hub.h\"\n#include \"platform/core/Missing.h\"\n"},
    {"hub/MenuController.cpp", "#include \"hub/MenuController.h\"\n"},
    {"scenes/Scenes.cpp", "#include \"progress/startup/Loading.h\"\n#include \"hub/MenuController.h\"\n"},
    {"progress/startup/Loading.h", "#include \"progress/LoadSave.h\"\n"},
    {"app/main.cpp", "// the executable\n#include \"scenes/Scenes.h\"\n"},
    {"scenes/Scenes.h", ""},
    // A mutual pair: the hub starts a workout, the workout returns to the hub.
    {"hub/Workout.cpp", "#include \"training/MiniGame.h\"\n"},
    {"training/MiniGame.h", "#include \"hub/Hub.h\"\n"},
    {"career/Stadium.cpp", "#include \"training/MiniGame.h\"\n#include \"services/Ads.h\"\n"},
    {"services/Ads.h", "#include \"progress/LoadSave.h\"\n"},
};

void Write(const fs::path& root, const std::string& file, const std::string& text) {
  fs::create_directories((root / file).parent_path());
  std::ofstream(root / file) << text;
}

TEST(Layers, EachKindOfBreakIsNamedByFileAndLine) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // added to the sound tree
    const char* expected;                                    // the break it must report
  };
  const Case cases[] = {
      {"an upward include in the platform",
       {{"platform/core/Log.cpp", "// logging\n#include \"platform/scene/Engine.h\"\n"}},
       "platform/core/Log.cpp:2 includes platform/scene/Engine.h (a later platform folder)"},
      {"the platform including the game",
       {{"platform/ui/Text.cpp", "#include \"hub/MenuController.h\"\n"}},
       "platform/ui/Text.cpp:1 includes hub/MenuController.h (the platform never includes the game)"},
      {"the data model including a game folder",
       {{"progress/LoadSaveBody.cpp", "#include \"progress/LoadSave.h\"\n#include \"hub/MenuController.h\"\n"}},
       "progress/LoadSaveBody.cpp:2 includes hub/MenuController.h (the data model includes only the platform)"},
      {"the data model including its start-up screens",
       {{"progress/Inventory.cpp", "#include \"progress/startup/Loading.h\"\n"}},
       "progress/Inventory.cpp:1 includes progress/startup/Loading.h (the data model includes only the platform)"},
      {"a feature folder including the scene builders",
       {{"hub/Home.cpp", "#include \"hub/MenuController.h\"\n#include \"scenes/Scenes.h\"\n"}},
       "hub/Home.cpp:2 includes scenes/Scenes.h (only app/ includes scenes/)"},
      {"a feature folder including the hub's controller",
       {{"training/MiniGame.cpp", "#include \"training/MiniGame.h\"\n#include \"hub/MenuController.h\"\n"}},
       "training/MiniGame.cpp:2 includes hub/MenuController.h (outside hub/ and scenes/ the hub is reached "
       "through hub/Hub.h)"},
      {"two headers including each other",
       {{"hub/A.h", "#include \"hub/B.h\"\n"}, {"hub/B.h", "#pragma once\n#include \"hub/A.h\"\n"}},
       "header cycle: hub/A.h -> (hub/A.h:1) hub/B.h -> (hub/B.h:2) hub/A.h"},
      {"two folders including each other through sources",
       {{"hub/Home.cpp", "#include \"progress/startup/Loading.h\"\n"}},
       "folder cycle: appearance+hub+training -> (hub/Home.cpp:1) progress/startup -> "
       "(progress/startup/Loading.cpp:1) appearance+hub+training"},
      {"two feature folders including each other",
       {{"services/Ads.cpp", "#include \"services/Ads.h\"\n#include \"career/Stadium.h\"\n"},
        {"career/Stadium.h", ""}},
       "folder cycle: career -> (career/Stadium.cpp:2) services -> (services/Ads.cpp:2) career"},
      {"a cycle through a mutual pair and a third folder",
       {{"appearance/Look.cpp", "#include \"career/Stadium.h\"\n"},
        {"career/Stadium.h", ""}},
       "folder cycle: appearance+hub+training -> (appearance/Look.cpp:1) career -> (career/Stadium.cpp:1) "
       "appearance+hub+training"},
      {"a source file at the top of the platform",
       {{"platform/Stray.cpp", "#include \"platform/core/Log.h\"\n"}},
       "platform/Stray.cpp: a source file at the top of platform/, outside its layers"},
      {"a platform folder that is no layer",
       {{"platform/net/Socket.h", "#include \"platform/core/Log.h\"\n"}},
       "platform/net/Socket.h: platform/net/ is not one of the platform's layers"},
  };
  {
    TempDir sound("torvaline-layers");
    for (const auto& [file, text] : kSoundTree) Write(sound.path(), file, text);
    EXPECT_TRUE(LayerBreaks(sound.path()).empty()) << Lines(LayerBreaks(sound.path()));
  }
  for (const Case& c : cases) {
    TempDir dir("torvaline-layers");
    for (const auto& [file, text] : kSoundTree) Write(dir.path(), file, text);
    for (const auto& [file, text] : c.files) Write(dir.path(), file, text);
    const std::vector<std::string> breaks = LayerBreaks(dir.path());
    EXPECT_NE(std::find(breaks.begin(), breaks.end(), c.expected), breaks.end()) << c.what << "\n" << Lines(breaks);
    // An include against the order may close a folder cycle too; nothing else is reported.
    const auto others = std::count_if(breaks.begin(), breaks.end(), [&](const std::string& b) {
      return b != c.expected && !b.starts_with("folder cycle: ");
    });
    EXPECT_EQ(others, 0) << c.what << "\n" << Lines(breaks);
  }
}

}  // namespace
