// The draw order is kept from one look to the next: whatever a screen changes between two looks
// (a canvas switched off or on, its sorting overridden or reordered, objects switched off, moved,
// destroyed or made) shows at the next look.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

using platform::Canvas;
using platform::Engine;
using platform::GameObject;

namespace {

// Two root canvases: A (order 0) holding P1 (with Q) and P2 (with the nested canvas N), and B
// (order 5) holding R.
struct Screen {
  Engine engine;
  GameObject* a = platform::Widgets::AddCanvas(engine, "A", 0);
  GameObject* b = platform::Widgets::AddCanvas(engine, "B", 5);
  GameObject* p1 = engine.CreateObject("P1", a);
  GameObject* q = engine.CreateObject("Q", p1);
  GameObject* p2 = engine.CreateObject("P2", a);
  GameObject* n = engine.CreateObject("N", p2);
  GameObject* r = engine.CreateObject("R", b);
  Canvas* nested = n->AddComponent<Canvas>();

  // "A: A P1 Q P2 N | B: B R"
  std::string Order() {
    std::string s;
    for (const Canvas::Layer& l : Canvas::DrawOrder(engine)) {
      s += (s.empty() ? "" : " | ") + l.canvas->gameObject().name + ":";
      for (const GameObject* o : l.objects) s += " " + o->name;
    }
    return s;
  }
};

TEST(DrawOrder, ShowsEveryChangeMadeBetweenTwoLooks) {
  struct Case {
    const char* change;
    std::function<void(Screen&)> make;
    const char* order;
  };
  const Case cases[] = {
      {"nothing", [](Screen&) {}, "A: A P1 Q P2 N | B: B R"},
      {"a canvas reordered", [](Screen& s) { s.b->GetComponent<Canvas>()->sortingOrder = -1; },
       "B: B R | A: A P1 Q P2 N"},
      {"a nested canvas sorted on its own",
       [](Screen& s) {
         s.nested->overrideSorting = true;
         s.nested->sortingOrder = 3;
       },
       "A: A P1 Q P2 | N: N | B: B R"},
      {"a nested canvas switched off", [](Screen& s) { s.nested->SetEnabled(false); }, "A: A P1 Q P2 | B: B R"},
      {"a root canvas switched off", [](Screen& s) { s.a->GetComponent<Canvas>()->SetEnabled(false); }, "B: B R"},
      {"an object switched off", [](Screen& s) { s.p1->SetActive(false); }, "A: A P2 N | B: B R"},
      {"an object destroyed", [](Screen& s) { s.engine.Destroy(s.p2); }, "A: A P1 Q | B: B R"},
      {"siblings reordered", [](Screen& s) { s.p1->SetSiblingIndex(1); }, "A: A P2 N P1 Q | B: B R"},
      {"an object moved to the other canvas", [](Screen& s) { s.q->SetParent(s.r, false); },
       "A: A P1 P2 N | B: B R Q"},
      {"an object made", [](Screen& s) { s.engine.CreateObject("S", s.r); }, "A: A P1 Q P2 N | B: B R S"},
      {"a canvas added", [](Screen& s) { s.p1->AddComponent<Canvas>()->overrideSorting = true; },
       "A: A P2 N | P1: P1 Q | B: B R"},
      {"a canvas removed", [](Screen& s) { s.engine.Destroy(s.b->GetComponent<Canvas>()); }, "A: A P1 Q P2 N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Screen s;
    ASSERT_EQ(s.Order(), "A: A P1 Q P2 N | B: B R");
    c.make(s);
    EXPECT_EQ(s.Order(), c.order);
    EXPECT_EQ(s.Order(), c.order);  // and the look after it
  }
}

}  // namespace
