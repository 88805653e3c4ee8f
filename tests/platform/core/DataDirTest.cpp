/*
 * Checks which folder is chosen for the game's data, and that it exists afterwards. A table gives
 * the flag and three environment variables for each case, from the strongest source to the
 * weakest; the test sets them up under a fresh temp folder and compares the result. Since the
 * environment belongs to the whole process, a guard object saves it before each case and restores
 * it after.
 */
#include "platform/core/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/TempDir.h"

using platform::ResolveDataDir;

namespace {

// Sets (or, with nullptr, unsets) the variables the data folder depends on; restores them after.
class Environment {
 public:
  // The order matters: the test fills its own array of values in the same order and pairs the two
  // by index.
  static constexpr const char* kNames[] = {"TORVALINE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  Environment() {
    // The values are copied into strings, because the pointer from getenv may not survive a later
    // setenv. An unset variable stays an empty optional, so it is unset again at the end and not
    // left as an empty string.
    for (size_t i = 0; i < std::size(kNames); ++i)
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
  }
  ~Environment() {
    for (size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }

 private:
  std::optional<std::string> saved_[std::size(kNames)];
};

struct DataDirCase {
  const char* name;
  const char* flag;  // relative to the temp folder; nullptr: no flag
  const char* dataDirVar;
  const char* xdgVar;
  const char* homeVar;
  const char* expected;  // relative to the temp folder
};

// Every variable below is made absolute under the temp folder unless written as "rel:..." (kept
// relative) or "" (set but empty).
const DataDirCase kCases[] = {
    {"the flag wins", "flag", "env", "xdg", "home", "flag"},
    {"then the variable", nullptr, "env", "xdg", "home", "env"},
    {"an empty flag is no flag", "", "env", "xdg", "home", "env"},
    {"then the XDG data home", nullptr, nullptr, "xdg", "home", "xdg/torvaline"},
    {"an empty variable is no variable", nullptr, "", "xdg", "home", "xdg/torvaline"},
    {"a relative XDG data home is ignored", nullptr, nullptr, "rel:xdg", "home", "home/.local/share/torvaline"},
    {"then the home folder", nullptr, nullptr, nullptr, "home", "home/.local/share/torvaline"},
    {"a nested flag folder is created", "a/b/c/", "env", nullptr, "home", "a/b/c"},
};

TEST(DataDirTest, ChoosesTheFirstGivenPlaceAndCreatesIt) {
  for (const DataDirCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir tmp("torvaline-datadir");
    Environment env;
    // For example "xdg" becomes an absolute path in the temp folder, "rel:xdg" becomes plain
    // "xdg", and an empty string is passed on as it is.
    auto value = [&](const char* v) -> std::optional<std::string> {
      if (!v) return std::nullopt;
      std::string s = v;
      if (s.empty()) return s;
      if (s.starts_with("rel:")) return s.substr(4);
      return (tmp / s).string();
    };
    const char* vars[] = {c.dataDirVar, c.xdgVar, c.homeVar};
    for (size_t i = 0; i < std::size(vars); ++i) {
      auto v = value(vars[i]);
      Environment::Set(Environment::kNames[i], v ? v->c_str() : nullptr);
    }
    std::optional<std::filesystem::path> flag;
    // An empty flag still arrives as a given but empty path, which is a different input from no
    // flag.
    if (auto f = value(c.flag)) flag = *f;

    std::filesystem::path dir = ResolveDataDir(flag);
    // Path comparison sees a trailing slash, so the flag "a/b/c/" must come back without it.
    EXPECT_EQ(dir, tmp / c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
  }
}

TEST(DataDirTest, ARelativeFlagBecomesAbsolute) {
  TempDir tmp("torvaline-datadir");
  auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(tmp.path());
  std::filesystem::path dir = ResolveDataDir(std::filesystem::path("save"));
  std::filesystem::current_path(cwd);
  // The working directory is reported with symbolic links resolved, so the temp path has to be
  // resolved as well before comparing.
  EXPECT_EQ(dir, std::filesystem::canonical(tmp.path()) / "save");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
