#pragma once
// A behaviour attached to a game object. Override the callbacks you need, as public members:
// the engine schedules per-frame and physics-step calls only for components that override them.
#include <cstdint>
#include <type_traits>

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
  template <class T>
  friend T* ComponentCast(const Component* c);
  GameObject* owner_ = nullptr;
  uint16_t typeId_ = 0;  // its type's number (ComponentTypeId), 0 for none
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

// Component types get small numbers as they are first added; past the table's size a type has
// none and its lookups cast every time.
inline constexpr uint16_t kComponentTypeSlots = 1024;
uint16_t NextComponentTypeId();
template <class T>
uint16_t ComponentTypeId() {
  static const uint16_t id = NextComponentTypeId();
  return id;
}

// dynamic_cast<T*> for components, remembered per component type: lookups ask "is this a T" of
// every component they pass, and for one type the answer never changes.
template <class T>
T* ComponentCast(const Component* c) {
  static_assert(std::is_base_of_v<Component, T>);
  auto* mutableC = const_cast<Component*>(c);
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return mutableC;
  } else {
    const uint16_t type = c->typeId_;
    if (type == 0) return dynamic_cast<T*>(mutableC);
    static thread_local int8_t known[kComponentTypeSlots];  // 0 not asked yet, 1 a T, -1 not a T
    int8_t& k = known[type];
    if (k == 0) k = dynamic_cast<T*>(mutableC) ? 1 : -1;
    return k > 0 ? static_cast<T*>(mutableC) : nullptr;
  }
}

}  // namespace platform
