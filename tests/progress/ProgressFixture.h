#pragma once
// A running engine with in-memory settings and the asset root on the progress test fixtures.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "progress/MuscleData.h"

namespace torvaline {

// The eleven muscles of the fixed order, each at `xp`.
inline std::vector<MuscleData> MusclesAt(int xp) {
  auto m = DefaultMuscles();
  for (auto& x : m) x.xp = xp;
  return m;
}

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Assets::SetRoot(std::string(TORVALINE_TEST_DIR) + "/progress/fixtures");
    platform::Log::ClearCaptured();
  }
  void TearDown() override { platform::Assets::SetRoot(TORVALINE_ASSET_DIR); }

  platform::Settings& settings() { return engine.settings(); }
  std::string Stored(const std::string& key) { return settings().GetString(key); }

  platform::Engine engine;
};

}  // namespace torvaline
