// The talk indicator and the world signs turn to their camera: the indicator every frame, a sign
// every physics step.
#include <gtest/gtest.h>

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
}  // namespace

TEST(Billboards, TheIndicatorFollowsTheMainCameraEachFrameAndASignItsCameraEachPhysicsStep) {
  Engine engine;
  GameObject* cam = engine.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  Camera* camera = cam->AddComponent<Camera>();
  cam->SetRotation(Quaternion::Euler(20, 135, 5));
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

}  // namespace torvaline
