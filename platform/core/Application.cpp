#include "platform/core/Application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/DataDir.h"
#include "platform/core/Log.h"

namespace platform::Application {

namespace {
struct State {
  std::filesystem::path cache;
  Vector2 screen{kReferenceWidth, kReferenceHeight};
  Orientation orientation;
  std::vector<std::string> urls;
  std::vector<std::string> told;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

const std::string& Identifier() {
  static const std::string id = "com.torvaline.game";
  return id;
}

const std::string& Version() {
  static const std::string v = TORVALINE_VERSION;
  return v;
}

namespace {

constexpr mode_t kPrivate = 0700;

std::filesystem::path CacheBase() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
  return HomeFolder() / ".cache";
}

// Makes `dir` or takes it as it is when it is a real folder of this user's that no one else may
// enter; "" with the reason logged otherwise.
std::filesystem::path PrivateFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir.parent_path(), ec);
  if (::mkdir(dir.c_str(), kPrivate) != 0 && errno != EEXIST) {
    Debug::LogError("Cache: cannot make " + dir.string() + " (" + std::strerror(errno) + ")");
    return {};
  }
  struct stat st{};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    Debug::LogError("Cache: " + dir.string() + " is not a folder of this user's (a link, a file or another user's); not used");
    return {};
  }
  if ((st.st_mode & 0777) != kPrivate && ::chmod(dir.c_str(), kPrivate) != 0) {
    Debug::LogError("Cache: " + dir.string() + " is open to others and cannot be made private; not used");
    return {};
  }
  return dir;
}

std::filesystem::path RunOwnFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "torvaline-cache-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path{};
}

}  // namespace

std::filesystem::path TemporaryCachePath() {
  if (S().cache.empty()) {
    S().cache = PrivateFolder(CacheBase() / "torvaline");
    if (S().cache.empty()) S().cache = RunOwnFolder();
    return S().cache;
  }
  std::error_code ec;
  std::filesystem::create_directories(S().cache, ec);
  return S().cache;
}

void SetTemporaryCachePath(const std::filesystem::path& p) { S().cache = p; }
Vector2 ScreenSize() { return S().screen; }
void SetScreenSize(Vector2 size) { S().screen = size; }
Orientation& ScreenOrientation() { return S().orientation; }

void OpenURL(const std::string& url) {
  S().urls.push_back(url);
  Debug::Log("OpenURL: " + url);
}
const std::vector<std::string>& OpenedURLs() { return S().urls; }

void TellPlayer(const std::string& text) { S().told.push_back(text); }
const std::vector<std::string>& ToldPlayer() { return S().told; }
void ClearToldPlayer() { S().told.clear(); }
void ClearOpenedURLs() { S().urls.clear(); }

}  // namespace platform::Application
