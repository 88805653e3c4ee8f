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
// The device's temporary cache folder (created on first use).
std::filesystem::path TemporaryCachePath();
void SetTemporaryCachePath(const std::filesystem::path& p);
Vector2 ScreenSize();
void SetScreenSize(Vector2 size);

struct Orientation {
  bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
  bool autorotate = true;
};
Orientation& ScreenOrientation();

// Opening a link only records and announces it; no command is ever run for it.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedURLs();
void ClearOpenedURLs();

}  // namespace platform::Application
