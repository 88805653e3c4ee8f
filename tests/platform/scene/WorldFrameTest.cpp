// A world frame maps points as the object's own parent walks do, through turns, uneven and
// mirrored scales and a flattened axis; the kept frame follows every change of a pose above the
// object and of the tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldFrame.h"

using platform::Engine;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;
using platform::WorldFrame;
using platform::WorldFrameCache;

namespace {

struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale = Vector3::One();
};

constexpr float kTolerance = 2e-5f;  // float rounding over a few levels of unit-sized values

void ExpectSame(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_LT(Vector3::Distance(a, b), kTolerance)
      << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// The object at the end of a chain of these poses, from a new root down.
GameObject* Chain(Engine& engine, const std::vector<Pose>& poses) {
  GameObject* g = nullptr;
  for (const Pose& p : poses) {
    g = g ? g->CreateChild("Level") : engine.CreateObject("Root");
    g->localPosition = p.position;
    g->localRotation = Quaternion::Euler(p.euler);
    g->localScale = p.scale;
  }
  return g;
}

void ExpectMapsAsTheWalk(const WorldFrame& frame, const GameObject& g, const std::string& what) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, -2, 0.5f}, {0.3f, 0.7f, -1.1f}};
  for (Vector3 p : points) {
    ExpectSame(frame.TransformPoint(p), g.TransformPoint(p), what + ", to world");
    ExpectSame(frame.InverseTransformPoint(p), g.InverseTransformPoint(p), what + ", to local");
  }
}

TEST(WorldFrame, MapsPointsAsTheParentWalkDoes) {
  const struct {
    const char* what;
    std::vector<Pose> chain;
  } cases[] = {
      {"a root alone", {{{1, 2, 3}, {0, 0, 0}}}},
      {"turns on every level",
       {{{0, 1, 0}, {10, 20, 30}}, {{0.2f, 0, -0.1f}, {-45, 5, 0}}, {{0, 0.3f, 0}, {0, 90, 12}}}},
      {"uneven scales under turns",
       {{{0, 1, 0}, {0, 30, 0}, {2, 1, 0.5f}}, {{0, 0.5f, 0}, {40, 0, 10}, {1, 3, 1}}, {{1, 0, 0}, {0, 0, 25}}}},
      {"a mirrored axis", {{{0, 0, 0}, {0, 0, 15}, {-1, 1, 1}}, {{0.5f, 0.5f, 0}, {20, 0, 0}, {1, 1, -2}}}},
      {"a flattened axis in the middle",
       {{{0, 1, 0}, {0, 45, 0}}, {{0, 0, 1}, {0, 0, 0}, {1, 0, 1}}, {{0, 1, 0}, {30, 0, 0}}}},
  };
  for (const auto& c : cases) {
    Engine engine;
    GameObject* g = Chain(engine, c.chain);
    ExpectMapsAsTheWalk(WorldFrame::Of(*g), *g, c.what);
    WorldFrameCache cache;
    ExpectMapsAsTheWalk(cache.Get(*g), *g, std::string(c.what) + ", kept");
  }
}

TEST(WorldFrame, TheKeptFrameFollowsEveryChangeAboveTheObject) {
  Engine engine;
  GameObject* g = Chain(engine, {{{0, 1, 0}, {0, 30, 0}}, {{0, 0.5f, 0}, {10, 0, 0}, {1, 2, 1}}, {{0.1f, 0, 0}, {}}});
  GameObject* middle = g->Parent();
  GameObject* top = middle->Parent();
  GameObject* elsewhere = Chain(engine, {{{5, 0, 0}, {0, 0, 90}, {2, 2, 2}}});
  WorldFrameCache cache;
  ExpectMapsAsTheWalk(cache.Get(*g), *g, "at first");
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"the root moves", [&] { top->localPosition = top->localPosition + Vector3{1, 0, 0}; }},
      {"a level above turns", [&] { middle->localRotation = Quaternion::Euler(0, 0, 40); }},
      {"a level above scales", [&] { middle->localScale = {3, 1, 1}; }},
      {"the object itself moves", [&] { g->localPosition = {0, 0, 2}; }},
      {"the object moves elsewhere in the tree", [&] { g->SetParent(elsewhere, false); }},
      {"its old parent is destroyed", [&] { platform::Destroy(middle); }},
      {"its new parent turns", [&] { elsewhere->localRotation = Quaternion::Euler(5, 5, 5); }},
  };
  for (const auto& c : changes) {
    c.change();
    ExpectMapsAsTheWalk(cache.Get(*g), *g, c.what);
    ExpectMapsAsTheWalk(cache.Get(*g), *g, std::string(c.what) + ", asked again");
  }
  ExpectMapsAsTheWalk(cache.Get(*elsewhere), *elsewhere, "asked for another object");
}

}  // namespace
