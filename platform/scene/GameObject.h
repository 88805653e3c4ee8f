#pragma once
// A scene object: a name, a transform in a hierarchy, an active flag, a tag and components.
// Objects are created by the engine, by CreateChild, or by instantiating a template.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/core/Lookups.h"
#include "platform/core/Math.h"

namespace platform {

class Engine;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  Engine& engine() const { return *engine_; }

  // Transform. Local values are plain fields; world values walk the parent chain.
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::One();
  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 LossyScale() const;
  Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }
  void LookAt(Vector3 worldTarget);

  // Hierarchy.
  GameObject* Parent() const { return parent_; }
  // Moves this object under `newParent` (none: a scene root). With worldPositionStays the world
  // pose is kept; otherwise the local values are kept.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  GameObject* Root();
  // A direct child by name, or a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  // The first descendant with this name, depth first.
  GameObject* FindDeep(std::string_view name) const;
  GameObject* CreateChild(std::string childName);
  bool IsChildOf(const GameObject* ancestor) const;

  // Activity.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  std::string tag;

  // Components. The searches below them (in children, in parents, visits) and Find / FindDeep
  // count as lookups (platform/core/Lookups.h); GetComponent(s) on the object itself does not.
  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // Calls f(T*) for this object's components and its descendants', depth first, until f returns
  // false; returns false when f stopped it.
  template <class T, class F>
  bool VisitComponentsInChildren(bool includeInactive, F&& f) const;
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

 private:
  friend class Engine;
  explicit GameObject(Engine& e, std::string objectName);
  size_t SiblingCount() const;
  GameObject* FindDeepIn(std::string_view name) const;
  // The walk under VisitComponentsInChildren, uncounted.
  template <class T, class F>
  bool VisitTree(bool includeInactive, F&& f) const;
  Component* AttachComponent(std::unique_ptr<Component> c, bool hasUpdate, bool hasFixed);


  Engine* engine_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dontDestroyOnLoad_ = false;
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  constexpr bool hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  constexpr bool hasFixed = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = c.get();
  raw->typeId_ = ComponentTypeId<T>();
  AttachComponent(std::move(c), hasUpdate, hasFixed);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (c->IsAlive())
      if (auto* t = ComponentCast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (c->IsAlive())
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  return out;
}

template <class T, class F>
bool GameObject::VisitTree(bool includeInactive, F&& f) const {
  if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return true;
  for (auto& c : components_)
    if (c->IsAlive())
      if (auto* t = ComponentCast<T>(c.get()))
        if (!f(t)) return false;
  for (auto& ch : children_)
    if (!ch->VisitTree<T>(includeInactive, f)) return false;
  return true;
}

template <class T, class F>
bool GameObject::VisitComponentsInChildren(bool includeInactive, F&& f) const {
  CountLookup("VisitComponentsInChildren", typeid(T).name());
  return VisitTree<T>(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  CountLookup("GetComponentInChildren", typeid(T).name());
  T* found = nullptr;
  VisitTree<T>(includeInactive, [&](T* t) {
    found = t;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  CountLookup("GetComponentsInChildren", typeid(T).name());
  std::vector<T*> out;
  VisitTree<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  CountLookup("GetComponentInParent", typeid(T).name());
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace platform
