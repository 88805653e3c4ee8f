#include "platform/core/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::optional<std::filesystem::path> FromEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::filesystem::path(v);
}

std::filesystem::path Choose(const std::optional<std::filesystem::path>& flag) {
  if (flag && !flag->empty()) return *flag;
  if (auto dir = FromEnv("TORVALINE_DATA_DIR")) return *dir;
  if (auto xdg = FromEnv("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "torvaline";
  return HomeFolder() / ".local" / "share" / "torvaline";
}

}  // namespace

std::filesystem::path HomeFolder() {
  if (auto home = FromEnv("HOME")) return *home;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir && *found->pw_dir)
    return found->pw_dir;
  Debug::LogError("Data folder: no home folder is known; using the current folder");
  return ".";
}

std::filesystem::path FindDataDir(const std::optional<std::filesystem::path>& flag) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::absolute(Choose(flag), ec);
  if (ec) dir = Choose(flag);
  dir = dir.lexically_normal();
  if (!dir.has_filename() && dir != dir.root_path()) dir = dir.parent_path();  // "a/b/" -> "a/b"
  return dir;
}

std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& flag) {
  const std::filesystem::path dir = FindDataDir(flag);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Debug::LogError("Data folder: could not create " + dir.string() + " (" + ec.message() + ")");
  return dir;
}

}  // namespace platform
