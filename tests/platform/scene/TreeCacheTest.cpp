// A lookup kept across frames is found again after every kind of change to the tree, and only
// then; asked from another object it is found afresh; a scene unload of many roots leaves none.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/TreeCache.h"

using platform::Component;
using platform::Engine;
using platform::GameObject;
using platform::TreeCache;

namespace {

struct Marker : Component {};

TEST(TreeCache, FindsAgainAfterEveryChangeToTheTreeAndOnlyThen) {
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  GameObject* other = engine.CreateObject("Other");
  TreeCache<Marker> cache;
  int finds = 0;
  auto ask = [&](GameObject* from) {
    return cache.Get(engine, from, [&] {
      ++finds;
      return from->GetComponentInChildren<Marker>(true);
    });
  };
  EXPECT_EQ(ask(root), nullptr);
  EXPECT_EQ(ask(root), nullptr);
  EXPECT_EQ(finds, 1);

  GameObject* child = nullptr;
  Marker* marker = nullptr;
  const std::function<void()> changes[] = {
      [&] { child = root->CreateChild("Child"); },
      [&] { marker = child->AddComponent<Marker>(); },
      [&] { child->SetActive(false); },
      [&] { child->SetActive(true); },
      [&] { child->SetParent(other); },
      [&] { child->SetParent(root); },
      [&] { root->CreateChild("Second")->SetAsFirstSibling(); },
      [&] { platform::Destroy(marker); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    const int before = finds;
    changes[i]();
    Marker* found = ask(root);
    EXPECT_EQ(finds, before + 1);
    EXPECT_EQ(found, root->GetComponentInChildren<Marker>(true));
    ask(root);
    EXPECT_EQ(finds, before + 1);  // kept while nothing changes
  }
  const int before = finds;
  ask(other);
  EXPECT_EQ(finds, before + 1);  // another starting point is another question
}

TEST(SceneUnload, DestroysEveryRootOfALargeSceneWithItsCallbacks) {
  struct Counted : Component {
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
  };
  constexpr int kRoots = 20000;
  Engine engine;
  int destroyed = 0;
  engine.RegisterScene("Many", [&](Engine& e) {
    for (int i = 0; i < kRoots; ++i) e.CreateObject("R" + std::to_string(i))->AddComponent<Counted>()->destroyed = &destroyed;
  });
  engine.RegisterScene("Empty", [](Engine&) {});
  engine.LoadSceneNow("Many");
  ASSERT_EQ(engine.Roots().size(), static_cast<size_t>(kRoots));
  EXPECT_EQ(engine.Roots()[kRoots / 2]->SiblingIndex(), kRoots / 2);
  engine.LoadSceneNow("Empty");
  EXPECT_EQ(destroyed, kRoots);
  EXPECT_TRUE(engine.Roots().empty());
}

}  // namespace
