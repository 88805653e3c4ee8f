// The one-look scan of the screen answers as the single-point questions do: the topmost tap target
// at every point (grid, wide covers, rotated and scaled frames, groups that let taps through,
// nested layers, points on edges and off the screen), and each drawn object's frame, control,
// opacity groups (to the bit, nested, ignoring their parents, switched off, above the canvas) and
// parts; a scan made again over another screen keeps nothing of the last one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/core/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenScan.h"
#include "platform/ui/Text.h"

using platform::Canvas;
using platform::CanvasGroup;
using platform::Color;
using platform::GameObject;
using platform::Input;
using platform::RectTransform;
using platform::ScreenScan;
using platform::Vector2;
using platform::Vector3;
namespace Random = platform::Random;
namespace Widgets = platform::Widgets;

namespace {

float Between(float lo, float hi) { return lo + (hi - lo) * Random::Value(); }

// A crowded screen in two layers: buttons and images of every size, some turned or scaled, some
// hidden from taps by a group, a nested canvas drawn as its own layer, full-screen covers.
void BuildCrowd(UiTestScene& s, int count) {
  GameObject* back = s.AddCanvas("Back", 0);
  GameObject* front = s.AddCanvas("Front", 5);
  Widgets::FullScreenImage(*back, "Floor", Color::White());
  // Groups above a canvas count too: the front canvas hangs under a faded holder.
  GameObject* holder = s.engine.CreateObject("Holder");
  holder->AddComponent<CanvasGroup>()->alpha = 0.8f;
  front->SetParent(holder, false);
  front->AddComponent<CanvasGroup>()->alpha = 0.9f;
  back->AddComponent<CanvasGroup>()->alpha = 0.95f;
  for (int i = 0; i < count; ++i) {
    GameObject& parent = i % 3 == 0 ? *front : *back;
    const Vector2 centre{Between(-1100, 1100), Between(-650, 650)};
    const Vector2 size{Between(4, i % 17 == 0 ? 2200 : 400), Between(4, i % 19 == 0 ? 1300 : 300)};
    GameObject* g = nullptr;
    if (i % 2 == 0) {
      g = &s.AddButton(parent, "B" + std::to_string(i), centre, size)->gameObject();
    } else {
      g = &Widgets::AddImage(parent, "I" + std::to_string(i), Color::White(), centre, size, i % 5 != 0)->gameObject();
    }
    if (i % 7 == 0) g->localRotation = platform::Quaternion::Euler(Vector3{0, 0, Between(0, 90)});
    if (i % 11 == 0) g->localScale = Vector3{Between(0.2f, 2.0f), Between(0.2f, 2.0f), 1};
    if (i % 13 == 0) g->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    if (i % 6 == 2) {
      CanvasGroup* group = g->AddComponent<CanvasGroup>();
      group->alpha = Between(0.1f, 1);
      group->interactable = i % 4 == 0;
      group->ignoreParentGroups = i % 5 == 0;
      if (i % 9 == 2) group->SetEnabled(false);
      // A group inside it, on the button's label.
      if (i % 12 == 2 && g->ChildCount() > 0) g->Child(0)->AddComponent<CanvasGroup>()->alpha = 0.5f;
    }
    if (i % 23 == 0) {
      Canvas* own = g->AddComponent<Canvas>();
      own->overrideSorting = true;
      own->sortingOrder = 3;
      s.AddButton(*g, "Inner" + std::to_string(i), {}, {60, 60});
    }
    if (i % 29 == 0) g->SetActive(false);
  }
}

// A crowd of each size in turn (seeded by its size), all looked at by one scan.
template <class Check>
void ScanEachCrowd(std::initializer_list<int> counts, uint64_t seed, Check&& check) {
  ScreenScan scan;
  for (int count : counts) {
    SCOPED_TRACE("objects: " + std::to_string(count));
    Random::Seed(static_cast<uint64_t>(count) + seed);
    UiTestScene s;
    BuildCrowd(s, count);
    const auto layers = Canvas::DrawOrder(s.engine);
    scan.Rescan(layers);
    check(count, layers, scan);
  }
}

TEST(ScreenScan, FindsTheSameTopmostTargetAsTheInputAtEveryPoint) {
  ScanEachCrowd({0, 3, 40, 400, 7}, 7, [](int count, const std::vector<Canvas::Layer>& layers, const ScreenScan& scan) {
    int differ = 0, hits = 0;
    auto check = [&](Vector2 p) {
      auto* expected = Input::TopmostTarget(layers, p);
      hits += expected != nullptr;
      if (scan.TopmostAt(p) != expected && ++differ <= 5) ADD_FAILURE() << "at " << p.x << "," << p.y;
    };
    for (float x = -40; x <= 1960; x += 13.7f)
      for (float y = -40; y <= 1120; y += 11.3f) check({x, y});
    for (float x : {0.0f, 960.0f, 1920.0f})
      for (float y : {0.0f, 540.0f, 1080.0f}) check({x, y});
    EXPECT_EQ(differ, 0);
    if (count > 0) {
      EXPECT_GT(hits, 0);
    }
  });
}

template <class T>
std::vector<T*> AsVector(std::span<T* const> s) {
  return {s.begin(), s.end()};
}

TEST(ScreenScan, KnowsEveryDrawnObjectsFrameControlGroupsAndParts) {
  ScanEachCrowd({120, 30}, 3, [](int, const std::vector<Canvas::Layer>& layers, const ScreenScan& scan) {
    for (size_t l = 0; l < layers.size(); ++l)
      for (size_t i = 0; i < layers[l].objects.size(); ++i) {
        const GameObject& g = *layers[l].objects[i];
        const platform::UiFrame f = RectTransform::FrameOf(g);
        const platform::UiFrame& known = scan.FrameOf(l, i);
        EXPECT_EQ(known.local.width, f.local.width) << g.name;
        EXPECT_EQ(known.toScreen.tx, f.toScreen.tx) << g.name;
        EXPECT_EQ(known.toScreen.a, f.toScreen.a) << g.name;
        EXPECT_EQ(scan.ControlOf(l, i), Input::ControlOf(g)) << g.name;
        const CanvasGroup::State groups = CanvasGroup::StateOf(g);
        EXPECT_EQ(scan.GroupsOf(l, i).alpha, groups.alpha) << g.name;
        EXPECT_EQ(scan.GroupsOf(l, i).interactable, groups.interactable) << g.name;
        EXPECT_EQ(scan.GroupsOf(l, i).blocksRaycasts, groups.blocksRaycasts) << g.name;
        EXPECT_EQ(AsVector(scan.ControlsOn(l, i)), g.GetComponents<platform::Selectable>()) << g.name;
        EXPECT_EQ(AsVector(scan.TextsOn(l, i)), g.GetComponents<platform::Text>()) << g.name;
        EXPECT_EQ(AsVector(scan.ImagesOn(l, i)), g.GetComponents<platform::Image>()) << g.name;
        // The subtree is the run that follows the object, all its descendants.
        for (size_t k = i + 1; k < scan.SubtreeEnd(l, i); ++k) EXPECT_TRUE(layers[l].objects[k]->IsChildOf(&g));
      }
  });
}

}  // namespace
