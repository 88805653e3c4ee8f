// The gym's equipment: cable machines and their stacks, barbells and racks, the bench, the
// rotators and the build-up effect, stepped on the engine's physics step.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "training/Bar.h"
#include "training/Bench.h"
#include "training/BuildingEffect.h"
#include "training/HandleController.h"
#include "training/Pulley.h"
#include "training/SpinObj.h"
#include "training/Spinning.h"
#include "training/SymetricalRotation.h"

using platform::Engine;
using platform::GameObject;
using platform::LineRenderer;
using platform::Quaternion;
using platform::Vector3;
namespace Log = platform::Log;

namespace torvaline {

namespace {

constexpr float kStep = 0.02f;  // one physics step

// The comparison is strict, so points exactly eps apart already count as different; the default
// leaves room for float rounding only.
bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) { return Vector3::Distance(a, b) < eps; }
float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

// A machine with its handle at (0, 1, -1) and the top of the cable at (0, 2, 0), so the front
// cable starts sqrt(1 + 1) = 1.414 long, the length that pulls are measured against. The frame and
// the stack are separate parents: a plate belongs to one or the other, and loading moves it
// between them. The wiring is done before the first Step so that the components find it when they
// start.
struct CableMachine : ::testing::Test {
  Engine engine;
  Pulley* pulley = nullptr;
  HandleController* controller = nullptr;
  GameObject* handle = nullptr;
  void SetUp() override {
    GameObject* m = engine.CreateObject("CableMachine");
    pulley = m->AddComponent<Pulley>();
    handle = m->CreateChild("HandleLine");
    handle->localPosition = {0, 1, -1};
    pulley->Handle_A = handle->AddComponent<LineRenderer>();
    GameObject* top = m->CreateChild("PulleyTop");
    top->localPosition = {0, 2, 0};
    pulley->AB = top->AddComponent<LineRenderer>();
    GameObject* back = m->CreateChild("PulleyBack");
    back->localPosition = {0, 2, 1};
    pulley->BC = back->AddComponent<LineRenderer>();
    pulley->C = m->CreateChild("CableEnd");
    pulley->C->localPosition = {0, 1, 1};
    GameObject* frame = m->CreateChild("Frame");
    GameObject* stack = m->CreateChild("Stack");
    stack->localPosition = {0, 0.5f, 1};
    pulley->MachineObject = frame;
    pulley->weightsObject = stack;
    // In world space the resting plates sit at y = 0.1 i and the places in the stack at 0.5 + 0.05
    // i. For i = 6 that is 0.6 against 0.8, and the two differ for all seven, so a position check
    // can tell a loaded plate from a resting one.
    for (int i = 0; i < 7; ++i) {
      GameObject* plate = frame->CreateChild("Plate" + std::to_string(i));
      plate->localPosition = {0, 0.1f * static_cast<float>(i), 1};
      pulley->weights.push_back(plate);
      GameObject* place = stack->CreateChild("Place" + std::to_string(i));
      place->localPosition = {0, 0.05f * static_cast<float>(i), 0};
      pulley->weightsInside.push_back(place);
    }
    controller = engine.CreateObject("HandleController")->AddComponent<HandleController>();
    controller->Pulleys.push_back(pulley);
    engine.Step(1.0f / 60);
  }
  // Counts by parent, not by position: a plate put at the right spot but not moved under the stack
  // does not count, and it would not rise with the stack either.
  int PlatesInStack() {
    int n = 0;
    for (auto& p : pulley->weights) n += p->Parent() == pulley->weightsObject.get() ? 1 : 0;
    return n;
  }
};

// The cases share one machine, so each starts from the plates of the one before. Going from 6 to 2
// must hand four plates back and -1 must empty the stack, which a fresh machine for each case
// would not show.
TEST_F(CableMachine, ADifficultyLoadsOneMorePlateThanItsNumber) {
  struct Case {
    int weight, plates;
  } cases[] = {{0, 1}, {6, 7}, {2, 3}, {-1, 0}};
  for (const Case& c : cases) {
    // Cleared for each case, or the isActive check below would pass on the flag left by the case
    // before.
    pulley->isActive = false;
    controller->SetWeightsToPulley(0, c.weight);
    EXPECT_EQ(PlatesInStack(), c.plates) << c.weight;
    EXPECT_TRUE(pulley->isActive) << "activated even with no plate";
    for (int i = 0; i < c.plates; ++i)
      EXPECT_TRUE(Near(pulley->weights[i]->Position(), pulley->weightsInside[i]->Position()));
    // Compared in world space, because a plate that returns also changes its parent.
    for (int i = c.plates; i < 7; ++i)
      EXPECT_TRUE(Near(pulley->weights[i]->Position(), pulley->weightsOrigPositions[i])) << "back at rest";
  }
  Log::ClearCaptured();
  // Only one machine is registered, so index 3 is out of range and must be logged, not followed.
  // Weight 9 asks for ten plates and is cut to seven.
  controller->SetWeightsToPulley(3, 1);
  controller->SetWeightsToPulley(0, 9);
  EXPECT_EQ(PlatesInStack(), 7) << "the seven it has";
  EXPECT_EQ(Log::CountCaptured("no cable machine 3"), 1);
}

// The lift equals the cable's stretch beyond initialLength, here 1.803 - 1.414 = 0.389. A slack
// cable and an inactive machine both leave the stack at the height it has reached, so the later
// checks compare with the lifted position, not with rest.
TEST_F(CableMachine, TheStackRisesAsFarAsTheHandleIsPulledBeyondTheCable) {
  const Vector3 rest = pulley->weightsObject->Position();
  const float length = pulley->initialLength;
  EXPECT_NEAR(length, std::sqrt(2.0f), 1e-4f);
  // Needed because loading also sets isActive; without it the pull would move nothing. The number
  // of plates does not enter into the expected lift.
  controller->SetWeightsToPulley(0, 0);
  handle->localPosition = {0, 1, -1.5f};  // pulled out by (sqrt(3.25) - sqrt(2))
  engine.Advance(kStep);
  const float pulled = std::sqrt(3.25f) - length;
  EXPECT_TRUE(Near(pulley->weightsObject->Position(), rest + Vector3{0, pulled, 0}));
  EXPECT_TRUE(Near(pulley->Handle_A->GetPosition(0), handle->Position()));
  handle->localPosition = {0, 1.5f, -0.5f};  // slacker than at the start: the stack stays
  engine.Advance(kStep);
  EXPECT_TRUE(Near(pulley->weightsObject->Position(), rest + Vector3{0, pulled, 0}));
  pulley->isActive = false;
  // On an active machine this pull would lift the stack by sqrt(10) - sqrt(2) = 1.75, so ignoring
  // the flag would show clearly.
  handle->localPosition = {0, 1, -3};
  engine.Advance(kStep);
  EXPECT_TRUE(Near(pulley->weightsObject->Position(), rest + Vector3{0, pulled, 0})) << "inactive";
}

// The new hand starts where the machine's own handle stands, so mounting it keeps the cable at its
// initial length. The pull to z = -2 then stretches it by sqrt(5) - sqrt(2) = 0.82.
TEST_F(CableMachine, AMountedHandleDrivesTheStackUntilItIsDestroyed) {
  GameObject* hand = engine.CreateObject("Hand");
  hand->localPosition = {0, 1, -1};
  auto* line = hand->AddComponent<LineRenderer>();
  controller->AddHandleToPulley(0, line);
  controller->SetWeightsToPulley(0, 1);
  const Vector3 rest = pulley->weightsObject->Position();
  hand->localPosition = {0, 1, -2};
  engine.Advance(kStep);
  EXPECT_GT(pulley->weightsObject->Position().y, rest.y);
  const Vector3 lifted = pulley->weightsObject->Position();
  // The mounted line belongs to the hand and dies with it. The physics steps that follow must cope
  // with the dead handle and leave the stack up, not drop it.
  platform::Destroy(hand);
  engine.Advance(kStep * 3);
  EXPECT_TRUE(Near(pulley->weightsObject->Position(), lifted)) << "a dead handle moves nothing";
  Log::ClearCaptured();
  controller->AddHandleToPulley(0, nullptr);
  EXPECT_EQ(Log::CountCaptured("keeps its own"), 1);
}

TEST(GymProps, ABarbellSpacesItsPlatesByHalfTheirThicknessAndMirrorsThem) {
  Engine engine;
  // The thickness goes into the y size of the mesh bounds, which is where the spacing has to come
  // from. Plates made from one template share its mesh.
  auto plate = [](float thickness) {
    auto mesh = std::make_shared<platform::Mesh>("Plate", platform::Bounds{{}, {0.4f, thickness, 0.4f}});
    return platform::MakeTemplate("Plate", [mesh](GameObject& r) { r.AddComponent<platform::MeshRenderer>()->mesh = mesh; });
  };
  GameObject* barObject = engine.CreateObject("Bar");
  barObject->localPosition = {1, 1, 0};
  Bar* bar = barObject->AddComponent<Bar>();
  bar->w20 = plate(0.06f);
  bar->w10 = plate(0.04f);
  bar->container = barObject->CreateChild("Plates");
  // All the anchors start at z = 0.5, so any gap between plates comes from the bar's own spacing.
  for (int i = 0; i < 3; ++i) {
    GameObject* a = barObject->CreateChild("Anchor" + std::to_string(i));
    a->localPosition = {0, 0, 0.5f};
    bar->weightPosition.push_back(a);
  }
  bar->weight = {Weights::kg20, Weights::kg10, Weights::kg20};
  engine.Step(1.0f / 60);  // it builds when it starts
  ASSERT_EQ(bar->platesLeft.size(), 3u);
  ASSERT_EQ(bar->platesRight.size(), 3u);
  // Plates of 0.06, 0.04 and 0.06 give 0.5, then 0.5 + 0.03 = 0.53, then 0.53 + 0.02 = 0.55; the
  // last plate's thickness moves nothing. The bar stands at x = 1, y = 1, so mirroring through the
  // world origin instead of the bar would fail.
  const float z[] = {0.5f, 0.53f, 0.55f};  // each anchor pushed out by half the plate before it
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Near(bar->platesLeft[i]->Position(), {1, 1, z[i]})) << i;
    EXPECT_TRUE(Near(bar->platesRight[i]->Position(), {1, 1, -z[i]})) << "mirrored through the bar " << i;
  }
  // A second build has to clear the first, or the container would hold twelve plates. The frame
  // that follows gives the removal time to take effect before the count.
  bar->setWeights();
  engine.Step(1.0f / 60);
  EXPECT_EQ(bar->container->ChildCount(), 6u) << "rebuilt, not added to";

  GameObject* rackObject = engine.CreateObject("Rack");
  weightHolder* rack = rackObject->AddComponent<weightHolder>();
  rack->w5 = plate(0.03f);
  rack->container = rackObject->CreateChild("Plates");
  rack->weightPosition.push_back(rackObject->CreateChild("Anchor"));
  rack->weight = {Weights::kg5, Weights::kg2_5};  // one anchor short, and no 2.5 kg template
  Log::ClearCaptured();
  engine.Step(1.0f / 60);
  // The 5 kg plate still comes: a short anchor list costs only the surplus. A rack fills one side,
  // so platesRight stays empty.
  EXPECT_EQ(rack->platesLeft.size(), 1u);
  EXPECT_TRUE(rack->platesRight.empty());
  EXPECT_EQ(Log::CountCaptured("the extra plates are left out"), 1);
}

TEST(GymProps, TheBenchBackRestFollowsItsPosition) {
  Engine engine;
  GameObject* g = engine.CreateObject("Bench");
  Bench* bench = g->AddComponent<Bench>();
  bench->backSupport = g->CreateChild("Back");
  auto* support = g->CreateChild("Support")->AddComponent<platform::MeshRenderer>();
  bench->verticalSupport = support;
  struct Case {
    Position p;
    float angle;
    bool support;
  } cases[] = {{Position::flat, 270, true}, {Position::deg45, 315, false}, {Position::deg90, 360, false}};
  // One bench goes through all the positions, each 45 degrees above the last, so the vertical
  // support must also be switched off again after flat.
  for (const Case& c : cases) {
    bench->position = c.p;
    engine.Advance(kStep);
    EXPECT_LT(AngleBetween(bench->backSupport->localRotation, Quaternion::Euler(c.angle, 0, 180)), 0.2f);
    EXPECT_EQ(support->enabled(), c.support);
  }
  EXPECT_LT(AngleBetween(bench->backSupport->localRotation, Quaternion::Euler(0, 0, 180)), 0.2f) << "360 looks like 0";
}

TEST(GymProps, RotatorsTurnAndMirror) {
  Engine engine;
  GameObject* fan = engine.CreateObject("Fan");
  fan->AddComponent<Spinning>()->speed = 90;
  GameObject* source = engine.CreateObject("Source");
  source->localRotation = Quaternion::Euler(0, 30, 0);
  GameObject* mirror = engine.CreateObject("Mirror");
  mirror->AddComponent<SymetricalRotation>()->objectiveToCopyRotation = source;
  GameObject* show = engine.CreateObject("Show");
  SpinObj* spin = show->AddComponent<SpinObj>();
  engine.Advance(1.0);
  EXPECT_LT(AngleBetween(fan->localRotation, Quaternion::Euler(0, 90, 0)), 2.0f);
  fan->GetComponent<Spinning>()->speed = -180;  // a new speed turns from the next step
  engine.Advance(0.5);
  EXPECT_LT(AngleBetween(fan->localRotation, Quaternion::Identity()), 2.0f);
  EXPECT_LT(AngleBetween(mirror->Rotation(), Quaternion::Euler(-90, 150, 0)), 0.2f);
  EXPECT_FLOAT_EQ(spin->rotationleft, 360) << "turns only while its key is held";
  spin->turnHeld = true;
  spin->rotationSpeed = 100;
  float turned = 0;
  for (int i = 0; i < 400; ++i) {
    engine.Step(1.0f / 60);
    turned += spin->rotation;
  }
  EXPECT_NEAR(turned, 360, 1e-3f) << "one full turn, the overshoot taken back";
  EXPECT_FLOAT_EQ(spin->rotationleft, 0);
  EXPECT_FLOAT_EQ(spin->rotation, 0);
}

// The wait starts from zero after each reveal. If the time beyond 0.05 s were carried over, 0.02 s
// would be in hand after the second object, and the third would come after two steps instead of
// three.
TEST(GymProps, TheBuildUpShowsOneObjectEachTimeMoreThanItsIntervalHasPassed) {
  for (float interval : {0.0f, 0.05f}) {
    Engine engine;
    std::vector<GameObject*> parts;
    for (int i = 0; i < 4; ++i) {
      GameObject* p = engine.CreateObject("Part" + std::to_string(i));
      p->tag = BuildingEffect::kTag;
      parts.push_back(p);
    }
    GameObject* other = engine.CreateObject("Other");
    BuildingEffect* effect = engine.CreateObject("Effect")->AddComponent<BuildingEffect>();
    effect->activeSpeed = interval;
    // 0.001 s is too short for a physics step. A longer first frame could already reveal an object
    // when the interval is 0.
    engine.Step(0.001f);  // starts: every tagged object hidden, before any physics step
    for (GameObject* p : parts) EXPECT_FALSE(p->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
    // With no interval one object per step; with 0.05 s one every third step (0.06 s > 0.05).
    int perReveal = interval == 0 ? 1 : 3;
    for (int i = 0; i < 4; ++i) {
      // kk is the number of objects shown so far and must stay at i until the wait is over. With
      // no interval this loop does not run.
      for (int s = 0; s < perReveal - 1; ++s) {
        engine.Step(kStep);
        EXPECT_EQ(effect->kk, i) << interval;
      }
      engine.Step(kStep);
      EXPECT_TRUE(parts[static_cast<size_t>(i)]->ActiveSelf()) << interval << " " << i;
    }
  }
}

}  // namespace

}  // namespace torvaline
