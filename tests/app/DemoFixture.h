#pragma once
// A fresh engine (settings in memory) playing the demo scene, its first frame shown.
#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "platform/scene/Engine.h"

class DemoFixture : public ::testing::Test {
 protected:
  DemoFixture() {
    app::RegisterDemoScene(engine);
    engine.LoadSceneNow(app::kDemoSceneName);
    engine.Step(1.0f / 60);
  }

  platform::Engine engine;
};
