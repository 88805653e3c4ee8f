#pragma once
// Facts about the running application and the device it pretends to be.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform::Application {

constexpr float kReferenceWidth = 1920;
constexpr float kReferenceHeight = 1080;

const std::string& Identifier();  // "com.torvaline.game"
const std::string& Version();     // the build's version text
// The user's own cache folder for the game: $XDG_CACHE_HOME/torvaline (when absolute), else
// ~/.cache/torvaline. Made on first use, private to the user (0700); one that is a link, another
// user's or shared with others is not used (a private folder of the run's own takes its place).
std::filesystem::path TemporaryCachePath();
void SetTemporaryCachePath(const std::filesystem::path& p);
Vector2 ScreenSize();
void SetScreenSize(Vector2 size);

struct Orientation {
  bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
  bool autorotate = true;
};
Orientation& ScreenOrientation();

// What the player must be told that no screen shows (a damaged save moved aside, a saved record
// kept aside): the terminal shows each on its status line, a script run and `prefs` write it to
// standard error. The caller logs what went wrong.
void TellPlayer(const std::string& text);
const std::vector<std::string>& ToldPlayer();
void ClearToldPlayer();

// Opening a link only records and announces it; no command is ever run for it.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedURLs();
void ClearOpenedURLs();

}  // namespace platform::Application
