// The lifetime rules of docs/platform.md, one group per rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/core/Event.h"

using platform::Component;
using platform::Destroy;
using platform::Engine;
using platform::Event;
using platform::GameObject;
using platform::Handle;
using platform::MakeTemplate;
using platform::Quaternion;
using platform::Vector3;

namespace {

// Records every callback, as "name:Callback", into a shared journal.
struct Journal {
  // Entries stand in call order, so a test can compare the whole list to prove both what ran and
  // when.
  std::vector<std::string> lines;
  int Count(const std::string& s) const { return static_cast<int>(std::count(lines.begin(), lines.end(), s)); }
  // Gives the first match, or -1 when the line was never written.
  int IndexOf(const std::string& s) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
};

// Lifetime callbacks go to the journal, while the per-frame ones are only counted, so exact
// journal comparisons do not depend on how many frames ran.
class Counter : public Component {
 public:
  explicit Counter(Journal& j) : j_(j) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedSteps; }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationQuit() override { Log("Quit"); }
  int updates = 0;
  int fixedSteps = 0;

 private:
  void Log(const char* what) { j_.lines.push_back(gameObject().name + ":" + what); }
  // Held by reference, so the journal must outlive the component, including the callbacks of its
  // destruction.
  Journal& j_;
};

// Looks for another object by name when it wakes: it must exist even if built later.
class Finder : public Component {
 public:
  explicit Finder(std::string target) : target_(std::move(target)) {}
  // The lookup runs once, on waking, so the result shows which objects existed at that moment.
  void Awake() override { found = Handle<GameObject>(engine().FindObject(target_)); }
  Handle<GameObject> found;

 private:
  std::string target_;
};

struct EngineFixture : ::testing::Test {
  Journal j;  // outlives the engine, whose shutdown still writes destroy callbacks
  Engine engine;
};

}  // namespace

TEST_F(EngineFixture, SceneWakesEveryObjectBeforeAnyStartAndStartsBeforeFirstUpdate) {
  engine.RegisterScene("A", [&](Engine& e) {
    e.CreateObject("first")->AddComponent<Finder>("second");
    e.CreateObject("one")->AddComponent<Counter>(j);
    e.CreateObject("two")->AddComponent<Counter>(j);
    e.CreateObject("second");
  });
  engine.LoadSceneNow("A");
  auto* finder = engine.FindObject("first")->GetComponent<Finder>();
  EXPECT_TRUE(finder->found) << "an Awake must see objects built later in the same scene";
  // Each object's Awake is followed by its own OnEnable before the next object wakes, and no Start
  // has run when the load returns.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"one:Awake", "one:OnEnable", "two:Awake", "two:OnEnable"}));
  auto* one = engine.FindObject("one")->GetComponent<Counter>();
  EXPECT_EQ(one->updates, 0);
  engine.Step(1.0f / 60);
  // Indices 0 to 3 hold the wake callbacks, so both Starts come next, in creation order. The first
  // Update runs in the same frame as Start.
  EXPECT_EQ(j.IndexOf("one:Start"), 4);
  EXPECT_EQ(j.IndexOf("two:Start"), 5);
  EXPECT_EQ(one->updates, 1);
}

TEST_F(EngineFixture, InactiveObjectWakesAndStartsWhenFirstSwitchedOn) {
  GameObject* g = engine.CreateObject("sleeper");
  // The object must be off before the component is added, or the component would wake immediately.
  g->SetActive(false);
  auto* c = g->AddComponent<Counter>(j);
  engine.RunFrames(3);
  EXPECT_TRUE(j.lines.empty());
  g->SetActive(true);
  // Awake and OnEnable run inside SetActive itself, while Start waits for the next frame.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"sleeper:Awake", "sleeper:OnEnable"}));
  engine.Step(1.0f / 60);
  EXPECT_EQ(j.Count("sleeper:Start"), 1);
  EXPECT_EQ(c->updates, 1);
  g->SetActive(false);
  g->SetActive(true);
  engine.Step(1.0f / 60);
  // A second switch-on repeats OnEnable only; Awake and Start run once in a component's life.
  EXPECT_EQ(j.Count("sleeper:Awake"), 1);
  EXPECT_EQ(j.Count("sleeper:Start"), 1);
  EXPECT_EQ(j.Count("sleeper:OnDisable"), 1);
  EXPECT_EQ(j.Count("sleeper:OnEnable"), 2);
}

// A component that removes itself from its own callback must not hide its siblings from the
// switch: each of them still hears it.
TEST_F(EngineFixture, SwitchReachesEveryComponentWhenOneRemovesItself) {
  // Removes itself in Awake when flagged, otherwise in OnDisable, so one type covers both
  // directions of the switch.
  struct Quitter : Component {
    bool onAwake = false;
    void Awake() override {
      if (onAwake) Destroy(this);
    }
    void OnDisable() override { Destroy(this); }
  };
  GameObject* g = engine.CreateObject("g");
  g->SetActive(false);
  // Setting the flag after AddComponent works only because the object is off and Awake has not run
  // yet.
  g->AddComponent<Quitter>()->onAwake = true;
  g->AddComponent<Counter>(j);
  g->AddComponent<Quitter>();
  g->AddComponent<Counter>(j);
  g->SetActive(true);
  // Both counters are heard, although the component before the first one removed itself in the
  // middle of the walk.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"g:Awake", "g:OnEnable", "g:Awake", "g:OnEnable"}));
  g->SetActive(false);
  EXPECT_EQ(j.Count("g:OnDisable"), 2);
  engine.Step(1.0f / 60);
  EXPECT_EQ(g->GetComponents<Component>().size(), 2u) << "only the two counters stay";
}

TEST_F(EngineFixture, ParentSwitchOffReachesActiveChildrenOnly) {
  GameObject* parent = engine.CreateObject("parent");
  GameObject* child = parent->CreateChild("child");
  GameObject* off = parent->CreateChild("off");
  off->SetActive(false);
  child->AddComponent<Counter>(j);
  off->AddComponent<Counter>(j);
  // Drops the child's wake callbacks, so that the journal holds only what the parent's switch
  // causes.
  j.lines.clear();
  parent->SetActive(false);
  // The other child was already inactive, so nothing changes for it and it gets no OnDisable.
  EXPECT_EQ(j.lines, std::vector<std::string>{"child:OnDisable"});
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child's own switch stays on; only its state in the hierarchy follows the parent.
  EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(EngineFixture, DestroyMarksTheWholeTreeDeadAtOnceAndFreesAtFrameEnd) {
  GameObject* root = engine.CreateObject("root");
  GameObject* kid = root->CreateChild("kid");
  auto* rc = root->AddComponent<Counter>(j);
  auto* kc = kid->AddComponent<Counter>(j);
  Handle<GameObject> hRoot(root), hKid(kid);
  Handle<Counter> hKc(kc);
  // One frame gives each counter exactly one Update, the value read back after the destruction.
  engine.Step(1.0f / 60);
  j.lines.clear();

  bool stillReadable = false;
  engine.NextFrame(nullptr, [&] {});
  Destroy(root);
  EXPECT_FALSE(hRoot);
  EXPECT_FALSE(hKid);
  EXPECT_FALSE(hKc);
  EXPECT_EQ(engine.FindObject("kid"), nullptr) << "name lookups skip dead objects";
  EXPECT_EQ(engine.Roots().size(), 0u);
  // The callbacks run inside Destroy, before it returns: the parent first, then the child, and
  // OnDisable before OnDestroy on each.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"root:OnDisable", "root:OnDestroy", "kid:OnDisable", "kid:OnDestroy"}));
  stillReadable = rc->updates == 1 && kc->updates == 1;  // memory is still there until the frame ends
  EXPECT_TRUE(stillReadable);
  engine.Step(1.0f / 60);
  EXPECT_EQ(j.Count("kid:OnDestroy"), 1) << "destroy callbacks run once";
}

TEST_F(EngineFixture, DestroyingOwnObjectInsideAListenerIsSafe) {
  struct SelfDestruct : Component {
    Event<> clicked;
    int afterwards = 0;
    void Awake() override {
      clicked.AddListener(this, [this] {
        // This kills the listener's owner and the component that holds the event, while that event
        // is still calling this very lambda.
        Destroy(&gameObject());
        afterwards = 7;  // still running on a destroyed object: memory stays until frame end
      });
    }
  };
  GameObject* g = engine.CreateObject("button");
  auto* s = g->AddComponent<SelfDestruct>();
  engine.Step(1.0f / 60);
  // The click comes between two frames, so the memory must last until the end of the next Step.
  s->clicked.Invoke();
  EXPECT_EQ(s->afterwards, 7);
  EXPECT_FALSE(Handle<GameObject>(g)) ;
  engine.Step(1.0f / 60);  // reclaims without touching freed memory (the sanitizer build checks)
}

TEST_F(EngineFixture, DestroyFromOwnUpdateAndFromOnDestroyIsSafe) {
  struct Suicidal : Component {
    void Update() override { Destroy(&gameObject()); }
    void OnDestroy() override { Destroy(&gameObject()); }  // a second destroy is ignored
  };
  engine.CreateObject("s")->AddComponent<Suicidal>();
  // The first frame is enough to destroy the object; the later ones show that nothing still calls
  // into it.
  engine.RunFrames(3);
  EXPECT_EQ(engine.Roots().size(), 0u);
}

TEST_F(EngineFixture, HandlesAndListenersToDeadObjectsReadAsNone) {
  GameObject* owner = engine.CreateObject("owner");
  Event<int> ev;
  int calls = 0;
  ev.AddListener(owner, [&](int v) { calls += v; });
  // This listener has no owner and counts tenfold, so the sum tells who ran: 1 + 10 gives 11, then
  // only 10 more gives 21.
  ev.AddListener([&](int v) { calls += 10 * v; });
  ev.Invoke(1);
  EXPECT_EQ(calls, 11);
  Destroy(owner);
  ev.Invoke(1);
  EXPECT_EQ(calls, 21) << "the owned listener is dropped, the free one stays";
  // The dead owner's listener is removed from the event, not merely skipped.
  EXPECT_EQ(ev.ListenerCount(), 1u);

  // Made from a pointer to an object that is dead but not yet reclaimed, since no frame has run;
  // such a handle reads as none from the start.
  Handle<GameObject> h(owner);
  EXPECT_FALSE(h);
  // Reusing the freed slot must not revive an old handle.
  engine.Step(1.0f / 60);
  GameObject* fresh = engine.CreateObject("fresh");
  EXPECT_FALSE(h);
  EXPECT_TRUE(Handle<GameObject>(fresh));
}

TEST_F(EngineFixture, ListenersRunInOrderAndMayChangeTheEventWhileItRuns) {
  Event<> ev;
  std::vector<std::string> heard;
  ev.AddListener([&] {
    heard.push_back("a");
    ev.AddListener([&] { heard.push_back("late"); });
  });
  ev.AddListener([&] { heard.push_back("b"); });
  ev.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"})) << "one added while the event runs waits";
  heard.clear();
  // Also drops the listener that the first Invoke added, so the second half starts from an empty
  // event.
  ev.RemoveAllListeners();
  ev.AddListener([&] {
    heard.push_back("clear");
    // Unlike an addition, a removal takes effect at once: the listener after this one is not
    // called in the same run, and the second Invoke finds none.
    ev.RemoveAllListeners();
  });
  ev.AddListener([&] { heard.push_back("never"); });
  ev.Invoke();
  ev.Invoke();
  EXPECT_EQ(heard, std::vector<std::string>{"clear"});
}

// A listener that raises its own event again (a slider clamping its value) after another
// listener's owner died: the outer call still reaches every live listener exactly once.
TEST_F(EngineFixture, ListenerRaisingItsOwnEventSkipsNoOne) {
  Event<int> ev;
  GameObject* doomed = engine.CreateObject("doomed");
  std::vector<std::string> heard;
  ev.AddListener(doomed, [&](int) { heard.push_back("doomed"); });
  ev.AddListener([&](int depth) {
    heard.push_back("again" + std::to_string(depth));
    // Only the outer call, with depth 0, raises the event again, which ends the recursion after
    // one level.
    if (depth == 0) {
      Destroy(doomed);
      // If this inner call removed the dead first entry right away, the last listener would move
      // from index 2 to 1, and an outer loop counting by index would step past it.
      ev.Invoke(1);
    }
  });
  ev.AddListener([&](int depth) { heard.push_back("last" + std::to_string(depth)); });
  ev.Invoke(0);
  // The inner call, marked 1, runs to its end before the outer call goes on to its last listener,
  // marked 0.
  EXPECT_EQ(heard, (std::vector<std::string>{"doomed", "again0", "again1", "last1", "last0"}));
  EXPECT_EQ(ev.ListenerCount(), 2u);
}

TEST_F(EngineFixture, SceneLoadIsDeferredToFrameEndAndKeepsDontDestroyRoots) {
  engine.RegisterScene("Old", [&](Engine& e) {
    e.CreateObject("old")->AddComponent<Counter>(j);
    GameObject* rig = e.CreateObject("rig");
    rig->AddComponent<Counter>(j);
    // Marks the rig to survive the load, although it is built by the scene that goes away.
    e.DontDestroyOnLoad(rig);
  });
  engine.RegisterScene("New", [&](Engine& e) { e.CreateObject("new")->AddComponent<Counter>(j); });
  engine.LoadSceneNow("Old");
  engine.Step(1.0f / 60);

  // Asks for a load from inside its own Update and then looks at once for its own object, which
  // shows whether the request was deferred.
  struct Loader : Component {
    bool* stillHere = nullptr;
    void Update() override {
      engine().LoadScene("New");
      *stillHere = engine().FindObject("old") != nullptr;
    }
  };
  bool stillHere = false;
  auto* loader = engine.FindObject("old")->AddComponent<Loader>();
  // Must be set before the next Step, because Update writes through this pointer.
  loader->stillHere = &stillHere;
  Handle<Loader> hl(loader);
  // Removes the first scene's wake callbacks, leaving only those of the change of scene.
  j.lines.clear();
  engine.Step(1.0f / 60);  // Loader starts
  engine.Step(1.0f / 60);  // Loader asks for the load; it happens at this frame's end
  EXPECT_TRUE(stillHere) << "the old scene stays until the frame ends";
  // The loader belonged to the old scene and died with it, though it asked for the load itself.
  EXPECT_FALSE(hl);
  EXPECT_EQ(engine.ActiveScene(), "New");
  EXPECT_NE(engine.FindObject("rig"), nullptr);
  EXPECT_NE(engine.FindObject("new"), nullptr);
  EXPECT_LT(j.IndexOf("old:OnDestroy"), j.IndexOf("new:Awake")) << "the old scene goes before the new is built";
  EXPECT_EQ(j.Count("rig:OnDestroy"), 0);
}

TEST_F(EngineFixture, ALoadAskedDuringABuildWaitsForTheNextFrameEnd) {
  engine.RegisterScene("First", [&](Engine& e) {
    e.CreateObject("first")->AddComponent<Counter>(j);
    // Even the immediate form of loading is put off when called from inside a scene build; running
    // it here would tear down the scene that is half built.
    e.LoadSceneNow("Second");
  });
  engine.RegisterScene("Second", [&](Engine& e) { e.CreateObject("second"); });
  engine.LoadSceneNow("First");
  EXPECT_EQ(engine.ActiveScene(), "First");
  ASSERT_NE(engine.FindObject("first"), nullptr) << "the scene being built stays whole";
  // The waiting load is carried out at the end of this frame.
  engine.Step(1.0f / 60);
  EXPECT_EQ(engine.ActiveScene(), "Second");
  EXPECT_EQ(j.Count("first:OnDestroy"), 1);
}

TEST_F(EngineFixture, TemplateCopiesWakeTogetherAndKeepTheirLayout) {
  auto tmpl = MakeTemplate("Panel", [&](GameObject& root) {
    root.localPosition = {1, 2, 3};
    // Added before its target exists, so the lookup succeeds only if the copy wakes after its
    // whole tree is built.
    root.AddComponent<Finder>("Label");
    GameObject* label = root.CreateChild("Label");
    label->localPosition = {0, 5, 0};
  });
  GameObject* canvas = engine.CreateObject("Canvas");
  canvas->localPosition = {100, 0, 0};
  GameObject* copy = engine.Instantiate(tmpl, canvas);
  EXPECT_EQ(copy->Parent(), canvas);
  EXPECT_EQ(copy->localPosition, (Vector3{1, 2, 3}));
  // The copy keeps its local positions and adds its parents' offsets: 100 + 1 + 0, 0 + 2 + 5 and 0
  // + 3 + 0 give (101, 7, 3).
  EXPECT_EQ(copy->Find("Label")->Position(), (Vector3{101, 7, 3}));
  EXPECT_TRUE(copy->GetComponent<Finder>()->found);

  // The final false makes copies start switched off, so their components do not wake on
  // instantiation.
  auto hidden = MakeTemplate("Hidden", [&](GameObject& root) { root.AddComponent<Counter>(j); }, false);
  GameObject* h = engine.Instantiate(hidden, canvas);
  EXPECT_FALSE(h->ActiveSelf());
  EXPECT_EQ(j.Count("Hidden:Awake"), 0);
}

TEST_F(EngineFixture, FrameOrderIsPhysicsUpdateRoutinesThenEndOfFrame) {
  std::vector<std::string> order;
  struct Probe : Component {
    std::vector<std::string>* order;
    void FixedUpdate() override { order->push_back("fixed"); }
    void Update() override { order->push_back("update"); }
  };
  auto* p = engine.CreateObject("p")->AddComponent<Probe>();
  // The callbacks write through this pointer, so it must be set before the first frame.
  p->order = &order;
  engine.Step(0.02f);  // starts the probe: it is stepped from its first started frame
  order.clear();
  // Asked for first but expected last, which shows that the kind of wait decides its place. The
  // other two share a stage and keep the order in which they were asked.
  engine.EndOfFrame(p, [&] { order.push_back("endOfFrame"); });
  engine.NextFrame(p, [&] { order.push_back("nextFrame"); });
  engine.After(p, 0.0, [&] { order.push_back("after0"); });
  engine.Step(0.02f);
  // Waits asked for between frames belong to the coming frame, in the order they were asked.
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "update", "nextFrame", "after0", "endOfFrame"}));
  order.clear();
  struct Asker : Component {
    std::vector<std::string>* order;
    bool asked = false;
    void Update() override {
      // Asks once only, so the final count of 1 shows that the wait fired once and was not
      // repeated.
      if (asked) return;
      asked = true;
      engine().NextFrame(this, [o = order] { o->push_back("askedInFrame"); });
    }
  };
  auto* a = engine.CreateObject("a")->AddComponent<Asker>();
  a->order = &order;
  engine.Step(0.02f);  // starts and asks
  // A wait for the next frame, asked for during Update, must not run in the routine stage of that
  // same frame.
  EXPECT_TRUE(std::find(order.begin(), order.end(), "askedInFrame") == order.end());
  engine.Step(0.02f);
  EXPECT_EQ(std::count(order.begin(), order.end(), "askedInFrame"), 1);
}

TEST_F(EngineFixture, PhysicsStepsFollowTheFixedStepOnA60HzClock) {
  auto* c = engine.CreateObject("c")->AddComponent<Counter>(j);
  // A frame of zero length starts the counter and gives it one Update without moving the physics
  // clock.
  engine.Step(0);  // start
  engine.Advance(1.0);
  // One second at 0.02 per physics step makes 50 steps. The updates are 60 frames plus the
  // starting one.
  EXPECT_EQ(c->fixedSteps, 50);
  EXPECT_EQ(c->updates, 61);
}

TEST_F(EngineFixture, RoutinesWaitSecondsOnTheClockAndDieWithTheirOwner) {
  GameObject* g = engine.CreateObject("g");
  double firedAt = -1;
  bool orphanFired = false;
  engine.After(g, 1.0, [&] { firedAt = engine.time().time; });
  GameObject* doomed = engine.CreateObject("doomed");
  engine.After(doomed, 0.5, [&] { orphanFired = true; });
  engine.Advance(0.25);
  // The owner dies at 0.25, before its wait is due at 0.5, and the clock then runs on to 1.25,
  // well past both waits.
  Destroy(doomed);
  engine.Advance(1.0);
  // Waits are checked once a frame, so this one may fire up to a sixtieth of a second late but not
  // early; the small margins absorb rounding.
  EXPECT_NEAR(firedAt, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_GE(firedAt, 1.0 - 1e-9);
  EXPECT_FALSE(orphanFired);
}

TEST_F(EngineFixture, ReparentingKeepsOrDropsTheWorldPose) {
  GameObject* a = engine.CreateObject("a");
  a->localPosition = {10, 0, 0};
  a->localRotation = Quaternion::Euler(0, 90, 0);
  GameObject* b = engine.CreateObject("b");
  b->localPosition = {1, 2, 3};
  // Keeping the world pose means that the local position is recomputed against the moved and
  // turned parent.
  b->SetParent(a, true);
  Vector3 p = b->Position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  GameObject* c = engine.CreateObject("c");
  c->localPosition = {1, 0, 0};
  c->SetParent(a, false);
  EXPECT_EQ(c->localPosition, (Vector3{1, 0, 0}));
  Vector3 cw = c->Position();
  // The local position is kept instead, so the parent's quarter turn about y carries (1, 0, 0) to
  // (0, 0, -1), and its offset makes that (10, 0, -1).
  EXPECT_NEAR(cw.x, 10, 1e-4);
  EXPECT_NEAR(cw.z, -1, 1e-4);
  Vector3 back = a->InverseTransformPoint(cw);
  EXPECT_NEAR(back.x, 1, 1e-4);
  // A parent cannot move under its own child.
  a->SetParent(c);
  // The request would close a loop, since c is already a child of a, so it is ignored and a stays
  // a root.
  EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(EngineFixture, LookupsFindByPathDeepAndByTypeSkippingInactive) {
  GameObject* root = engine.CreateObject("Root");
  GameObject* mid = root->CreateChild("Mid");
  GameObject* leaf = mid->CreateChild("Leaf");
  leaf->AddComponent<Counter>(j);
  EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
  // Find matches direct children for each part of a path, so a grandchild needs its full path or
  // FindDeep.
  EXPECT_EQ(root->Find("Leaf"), nullptr);
  EXPECT_EQ(root->FindDeep("Leaf"), leaf);
  EXPECT_NE(root->GetComponentInChildren<Counter>(), nullptr);
  // The search upward begins at the object itself, not at its parent.
  EXPECT_EQ(leaf->GetComponentInParent<Counter>(), leaf->GetComponent<Counter>());
  mid->SetActive(false);
  // The leaf's own switch is still on, but its parent is off, and that is enough to hide it unless
  // inactive objects are asked for.
  EXPECT_EQ(root->GetComponentInChildren<Counter>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Counter>(true), nullptr);
  EXPECT_EQ(engine.FindObject("Leaf"), nullptr);
  EXPECT_EQ(engine.FindObject("Leaf", true), leaf);
  EXPECT_EQ(engine.FindComponent<Counter>(), nullptr);
  EXPECT_EQ(engine.FindComponent<Counter>(true), leaf->GetComponent<Counter>());
  EXPECT_EQ(engine.FindComponents<Counter>(true).size(), 1u);
  EXPECT_EQ(root->Find("Mid/Leaf"), leaf) << "paths see switched-off children";
  EXPECT_EQ(root->FindDeep("Leaf"), leaf);
  Destroy(leaf);
  // Asking for inactive objects does not bring back dead ones: both lookups skip the leaf before
  // its memory is reclaimed.
  EXPECT_EQ(root->FindDeep("Leaf"), nullptr);
  EXPECT_EQ(engine.FindComponent<Counter>(true), nullptr);
}

TEST_F(EngineFixture, ALookupInChildrenStopsAtItsFirstMatchDepthFirst) {
  GameObject* root = engine.CreateObject("Root");
  GameObject* first = root->CreateChild("First");
  GameObject* deep = first->CreateChild("Deep");
  Counter* inDeep = deep->AddComponent<Counter>(j);
  // A crowd of later siblings, which a walk that stops at its first match does not need to visit.
  for (int i = 0; i < 1000; ++i) root->CreateChild("Later")->AddComponent<Counter>(j);
  EXPECT_EQ(root->GetComponentInChildren<Counter>(), inDeep) << "a child's child comes before the next child";
  int visited = 0;
  // The visitor returns true for the first match and false for the second, which ends the walk;
  // the false result tells the caller that it was cut short.
  EXPECT_FALSE(root->VisitComponentsInChildren<Counter>(false, [&](Counter*) { return ++visited < 2; }));
  EXPECT_EQ(visited, 2) << "the walk ends where the visitor says so";
  visited = 0;
  // This visitor never asks to stop, so the walk covers the deep one and the 1000 siblings and
  // returns true.
  EXPECT_TRUE(root->VisitComponentsInChildren<Counter>(false, [&](Counter*) { return ++visited > 0; }));
  EXPECT_EQ(visited, 1001);
}

TEST_F(EngineFixture, QuitCallsEveryAwokenComponentOnce) {
  engine.CreateObject("a")->AddComponent<Counter>(j);
  GameObject* off = engine.CreateObject("off");
  // Switched off before its component is added, so that component never wakes and must not hear
  // the quit either.
  off->SetActive(false);
  off->AddComponent<Counter>(j);
  engine.Quit();
  EXPECT_EQ(j.Count("a:Quit"), 1);
  EXPECT_EQ(j.Count("off:Quit"), 0);
}

TEST(EngineShutdown, DestroysEveryRootWithCallbacksEvenWhenCallbacksDestroyOthers) {
  Journal j;
  {
    // The inner scope ends the engine while the journal is still alive, so callbacks run by the
    // shutdown can still be recorded.
    Engine engine;
    struct Chain : Component {
      Handle<GameObject> next;
      void OnDestroy() override {
        // The handle is empty if the shutdown reached the other object first, so the chain works
        // in either order.
        if (GameObject* n = next.get()) Destroy(n);
      }
    };
    GameObject* a = engine.CreateObject("a");
    GameObject* b = engine.CreateObject("b");
    engine.CreateObject("c")->AddComponent<Counter>(j);
    a->AddComponent<Chain>()->next = b;
    b->AddComponent<Counter>(j);
    engine.Step(0);
  }
  // Exactly one call, although both the chain and the shutdown itself set out to destroy this
  // root.
  EXPECT_EQ(j.Count("b:OnDestroy"), 1);
  EXPECT_EQ(j.Count("c:OnDestroy"), 1);
}
