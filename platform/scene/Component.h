#pragma once
// A behaviour attached to a game object. Override the callbacks you need, as public members:
// the engine schedules per-frame and physics-step calls only for components that override them.
#include "platform/core/Object.h"

namespace platform {

class Engine;
class GameObject;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;
  template <class T>
  T* GetComponent() const;

  // Lifecycle, in the order the engine calls them. Awake runs once, when the object is first
  // active in the hierarchy (after the whole scene or template it came with has been built);
  // Start runs once, before the component's first Update.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool awakeQueued_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool hasUpdate_ = false;
  bool hasFixedUpdate_ = false;
  int updateSlot_ = -1;
  int fixedSlot_ = -1;
};

}  // namespace platform
