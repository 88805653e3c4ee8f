#pragma once
// An engine on the simulated clock, stepped in frames of 1/60 s, for the tween tests.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  platform::Engine engine;
  platform::TweenManager& tweens = engine.tweens();
  void Frames(int n) { engine.RunFrames(n, kFrame); }
};
