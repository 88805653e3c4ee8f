#pragma once
// The engine: owns the scene's objects, runs the frame loop on a simulated or real clock,
// loads scenes by name, runs routines, and hosts the per-run systems (tweens, settings, ...).
// The rules every game component may rely on are written down in docs/platform.md.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/core/WallClock.h"

namespace platform {

class TweenManager;
class Settings;

// A per-run service that wants to hear about the frame (cameras, input, audio, ...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void BeforeUpdate() {}   // after physics, before the per-frame updates
  virtual void AfterUpdate() {}    // after routines and tweens
  virtual void OnSceneLoaded(const std::string& sceneName) {}
};

struct Time {
  double time = 0;             // seconds since the engine started, on its clock
  float deltaTime = 0;         // the present frame's step
  float fixedDeltaTime = 0.02f;
  long frameCount = 0;
};

using SceneBuilder = std::function<void(Engine&)>;

struct EngineConfig {
  std::filesystem::path dataDir;  // where the settings database and the log live; empty: memory only
  bool logToFile = false;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this run. Exactly one exists at a time.
  static Engine& Get();
  static Engine* TryGet();

  // Objects.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* obj);
  // Changes whenever an object or component is made or destroyed, an object moves in the tree
  // or is switched on or off: a lookup over the tree stays good while it stays the same.
  uint64_t TreeVersion() const { return treeVersion_; }
  void TreeChanged() { ++treeVersion_; }
  // Root objects of the live scene, in creation order (dead ones skipped).
  std::vector<GameObject*> Roots() const;
  // The first object with this name anywhere, depth first over the roots.
  GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;
  GameObject* Instantiate(const Template& t, GameObject* parent, bool active = true);
  // Places the template as it asks to start (active or not); none for an empty reference.
  GameObject* Instantiate(const TemplateRef& t, GameObject* parent);

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder build);
  bool HasScene(const std::string& name) const;
  // Loads at the end of the present frame (the next frame's end when none is running).
  void LoadScene(const std::string& name);
  // Loads at once when no callback is running (the start of a run, a test); asked from inside a
  // frame, a build or any callback the engine or the input is running, it waits like LoadScene.
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveScene() const { return activeScene_; }
  const std::string& PendingScene() const { return pendingScene_; }

  // Frame loop. A step that is not finite or is negative counts as 0 (logged). A step asked for
  // inside a frame (from an Update, a routine, a tween) is refused with a log line.
  void Step(float dt);
  // Runs frames of `frameDt` until `seconds` of clock time have passed (refused inside a frame).
  void Advance(double seconds, float frameDt = 1.0f / 60.0f);
  void RunFrames(int count, float frameDt = 1.0f / 60.0f);
  const Time& time() const { return time_; }
  Time& time() { return time_; }
  bool InFrame() const { return inFrame_; }
  void Quit();  // OnApplicationQuit on every live component
  bool QuitRequested() const { return quitRequested_; }

  // Routines: callbacks that wait across frames. With an owner they are dropped if it dies.
  // A wait that is not finite or is negative counts as 0 (logged).
  void After(Object* owner, double seconds, std::function<void()> fn);
  void NextFrame(Object* owner, std::function<void()> fn);
  void EndOfFrame(Object* owner, std::function<void()> fn);

  // Grouping: components created inside a batch are woken together when it closes, so that
  // every created callback of a scene or template runs before any of its start callbacks.
  class Batch {
   public:
    explicit Batch(Engine& e) : e_(e) { ++e_.batchDepth_; }
    ~Batch() { e_.CloseBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Engine& e_;
  };

  // Marks game code running on the stack: while one is open, LoadSceneNow waits like LoadScene,
  // so the caller is never freed under itself. The engine opens one around every callback it
  // runs; the input opens one around touches and typing.
  class CallbackScope {
   public:
    explicit CallbackScope(Engine& e) : CallbackScope(&e) {}
    explicit CallbackScope(Engine* e) : e_(e) {
      if (e_) ++e_->callbackDepth_;
    }
    ~CallbackScope() {
      if (e_) --e_->callbackDepth_;
    }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

   private:
    Engine* e_;
  };
  bool InCallback() const { return callbackDepth_ > 0 || inFrame_; }

  // Systems.
  TweenManager& tweens() { return *tweens_; }
  Settings& settings() { return *settings_; }
  WallClock& wallClock() { return *wallClock_; }
  void SetWallClock(std::unique_ptr<WallClock> clock);
  // The wall clock as the present frame reads it: once, when first asked, for every component;
  // outside a frame, read now.
  WallTime wallNow() const;
  const EngineConfig& config() const { return config_; }
  template <class T>
  T& System();
  template <class T>
  T* FindSystem() const;

 private:
  friend class GameObject;
  friend class Component;

  enum class RoutineKind : uint8_t { AfterSeconds, NextFrame, EndOfFrame };
  // The routines' two places in the frame: after the updates, and at its end.
  enum class RoutinePhase : uint8_t { AfterUpdates, EndOfFrame };

  void CloseBatch();
  void WakeComponent(Component* c);
  // OnEnable (when it has not run) and a place in the next update phase's starts.
  void EnableAndQueueStart(Component* c);
  void ActivateTree(GameObject* g);
  void DeactivateTree(GameObject* g);
  static std::vector<Handle<Component>> ComponentsNow(const GameObject* g);
  void RegisterCallbacks(Component* c);
  void UnregisterCallbacks(Component* c);
  void KillTree(GameObject* g, std::vector<GameObject*>& out);
  void RunDestroyCallbacks(GameObject* g);
  void RunPendingStarts();
  void RunRoutines(RoutinePhase phase);
  void EndFrame();
  void DoSceneLoad();
  // Destroys every root that is alive (but those kept across loads, when `keepKept`), again for
  // roots that callbacks made meanwhile, until none is left.
  void DestroyRoots(bool keepKept, const char* when);
  void UpdateHierarchyActive(GameObject* g, bool parentActive);
  std::unique_ptr<GameObject> Detach(GameObject* g);
  void Reap();

  EngineConfig config_;
  Time time_;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  uint64_t treeVersion_ = 1;
  // A deque: a scene unload destroys the roots from the front, each erased at once.
  std::deque<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  bool updatersDirty_ = false;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<Component>> startsNow_;
  std::vector<Handle<Component>> pendingAwakes_;
  int batchDepth_ = 0;
  int callbackDepth_ = 0;

  struct Routine {
    Handle<Object> owner;
    bool owned = false;
    RoutineKind kind = RoutineKind::AfterSeconds;
    double due = 0;
    long frame = 0;
    std::function<void()> fn;
  };
  std::vector<Routine> routines_;
  std::vector<Routine> routinesNow_;

  std::unordered_map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;

  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<WallClock> wallClock_;
  mutable WallTime frameWall_;
  mutable bool frameWallRead_ = false;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;

  static inline Engine* current_ = nullptr;
};

template <class T>
T* Engine::FindComponent(bool includeInactive) const {
  CountLookup("FindComponent", typeid(T).name());
  T* found = nullptr;
  for (auto& r : roots_)
    if (r->IsAlive() && !r->template VisitTree<T>(includeInactive, [&](T* t) {
          found = t;
          return false;
        }))
      return found;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindComponents(bool includeInactive) const {
  CountLookup("FindComponents", typeid(T).name());
  std::vector<T*> out;
  for (auto& r : roots_)
    if (r->IsAlive())
      r->template VisitTree<T>(includeInactive, [&](T* t) {
        out.push_back(t);
        return true;
      });
  return out;
}

template <class T>
T& Engine::System() {
  if (T* s = FindSystem<T>()) return *s;
  systems_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>());
  return static_cast<T&>(*systems_.back().second);
}

template <class T>
T* Engine::FindSystem() const {
  for (auto& [type, sys] : systems_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(sys.get());
  return nullptr;
}

// Shorthands for game code.
inline void Destroy(GameObject* g) {
  if (g) g->engine().Destroy(g);
}
inline void Destroy(Component* c) {
  if (c) c->engine().Destroy(c);
}

}  // namespace platform
