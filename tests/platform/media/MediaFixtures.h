#pragma once
// The asset root of the media tests (animator controllers, audio clips): tests/platform/media/fixtures,
// switched for the life of the object and then put back.
#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

struct MediaFixtureAssets {
  std::filesystem::path oldRoot = platform::Assets::Root();
  MediaFixtureAssets() {
    platform::Assets::SetRoot(std::filesystem::path(TORVALINE_TEST_DIR) / "platform/media/fixtures");
    platform::Log::ClearCaptured();
  }
  ~MediaFixtureAssets() { platform::Assets::SetRoot(oldRoot); }
  MediaFixtureAssets(const MediaFixtureAssets&) = delete;
  MediaFixtureAssets& operator=(const MediaFixtureAssets&) = delete;
};
