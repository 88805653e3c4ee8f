// A lookup kept across frames is found again after every kind of change to the tree, and only
// then; asked from another object it is found afresh; every search is counted; a scene unload of
// many roots leaves none.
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

// Each kind of search counts once as a lookup (what the steady-frames test relies on to see one),
// a kept answer counts nothing, and a component of the object itself is no search.
TEST(Lookups, EverySearchCountsOnceAndAKeptAnswerNever) {
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  GameObject* child = root->CreateChild("Child");
  child->AddComponent<Marker>();
  TreeCache<Marker> cache;
  struct Case {
    const char* kind;
    std::function<void()> search;
    uint64_t counts;
  };
  const Case cases[] = {
      {"Find", [&] { root->Find("Child"); }, 1},
      {"FindDeep", [&] { root->FindDeep("Child"); }, 1},
      {"GetComponentInChildren", [&] { root->GetComponentInChildren<Marker>(); }, 1},
      {"GetComponentsInChildren", [&] { root->GetComponentsInChildren<Marker>(); }, 1},
      {"GetComponentInParent", [&] { child->GetComponentInParent<Marker>(); }, 1},
      {"VisitComponentsInChildren", [&] { root->VisitComponentsInChildren<Marker>(false, [](Marker*) { return true; }); }, 1},
      {"FindObject", [&] { engine.FindObject("Child"); }, 1},
      {"FindComponent", [&] { engine.FindComponent<Marker>(); }, 1},
      {"FindComponents", [&] { engine.FindComponents<Marker>(); }, 1},
      {"GetComponent", [&] { child->GetComponent<Marker>(); }, 0},
      {"a kept answer", [&] { cache.Get(engine, root, [&] { return root->GetComponentInChildren<Marker>(); }); }, 0},
  };
  cache.Get(engine, root, [&] { return root->GetComponentInChildren<Marker>(); });
  for (const Case& c : cases) {
    const uint64_t before = platform::lookups.count;
    c.search();
    EXPECT_EQ(platform::lookups.count - before, c.counts) << c.kind;
    if (c.counts > 0) {
      EXPECT_STREQ(platform::lookups.last, c.kind);
    }
  }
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
