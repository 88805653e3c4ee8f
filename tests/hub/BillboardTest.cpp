// The talk indicator and the world signs turn to their camera: the indicator every frame, a sign
// every physics step.
#include <gtest/gtest.h>

#include <functional>

#include "hub/Bubble.h"
#include "hub/CanvasFaceToCamera.h"
#include "platform/media/Camera.h"
#include "platform/scene/Engine.h"

using platform::Camera;
using platform::Engine;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace torvaline {

namespace {
float Off(const GameObject& sign, const GameObject& camera) {
  auto axis = [](const GameObject& g, Vector3 v) { return g.Rotation() * v; };
  return (axis(sign, {0, 0, 1}) - axis(camera, {0, 0, 1})).Length() + (axis(sign, {0, 1, 0}) - axis(camera, {0, 1, 0})).Length();
}

// The main camera, turned away from the world's axes.
struct Billboards : ::testing::Test {
  Engine engine;
  GameObject* cam = engine.CreateObject("Main Camera");
  Camera* camera = cam->AddComponent<Camera>();
  Billboards() {
    cam->tag = "MainCamera";
    cam->SetRotation(Quaternion::Euler(20, 135, 5));
  }
};
}  // namespace

TEST_F(Billboards, TheIndicatorFollowsTheMainCameraEachFrameAndASignItsCameraEachPhysicsStep) {
  GameObject* indicator = engine.CreateObject("Indicator");
  indicator->localPosition = {1, 2, 3};
  indicator->AddComponent<Bubble>();
  GameObject* sign = engine.CreateObject("Sign");
  sign->AddComponent<CanvasFaceToCamera>()->camera = camera;

  engine.Step(0.015f);  // a frame, but no physics step yet
  EXPECT_NEAR(Off(*indicator, *cam), 0, 1e-4);
  EXPECT_GT(Off(*sign, *cam), 0.1f);
  engine.Step(0.015f);
  EXPECT_NEAR(Off(*sign, *cam), 0, 1e-4);
  EXPECT_EQ(indicator->localPosition.y, 2) << "it turns in place";

  cam->SetRotation(Quaternion::Euler(-10, 40, 0));
  engine.Step(1.0f / 60);
  EXPECT_NEAR(Off(*indicator, *cam), 0, 1e-4);
}

// A sign hung on a character: whatever turns (the camera, a parent at any depth, the sign itself),
// the next steps face the camera again.
TEST_F(Billboards, ASignOnAMovingCharacterFacesTheCameraWhateverTurns) {
  GameObject* trainers = engine.CreateObject("Trainers");
  GameObject* trainer = trainers->CreateChild("Trainer");
  GameObject* indicator = trainer->CreateChild("Bubble");
  indicator->AddComponent<Bubble>();
  GameObject* sign = indicator->CreateChild("Sign");
  sign->AddComponent<CanvasFaceToCamera>()->camera = camera;

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"the camera turns", [&] { cam->localRotation = Quaternion::Euler(-5, 90, 0); }},
      {"the trainer turns", [&] { trainer->localRotation = Quaternion::Euler(0, 45, 0); }},
      {"the group turns", [&] { trainers->localRotation = Quaternion::Euler(0, -30, 10); }},
      {"someone turns the sign", [&] { sign->localRotation = Quaternion::Euler(0, 0, 90); }},
      {"someone turns the bubble", [&] { indicator->localRotation = Quaternion::Euler(30, 0, 0); }},
      {"the trainer turns back", [&] { trainer->localRotation = Quaternion::Identity(); }},
  };
  for (const Step& step : steps) {
    step.change();
    // The sign turns on the physics step, before the bubble it hangs on turns in its frame: the
    // second step sees where the bubble went.
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_NEAR(Off(*indicator, *cam), 0, 1e-4) << step.what;
    EXPECT_NEAR(Off(*sign, *cam), 0, 1e-4) << step.what;
  }
}

}  // namespace torvaline
