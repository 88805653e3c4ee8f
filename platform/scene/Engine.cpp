#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace {
constexpr int kMaxPhysicsStepsPerFrame = 8;
// Callbacks of destroyed objects may make new ones, which a teardown destroys in turn; a chain
// longer than this is a loop.
constexpr int kMaxTeardownPasses = 16;

// A step or a wait as the clock takes it: not finite or negative counts as 0.
template <class T>
T ClockSpan(T seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  Debug::LogWarning(std::string("Engine: ") + what + " of " + std::to_string(seconds) + " s counts as 0");
  return 0;
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (current_) Debug::LogError("Engine: a second engine was created while one is running");
  current_ = this;
  if (!config_.dataDir.empty()) {
    // The error_code form keeps a file system error from throwing out of the constructor.
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    if (config_.logToFile) Log::SetFile(config_.dataDir / "torvaline.log");
  }
  tweens_ = std::make_unique<TweenManager>();
  settings_ = std::make_unique<Settings>(config_.dataDir.empty() ? std::filesystem::path{}
                                                                 : config_.dataDir / "settings.db");
  wallClock_ = std::make_unique<WallClock>();
}

Engine::~Engine() {
  // Every object still alive is destroyed with its callbacks while the systems are still here,
  // those made by the callbacks too.
  DestroyRoots(false, "shutdown");
  Reap();
  tweens_->KillAll();
  systems_.clear();
  if (config_.logToFile) Log::SetFile({});
  if (current_ == this) current_ = nullptr;
  // Shared assets hold a game's mutable state (inventories): the next engine loads its own.
  Assets::Clear();
}

Engine& Engine::Get() { return *current_; }

void Engine::SetWallClock(std::unique_ptr<WallClock> clock) {
  wallClock_ = std::move(clock);
  frameWallRead_ = false;
}

WallTime Engine::wallNow() const {
  if (!inFrame_) return wallClock_->Now();
  if (!frameWallRead_) {
    frameWall_ = wallClock_->Now();
    frameWallRead_ = true;
  }
  return frameWall_;
}
Engine* Engine::TryGet() { return current_; }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  if (parent && !parent->IsAlive()) {
    Debug::LogError("CreateObject: parent of '" + name + "' is destroyed; creating it as a root");
    parent = nullptr;
  }
  TreeChanged();
  std::unique_ptr<GameObject> g(new GameObject(*this, std::move(name)));
  GameObject* raw = g.get();
  raw->parent_ = parent;
  if (parent) {
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(g));
  } else {
    roots_.push_back(std::move(g));
  }
  return raw;
}

GameObject* Engine::Instantiate(const TemplateRef& t, GameObject* parent) {
  return t ? Instantiate(*t, parent, t->startsActive) : nullptr;
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent, bool active) {
  Batch batch(*this);
  GameObject* root = CreateObject(t.name, parent);
  // Switched off before build runs, so the components build adds are not woken when the batch
  // closes, unless build switches the object on.
  if (!active) root->SetActive(false);
  if (t.build) t.build(*root);
  return root;
}

namespace {
template <class List>
std::unique_ptr<GameObject> TakeOut(List& list, GameObject* g) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == g) {
      std::unique_ptr<GameObject> out = std::move(*it);
      list.erase(it);
      return out;
    }
  return nullptr;
}
}  // namespace

std::unique_ptr<GameObject> Engine::Detach(GameObject* g) {
  return g->parent_ ? TakeOut(g->parent_->children_, g) : TakeOut(roots_, g);
}

// Marks the whole subtree dead before any callback runs and lists it in out, parents before
// children, for RunDestroyCallbacks.
void Engine::KillTree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  g->MarkDead();
  for (auto& c : g->components_) {
    UnregisterCallbacks(c.get());
    c->MarkDead();
  }
  for (auto& ch : g->children_) KillTree(ch.get(), out);
}

void Engine::RunDestroyCallbacks(GameObject* g) {
  CallbackScope scope(*this);
  // Indexing with a fresh size each round tolerates a callback that adds to the list; an iterator
  // could be left dangling.
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    if (c->enabledCalled_) {
      // Cleared before the call, so nothing the callback sets off can run OnDisable a second time.
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    // A component that never woke gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
  }
}

void Engine::Destroy(GameObject* g) {
  if (!g || !g->IsAlive()) return;
  TreeChanged();
  std::vector<GameObject*> tree;
  KillTree(g, tree);
  std::unique_ptr<GameObject> owned = Detach(g);
  GameObject* oldParent = g->parent_;
  g->parent_ = nullptr;
  (void)oldParent;
  if (owned) deadObjects_.push_back(std::move(owned));
  for (GameObject* o : tree) RunDestroyCallbacks(o);
}

void Engine::Destroy(Component* c) {
  if (!c || !c->IsAlive()) return;
  TreeChanged();
  CallbackScope scope(*this);
  GameObject* g = c->owner_;
  UnregisterCallbacks(c);
  c->MarkDead();
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  auto& list = g->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      deadComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || !obj->IsAlive()) return;
  GameObject* root = obj->Root();
  if (root != obj) Debug::LogWarning("DontDestroyOnLoad: '" + obj->name + "' is not a root; keeping its root");
  // DestroyRoots reads this flag on roots only; set on a child it would keep nothing.
  root->dontDestroyOnLoad_ = true;
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    if (r->IsAlive()) out.push_back(r.get());
  return out;
}

GameObject* Engine::FindObject(std::string_view name, bool includeInactive) const {
  CountLookup("FindObject");
  struct Finder {
    std::string_view name;
    bool includeInactive;
    GameObject* operator()(GameObject* g) const {
      if (!g->IsAlive() || (!includeInactive && !g->ActiveInHierarchy())) return nullptr;
      if (g->name == name) return g;
      for (size_t i = 0; i < g->ChildCount(); ++i)
        if (GameObject* f = (*this)(g->Child(i))) return f;
      return nullptr;
    }
  };
  Finder f{name, includeInactive};
  for (auto& r : roots_)
    if (GameObject* g = f(r.get())) return g;
  return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void Engine::RegisterCallbacks(Component* c) {
  // The slot is the component's index in the list, which lets UnregisterCallbacks find the entry
  // without a search. Below 0 means not listed, so registering twice adds one entry.
  if (c->hasUpdate_ && c->updateSlot_ < 0) {
    c->updateSlot_ = static_cast<int>(updaters_.size());
    updaters_.push_back(c);
  }
  if (c->hasFixedUpdate_ && c->fixedSlot_ < 0) {
    c->fixedSlot_ = static_cast<int>(fixedUpdaters_.size());
    fixedUpdaters_.push_back(c);
  }
}

void Engine::UnregisterCallbacks(Component* c) {
  if (c->updateSlot_ >= 0) {
    // Nulled rather than erased, because Step may be walking the list by index; Reap closes the
    // gaps later.
    updaters_[c->updateSlot_] = nullptr;
    c->updateSlot_ = -1;
    updatersDirty_ = true;
  }
  if (c->fixedSlot_ >= 0) {
    fixedUpdaters_[c->fixedSlot_] = nullptr;
    c->fixedSlot_ = -1;
    updatersDirty_ = true;
  }
}

void Engine::WakeComponent(Component* c) {
  c->awakeQueued_ = false;
  if (c->awoken_ || !c->IsAlive()) return;
  CallbackScope scope(*this);
  // Set before the call, so an activation nested inside Awake cannot wake the component again.
  c->awoken_ = true;
  c->Awake();
  // Awake may have destroyed or disabled the component or switched its object off; OnEnable must
  // not follow then.
  if (!c->IsAlive() || !c->enabled_ || !c->owner_->activeInHierarchy_) return;
  EnableAndQueueStart(c);
}

void Engine::EnableAndQueueStart(Component* c) {
  if (!c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  // OnEnable may have destroyed the component. The two flags keep Start to one run and one place
  // in the queue, however often the component is switched off and on.
  if (c->IsAlive() && !c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStarts_.push_back(Handle<Component>(c));
  }
}

void Engine::CloseBatch() {
  // Only the outermost batch wakes: a template placed during a scene build takes the depth from 1
  // to 2 and back to 1, so its components wait for the scene.
  if (--batchDepth_ > 0) return;
  // Wake in creation order; waking may queue more (a template placed from Awake).
  for (size_t i = 0; i < pendingAwakes_.size(); ++i) {
    // A batch closed from inside an Awake runs this same loop over the same list and empties it.
    // It passes over entries already woken, whose awakeQueued_ is false, and the outer loop then
    // stops at the emptied list.
    Component* c = pendingAwakes_[i].get();
    if (c && c->awakeQueued_ && c->owner_->ActiveInHierarchy()) WakeComponent(c);
    else if (c) c->awakeQueued_ = false;
  }
  pendingAwakes_.clear();
}

void Engine::UpdateHierarchyActive(GameObject* g, bool parentActive) {
  bool now = parentActive && g->activeSelf_;
  if (now == g->activeInHierarchy_) return;
  TreeChanged();
  CallbackScope scope(*this);
  g->activeInHierarchy_ = now;
  if (now)
    ActivateTree(g);
  else
    DeactivateTree(g);
}

std::vector<Handle<Component>> Engine::ComponentsNow(const GameObject* g) {
  // A callback may destroy a component, which leaves the list at once: walk handles instead.
  std::vector<Handle<Component>> out;
  out.reserve(g->components_.size());
  for (auto& c : g->components_) out.emplace_back(c.get());
  return out;
}

void Engine::ActivateTree(GameObject* g) {
  // The object's own components first, then its children, each with the state it has now.
  for (const Handle<Component>& h : ComponentsNow(g)) {
    // If a callback switched the object off, a nested DeactivateTree has already run; going on
    // would enable components on an inactive object.
    if (!g->IsAlive() || !g->activeInHierarchy_) return;
    Component* c = h.get();
    if (!c) continue;
    if (!c->awoken_) {
      if (batchDepth_ > 0) {
        if (!c->awakeQueued_) {
          c->awakeQueued_ = true;
          pendingAwakes_.push_back(Handle<Component>(c));
        }
      } else {
        WakeComponent(c);
      }
      // WakeComponent sees to OnEnable and the Start queue itself, now or when the batch closes.
      continue;
    }
    if (c->enabled_ && !c->enabledCalled_) EnableAndQueueStart(c);
  }
  std::vector<GameObject*> kids;
  kids.reserve(g->children_.size());
  for (auto& ch : g->children_) kids.push_back(ch.get());
  // The copied pointers hold because destroyed children are freed only in Reap; the parent test
  // drops those a callback has moved elsewhere.
  for (GameObject* ch : kids)
    if (ch->IsAlive() && g->IsAlive() && ch->parent_ == g) UpdateHierarchyActive(ch, g->activeInHierarchy_);
}

void Engine::DeactivateTree(GameObject* g) {
  for (const Handle<Component>& h : ComponentsNow(g)) {
    Component* c = h.get();
    // Skips components without a standing OnEnable, so OnDisable stays paired with it.
    if (c && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  std::vector<GameObject*> kids;
  kids.reserve(g->children_.size());
  for (auto& ch : g->children_) kids.push_back(ch.get());
  for (GameObject* ch : kids)
    if (ch->IsAlive() && ch->parent_ == g) UpdateHierarchyActive(ch, g->activeInHierarchy_);
}

void Engine::RunPendingStarts() {
  // After the swap, a component enabled by a Start callback queues in pendingStarts_ and starts in
  // the next frame.
  startsNow_.swap(pendingStarts_);
  for (auto& h : startsNow_) {
    Component* c = h.get();
    if (!c) continue;
    c->startQueued_ = false;
    // A component that is off now loses its place; EnableAndQueueStart queues it again when it
    // next runs for it.
    if (c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    c->started_ = true;
    c->Start();
  }
  startsNow_.clear();
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder build) { scenes_[name] = std::move(build); }

bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("LoadScene: no scene named '" + name + "'");
    return;
  }
  // Only one name is kept, so of several requests in a frame the last one loads.
  pendingScene_ = name;
}

void Engine::LoadSceneNow(const std::string& name) {
  // Inside a frame, a build or a callback the objects being run or built must outlive the call.
  if (InCallback() || batchDepth_ > 0) {
    LoadScene(name);
    return;
  }
  if (!HasScene(name)) {
    Debug::LogError("LoadScene: no scene named '" + name + "'");
    return;
  }
  pendingScene_ = name;
  DoSceneLoad();
}

void Engine::DoSceneLoad() {
  // Taken out before any callback runs, so a LoadScene called during this load stays pending for a
  // later frame instead of being wiped.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  DestroyRoots(true, "scene load");
  Reap();
  settings_->Checkpoint();  // between scenes, where its disk syncs cost no frame
  activeScene_ = name;
  Debug::Log("Scene loaded: " + name);
  {
    // The block closes the batch before the systems are told, so the Awake and OnEnable calls it
    // held back have run by then; Start waits for the next frame.
    Batch batch(*this);
    scenes_[name](*this);
  }
  for (auto& [type, sys] : systems_) sys->OnSceneLoaded(name);
}

void Engine::DestroyRoots(bool keepKept, const char* when) {
  for (int pass = 0;; ++pass) {
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
      if (r->IsAlive() && !(keepKept && r->dontDestroyOnLoad_)) doomed.push_back(r.get());
    if (doomed.empty()) return;
    if (pass == kMaxTeardownPasses) {
      Debug::LogError(std::string("Engine: destroy callbacks kept making objects during the ") + when +
                      "; the last ones are freed without callbacks");
      for (GameObject* g : doomed) {
        std::vector<GameObject*> tree;
        KillTree(g, tree);
        if (auto owned = Detach(g)) deadObjects_.push_back(std::move(owned));
      }
      return;
    }
    // An object already destroyed by an earlier one's callback is still in memory, and Destroy
    // returns at once for it.
    for (GameObject* g : doomed) Destroy(g);
  }
}

// ---------------------------------------------------------------- routines

void Engine::After(Object* owner, double seconds, std::function<void()> fn) {
  seconds = ClockSpan(seconds, "a wait");
  // The owned flag tells a routine made without an owner, which runs regardless, from one whose
  // owner has died.
  routines_.push_back(
      {Handle<Object>(owner), owner != nullptr, RoutineKind::AfterSeconds, time_.time + seconds, 0, std::move(fn)});
}

void Engine::NextFrame(Object* owner, std::function<void()> fn) {
  // Asked for in frame 7, it runs in frame 8, the first with a frameCount above the stored one.
  routines_.push_back({Handle<Object>(owner), owner != nullptr, RoutineKind::NextFrame, 0, time_.frameCount, std::move(fn)});
}

void Engine::EndOfFrame(Object* owner, std::function<void()> fn) {
  routines_.push_back({Handle<Object>(owner), owner != nullptr, RoutineKind::EndOfFrame, 0, time_.frameCount, std::move(fn)});
}

void Engine::RunRoutines(RoutinePhase phase) {
  if (routines_.empty()) return;
  auto due = [&](const Routine& r) {
    switch (r.kind) {
      // The slack of 1e-9 s lets a wait end on time when the summed steps fall a rounding error
      // short of due.
      case RoutineKind::AfterSeconds: return phase == RoutinePhase::AfterUpdates && time_.time + 1e-9 >= r.due;
      case RoutineKind::NextFrame: return phase == RoutinePhase::AfterUpdates && time_.frameCount > r.frame;
      case RoutineKind::EndOfFrame: return phase == RoutinePhase::EndOfFrame;
    }
    return false;
  };
  // Due routines are moved out and the others closed up in order before anything is called. A
  // routine added by a callback lands in routines_ and waits for a later pass, even with a wait of
  // 0.
  routinesNow_.clear();
  size_t keep = 0;
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (due(routines_[i]))
      routinesNow_.push_back(std::move(routines_[i]));
    else
      routines_[keep++] = std::move(routines_[i]);
  }
  routines_.resize(keep);
  CallbackScope scope(*this);
  // The owner is tested just before each call, so a routine can still cancel a later one by
  // destroying its owner.
  for (auto& r : routinesNow_)
    if (!r.owned || r.owner) r.fn();
  routinesNow_.clear();
}

// ---------------------------------------------------------------- frame loop

void Engine::Step(float dt) {
  if (inFrame_) {
    // A frame inside a frame would update one component twice and a destroyed one once.
    Debug::LogError("Engine: Step asked for inside a frame; refused");
    return;
  }
  dt = ClockSpan(dt, "a frame step");
  inFrame_ = true;
  ++time_.frameCount;
  time_.deltaTime = dt;
  time_.time += dt;
  frameWallRead_ = false;

  fixedAccumulator_ += dt;
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    const size_t n = fixedUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = fixedUpdaters_[i];
      if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) c->FixedUpdate();
    }
  }
  if (steps == kMaxPhysicsStepsPerFrame) fixedAccumulator_ = 0;

  for (auto& [type, sys] : systems_) sys->BeforeUpdate();
  RunPendingStarts();
  const size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) c->Update();
  }
  RunRoutines(RoutinePhase::AfterUpdates);
  tweens_->Update(dt);
  for (auto& [type, sys] : systems_) sys->AfterUpdate();
  EndFrame();
  inFrame_ = false;
}

void Engine::EndFrame() {
  RunRoutines(RoutinePhase::EndOfFrame);
  Reap();
  // Still inside the frame by inFrame_, so a LoadSceneNow from the new scene's callbacks waits as
  // well.
  if (!pendingScene_.empty()) DoSceneLoad();
  // Frees what was destroyed while the new scene was built and woken.
  Reap();
}

void Engine::Reap() {
  // Freed objects may hold the last owners of other objects; clear until nothing is left.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    // Moved to locals, so a destructor that adds to the dead lists does not touch a vector being
    // cleared; the loop picks the addition up.
    auto objs = std::move(deadObjects_);
    auto comps = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
    // Components go first, as the objects freed next may include their owners.
    comps.clear();
    objs.clear();
  }
  if (updatersDirty_) {
    // Slides live entries down in order and renumbers them: A, null, B becomes A, B, and B's slot
    // goes from 2 to 1. This must not happen while Step is walking the lists.
    auto compact = [](std::vector<Component*>& list, int Component::*slot) {
      size_t k = 0;
      for (Component* c : list)
        if (c) {
          c->*slot = static_cast<int>(k);
          list[k++] = c;
        }
      list.resize(k);
    };
    compact(updaters_, &Component::updateSlot_);
    compact(fixedUpdaters_, &Component::fixedSlot_);
    updatersDirty_ = false;
  }
}

void Engine::Advance(double seconds, float frameDt) {
  if (inFrame_) {
    Debug::LogError("Engine: Advance asked for inside a frame; refused");
    return;
  }
  seconds = ClockSpan(seconds, "an advance");
  // Written as a negation so that NaN is caught too; a step of 0 would keep the loop below from
  // ending.
  if (!(frameDt > 0) || !std::isfinite(frameDt)) {
    Debug::LogWarning("Engine: a frame of " + std::to_string(frameDt) + " s cannot advance the clock; using 1/60 s");
    frameDt = 1.0f / 60.0f;
  }
  // Stopping 1e-9 s early avoids an extra sliver of a frame after rounding. The last frame is
  // shortened to fit: 1 s in frames of 0.3 s gives three full ones and one of about 0.1 s.
  double end = time_.time + seconds - 1e-9;
  while (time_.time < end && !quitRequested_) {
    double left = end - time_.time + 1e-9;
    Step(static_cast<float>(std::min<double>(frameDt, left)));
  }
}

void Engine::RunFrames(int count, float frameDt) {
  if (inFrame_) {
    Debug::LogError("Engine: RunFrames asked for inside a frame; refused");
    return;
  }
  for (int i = 0; i < count; ++i) Step(frameDt);
}

void Engine::Quit() {
  quitRequested_ = true;
  CallbackScope scope(*this);
  // A quit callback may create or destroy objects: collect first, then call the live ones.
  std::vector<Handle<Component>> all;
  for (GameObject* g : Roots())
    for (Component* c : g->GetComponentsInChildren<Component>(true)) all.emplace_back(c);
  // Inactive objects were collected too, but components that never woke are passed over.
  for (auto& h : all)
    if (Component* c = h.get(); c && c->awoken_) c->OnApplicationQuit();
  // Comes after the callbacks, so settings they write are in place before the checkpoint.
  settings_->Checkpoint();
}

}  // namespace platform
