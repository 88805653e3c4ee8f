// Virtual cameras, the blending brain on the main camera, the orbit controller and projection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/media/Camera.h"
#include "platform/media/CameraBrain.h"
#include "platform/scene/Engine.h"
#include "platform/media/OrbitCamera.h"
#include "platform/media/VirtualCamera.h"

using platform::Camera;
using platform::CameraBrain;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
using platform::OrbitCamera;
using platform::Quaternion;
using platform::Vector3;
using platform::VirtualCamera;
using platform::kDeg2Rad;

namespace {

constexpr float kEps = 1e-3f;

struct CameraScene : ::testing::Test {
  Engine engine;
  GameObject* mainCamera = nullptr;
  CameraBrain* brain = nullptr;

  void SetUp() override {
    mainCamera = engine.CreateObject("Main Camera");
    mainCamera->tag = "MainCamera";
    mainCamera->AddComponent<Camera>();
    brain = mainCamera->AddComponent<CameraBrain>();
    brain->defaultBlendTime = 0;
  }
  // A virtual camera at x on the x axis, switched off until the test switches it on.
  VirtualCamera* Vcam(const char* name, float x, bool on = false) {
    GameObject* g = engine.CreateObject(name);
    g->localPosition = {x, 0, 0};
    g->SetActive(false);
    auto* v = g->AddComponent<VirtualCamera>();
    g->SetActive(on);
    return v;
  }
  float X() const { return mainCamera->Position().x; }
  VirtualCamera* Live() const { return brain->ActiveCamera().get(); }
};

TEST_F(CameraScene, TheMostRecentlySwitchedOnIsLiveAndSwitchingOffFallsBack) {
  VirtualCamera* a = Vcam("A", 1, true);
  VirtualCamera* b = Vcam("B", 2);
  VirtualCamera* c = Vcam("C", 3);
  EXPECT_EQ(Live(), a);
  EXPECT_NEAR(X(), 1, kEps);  // the first camera is a cut

  struct Step {
    VirtualCamera* cam;
    bool on;
    VirtualCamera* live;
    float x;
  };
  const Step steps[] = {
      {b, true, b, 2}, {c, true, c, 3},
      {b, false, c, 3},  // not the live one: nothing changes
      {b, true, b, 2},   // back on: now the most recent
      {b, false, c, 3},  // falls back to the most recent still on
      {c, false, a, 1},
      {a, false, nullptr, 1},  // none on: the last pose stays
      {c, true, c, 3},
  };
  for (const Step& s : steps) {
    s.cam->gameObject().SetActive(s.on);
    engine.Step(1.0f / 60);
    EXPECT_EQ(Live(), s.live) << s.cam->gameObject().name << (s.on ? " on" : " off");
    EXPECT_NEAR(X(), s.x, kEps) << s.cam->gameObject().name << (s.on ? " on" : " off");
  }
  EXPECT_TRUE(c->IsLive());
  EXPECT_FALSE(a->IsLive());
}

TEST_F(CameraScene, AHigherPriorityWinsOverRecency) {
  VirtualCamera* a = Vcam("A", 1);
  a->priority = 20;
  a->gameObject().SetActive(true);
  VirtualCamera* b = Vcam("B", 2, true);
  EXPECT_EQ(Live(), a);
  // A priority changed while both are on takes effect by the end of the frame.
  b->priority = 30;
  engine.Step(1.0f / 60);
  EXPECT_EQ(Live(), b);
}

TEST_F(CameraScene, DisablingTheComponentOrDestroyingTheObjectCountsAsOff) {
  VirtualCamera* a = Vcam("A", 1, true);
  VirtualCamera* b = Vcam("B", 2, true);
  b->SetEnabled(false);
  EXPECT_EQ(Live(), a);
  b->SetEnabled(true);
  EXPECT_EQ(Live(), b);
  Destroy(&b->gameObject());
  EXPECT_EQ(Live(), a);
  engine.Step(1.0f / 60);
  EXPECT_NEAR(X(), 1, kEps);
}

TEST_F(CameraScene, BlendProgressEasesInAndOutOnTheClock) {
  Vcam("A", 0, true);
  VirtualCamera* b = Vcam("B", 10);
  b->gameObject().localRotation = Quaternion::Euler(0, 90, 0);
  brain->defaultBlendTime = 1;
  b->gameObject().SetActive(true);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(Live(), b);
  EXPECT_NEAR(X(), 0, kEps);

  // Ease 3t^2 - 2t^3: 0.15625 at a quarter, 0.5 at half, 0.84375 at three quarters.
  const std::pair<double, float> table[] = {{0.25, 1.5625f}, {0.5, 5}, {0.75, 8.4375f}};
  double elapsed = 0;
  for (auto [t, x] : table) {
    engine.Advance(t - elapsed);
    elapsed = t;
    EXPECT_NEAR(X(), x, 2e-2f) << "at " << t;
    EXPECT_TRUE(brain->IsBlending()) << "at " << t;
  }
  EXPECT_NEAR(Quaternion::Angle(mainCamera->Rotation(), Quaternion::Identity()), 90 * 0.84375f, 0.5f);
  engine.Advance(0.25);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(X(), 10, kEps);
  EXPECT_NEAR(Quaternion::Angle(mainCamera->Rotation(), b->gameObject().Rotation()), 0, 0.1f);
}

TEST_F(CameraScene, TheBlendTimeIsTheOneSetAtTheMomentOfTheSwitch) {
  Vcam("A", 0, true);
  VirtualCamera* b = Vcam("B", 10);
  VirtualCamera* c = Vcam("C", 20);
  brain->defaultBlendTime = 1;
  b->gameObject().SetActive(true);
  brain->defaultBlendTime = 5;  // too late for this switch
  EXPECT_FLOAT_EQ(brain->BlendTime(), 1);
  engine.Advance(1.0);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(X(), 10, kEps);

  // The next switch takes 5 s; a cut when it is 0.
  c->gameObject().SetActive(true);
  engine.Advance(2.5);
  EXPECT_NEAR(X(), 15, 2e-2f);
  brain->defaultBlendTime = 0;
  c->gameObject().SetActive(false);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_NEAR(X(), 10, kEps);
}

TEST_F(CameraScene, ASwitchDuringABlendStartsFromWhereTheCameraIs) {
  Vcam("A", 0, true);
  VirtualCamera* b = Vcam("B", 10);
  VirtualCamera* c = Vcam("C", -10);
  brain->defaultBlendTime = 1;
  b->gameObject().SetActive(true);
  engine.Advance(0.5);
  ASSERT_NEAR(X(), 5, 2e-2f);
  c->gameObject().SetActive(true);
  EXPECT_NEAR(X(), 5, 2e-2f);  // no jump at the switch
  engine.Advance(0.5);
  EXPECT_NEAR(X(), -2.5f, 5e-2f);  // halfway from 5 to -10
  engine.Advance(0.5);
  EXPECT_NEAR(X(), -10, kEps);
}

TEST_F(CameraScene, TheIntroCoverHandsOverToTheMainViewAfterNoneWasOn) {
  // The start cover: its camera off, a 3 s blend set, the main view on, in that order.
  Vcam("ShotVcamIntro", -6, true);
  VirtualCamera* intro = Live();
  VirtualCamera* mainView = Vcam("ShotVcamMainCam", 6);
  engine.Advance(1);
  intro->gameObject().SetActive(false);
  EXPECT_EQ(Live(), nullptr);
  brain->defaultBlendTime = 3;
  mainView->gameObject().SetActive(true);
  engine.Advance(1.5);
  EXPECT_NEAR(X(), 0, 5e-2f);
  engine.Advance(1.5);
  EXPECT_NEAR(X(), 6, kEps);
}

TEST_F(CameraScene, FollowAndLookAtTargetsMoveTheLiveCamera) {
  GameObject* athlete = engine.CreateObject("Athlete");
  athlete->localPosition = {0, 1, 5};
  VirtualCamera* v = Vcam("Talk", 0);
  v->follow = Handle<GameObject>(athlete);
  v->followOffset = {0, 0.5f, -3};
  v->lookAt = Handle<GameObject>(athlete);
  v->gameObject().SetActive(true);
  EXPECT_NEAR(Vector3::Distance(mainCamera->Position(), {0, 1.5f, 2}), 0, kEps);

  athlete->localPosition = {2, 1, 5};
  engine.Step(1.0f / 60);
  EXPECT_NEAR(Vector3::Distance(mainCamera->Position(), {2, 1.5f, 2}), 0, kEps);
  Vector3 toAthlete = (athlete->Position() - mainCamera->Position()).Normalized();
  EXPECT_NEAR(Vector3::Dot(mainCamera->Forward(), toAthlete), 1, 1e-4f);

  // A target that dies leaves the camera on its own pose.
  Destroy(athlete);
  engine.Step(1.0f / 60);
  EXPECT_NEAR(Vector3::Distance(mainCamera->Position(), {0, 0, 0}), 0, kEps);
}

// The live camera keeps its pose while nothing on the way to it moves: whatever moves, at any depth
// of the camera's, the followed or the watched object's chain, is seen at the next frame.
TEST_F(CameraScene, AMoveAnywhereOnTheWayToADeepTargetIsSeen) {
  GameObject* stage = engine.CreateObject("Stage");
  GameObject* rig = stage->CreateChild("Rig");
  GameObject* hips = rig->CreateChild("Hips");
  GameObject* spine = hips->CreateChild("Spine");
  GameObject* chest = spine->CreateChild("Chest");
  GameObject* pivot = engine.CreateObject("Pivot");
  VirtualCamera* v = Vcam("Shot", 0);
  v->gameObject().SetParent(pivot, false);
  v->gameObject().localPosition = {0, 1.5f, -4};
  rig->localPosition = {1, 0, 2};
  spine->localPosition = {0, 0.3f, 0};
  chest->localPosition = {0, 0.4f, 0.1f};
  v->follow = Handle<GameObject>(hips);
  v->followOffset = {0, 0.5f, -3};
  v->lookAt = Handle<GameObject>(chest);
  v->gameObject().SetActive(true);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"the stage moves", [&] { stage->localPosition = {0, 0, 1}; }},
      {"the rig turns", [&] { rig->localRotation = Quaternion::Euler(0, 30, 0); }},
      {"the hips grow", [&] { hips->localScale = {1.2f, 1.2f, 1.2f}; }},
      {"the spine bends", [&] { spine->localRotation = Quaternion::Euler(20, 0, 0); }},
      {"the chest moves", [&] { chest->localPosition = {0, 0.5f, 0.2f}; }},
      {"the offset changes", [&] { v->followOffset = {1, 0.5f, -3}; }},
      {"the chest hangs on the stage", [&] { chest->SetParent(stage, false); }},
      {"the camera follows nothing", [&] { v->follow = nullptr; }},
      {"the pivot turns", [&] { pivot->localRotation = Quaternion::Euler(0, 45, 0); }},
      {"the camera watches nothing", [&] { v->lookAt = nullptr; }},
      {"the pivot turns back", [&] { pivot->localRotation = Quaternion::Identity(); }},
      {"the camera moves on its pivot", [&] { v->gameObject().localPosition = {0, 2, -5}; }},
  };
  for (const Step& step : steps) {
    step.change();
    engine.Step(1.0f / 60);
    // The pose as worked out from scratch now.
    const GameObject& self = v->gameObject();
    Vector3 at = v->follow ? v->follow->Position() + v->followOffset : self.Position();
    Quaternion look = self.Rotation();
    if (v->lookAt) look = Quaternion::LookRotation(v->lookAt->Position() - at);
    const Vector3 p = mainCamera->Position();
    const Quaternion r = mainCamera->Rotation();
    EXPECT_TRUE(p.x == at.x && p.y == at.y && p.z == at.z) << step.what;
    EXPECT_TRUE(r.x == look.x && r.y == look.y && r.z == look.z && r.w == look.w) << step.what;
  }
}

TEST_F(CameraScene, AnEnabledOrbitControllerOverridesTheBrain) {
  Vcam("A", 7, true);
  GameObject* athlete = engine.CreateObject("Athlete");
  athlete->localPosition = {0, 1, 0};
  auto* orbit = mainCamera->AddComponent<OrbitCamera>();
  orbit->target = Handle<GameObject>(athlete);
  orbit->distance = 4;
  orbit->pitch = 0;
  orbit->yaw = 90;  // behind the target along -x, looking along +x
  engine.Step(1.0f / 60);
  EXPECT_NEAR(Vector3::Distance(mainCamera->Position(), {-4, 1, 0}), 0, kEps);
  EXPECT_NEAR(Vector3::Dot(mainCamera->Forward(), {1, 0, 0}), 1, 1e-4f);

  orbit->Orbit(0, 200);  // clamped to the top limit
  orbit->Zoom(-100);
  EXPECT_FLOAT_EQ(orbit->pitch, orbit->maxPitch);
  EXPECT_FLOAT_EQ(orbit->distance, orbit->minDistance);
  engine.Step(1.0f / 60);
  EXPECT_GT(mainCamera->Position().y, 1.4f);  // above the target, looking down
  EXPECT_LT(mainCamera->Forward().y, -0.9f);

  orbit->SetEnabled(false);
  engine.Step(1.0f / 60);
  EXPECT_NEAR(X(), 7, kEps);
}

TEST(CameraProjection, WorldToScreenPointOnTheReferenceScreen) {
  Engine engine;
  GameObject* g = engine.CreateObject("Main Camera");
  g->tag = "MainCamera";
  engine.CreateObject("Other")->AddComponent<Camera>();
  Camera* cam = g->AddComponent<Camera>();
  ASSERT_EQ(Camera::Main(), cam);
  cam->fieldOfView = 60;
  const float half = 10 * std::tan(30 * kDeg2Rad);
  struct Case {
    Vector3 world, screen;
  };
  const Case cases[] = {
      {{0, 0, 10}, {960, 540, 10}},
      {{0, half, 10}, {960, 1080, 10}},                       // top edge
      {{-half * 16 / 9, -half, 10}, {0, 0, 10}},              // lower-left corner
      {{half * 16 / 9 / 2, 0, 10}, {1440, 540, 10}},          // three quarters across
      {{0, 0, -5}, {960, 540, -5}},                           // behind: negative depth
  };
  for (const Case& c : cases) {
    Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.05f);
    EXPECT_NEAR(s.y, c.screen.y, 0.05f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    if (c.screen.z > 0) {
      EXPECT_NEAR(Vector3::Distance(cam->ScreenToWorldPoint(s), c.world), 0, 1e-3f);
    }
  }
  // A turned and moved camera: straight ahead stays in the centre.
  g->localPosition = {5, 2, 0};
  g->localRotation = Quaternion::Euler(0, 90, 0);
  Vector3 s = cam->WorldToScreenPoint({15, 2, 0});
  EXPECT_NEAR(s.x, 960, 0.05f);
  EXPECT_NEAR(s.y, 540, 0.05f);
  EXPECT_NEAR(s.z, 10, 1e-4f);
  // Something to the right of the view lands right of centre.
  EXPECT_GT(cam->WorldToScreenPoint({15, 2, -3}).x, 960);
}

}  // namespace
