/*
 * Keeps the facts about the running application in one static State behind S(), built on first
 * use, which the free functions read and change. Opened links pile up in its list and in the log
 * until ClearOpenedURLs empties the list.
 */
#include "platform/core/Application.h"

#include "platform/core/Log.h"

namespace platform::Application {

namespace {
struct State {
  std::filesystem::path cache;
  Vector2 screen{kReferenceWidth, kReferenceHeight};
  Orientation orientation;
  std::vector<std::string> urls;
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

std::filesystem::path TemporaryCachePath() {
  // An empty path means that none is chosen, so SetTemporaryCachePath("") brings the default back
  // on the next call here.
  if (S().cache.empty()) S().cache = std::filesystem::temp_directory_path() / "torvaline-cache";
  std::error_code ec;
  // Runs on each call, so a folder deleted or switched in the meantime is created again.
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
void ClearOpenedURLs() { S().urls.clear(); }

}  // namespace platform::Application
