#include "platform/scene/GameObject.h"

#include <atomic>

#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

namespace platform {

GameObject::GameObject(Engine& e, std::string objectName) : engine_(&e) { name = std::move(objectName); }

GameObject::~GameObject() = default;

// The owner is set in AttachComponent, after construction, so a component's constructor must not
// call this.
Engine& Component::engine() const { return owner_->engine(); }

uint16_t NextComponentTypeId() {
  static std::atomic<uint16_t> last{0};
  uint16_t id = last.load();
  while (id < kComponentTypeSlots - 1 && !last.compare_exchange_weak(id, static_cast<uint16_t>(id + 1))) {
  }
  return id < kComponentTypeSlots - 1 ? static_cast<uint16_t>(id + 1) : 0;
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && enabled_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake, or under an inactive object, only the flag changes and no callback runs.
  if (!IsAlive() || !awoken_ || !owner_->ActiveInHierarchy()) return;
  Engine::CallbackScope scope(engine());
  if (on) {
    engine().EnableAndQueueStart(this);
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, bool hasUpdate, bool hasFixed) {
  engine_->TreeChanged();
  Component* raw = c.get();
  raw->owner_ = this;
  raw->hasUpdate_ = hasUpdate;
  raw->hasFixedUpdate_ = hasFixed;
  components_.push_back(std::move(c));
  if (!IsAlive()) {
    // Added to a dying object (from its OnDestroy): dead from the start, never woken.
    Debug::LogWarning("AddComponent: '" + name + "' is destroyed; the new component is dead");
    raw->MarkDead();
    return raw;
  }
  // Updates run in creation order, so the place in the list is taken now, not at Awake.
  engine_->RegisterCallbacks(raw);
  if (activeInHierarchy_) {
    if (engine_->batchDepth_ > 0) {
      raw->awakeQueued_ = true;
      engine_->pendingAwakes_.push_back(Handle<Component>(raw));
    } else {
      engine_->WakeComponent(raw);
    }
  }
  return raw;
}

Vector3 GameObject::Position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void GameObject::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion GameObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }

void GameObject::SetRotation(Quaternion world) {
  localRotation = parent_ ? parent_->Rotation().Inverse() * world : world;
}

// Scales multiply per axis and ignore rotation, so under a turned, unevenly scaled parent this is
// only an approximation.
Vector3 GameObject::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale) : localScale;
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
  Vector3 p = localRotation * Vector3::Scale(local, localScale) + localPosition;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first: position, rotation, then scale. With
// localPosition.x 1, scale 2, no rotation and no parent, world x 5 gives (5 - 1) / 2 = 2. An axis
// scaled to 0 yields 0.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = localRotation.Inverse() * (p - localPosition);
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

void GameObject::LookAt(Vector3 worldTarget) {
  Vector3 dir = worldTarget - Position();
  if (dir.Length() > 1e-6f) SetRotation(Quaternion::LookRotation(dir));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (!IsAlive() || newParent == parent_) return;
  if (newParent && (!newParent->IsAlive() || newParent->IsChildOf(this))) {
    Debug::LogError("SetParent: '" + name + "' cannot move under '" + (newParent ? newParent->name : "") + "'");
    return;
  }
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  engine_->TreeChanged();
  std::unique_ptr<GameObject> self = engine_->Detach(this);
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(self));
  else
    engine_->roots_.push_back(std::move(self));
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = newParent ? newParent->LossyScale() : Vector3::One();
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  engine_->UpdateHierarchyActive(this, newParent ? newParent->activeInHierarchy_ : true);
}

size_t GameObject::SiblingCount() const {
  if (parent_) return parent_->children_.size();
  return engine_->roots_.size();
}

namespace {
// The children of an object and the roots are lists of different kinds.
template <class List>
int IndexIn(const List& list, const GameObject* g) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == g) return static_cast<int>(i);
  return -1;
}

template <class List>
void MoveWithin(List& list, int cur, int index) {
  if (cur < 0) return;
  index = std::max(0, std::min(index, static_cast<int>(list.size()) - 1));
  if (index == cur) return;
  auto self = std::move(list[static_cast<size_t>(cur)]);
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(self));
}
}  // namespace

int GameObject::SiblingIndex() const {
  return parent_ ? IndexIn(parent_->children_, this) : IndexIn(engine_->roots_, this);
}

void GameObject::SetSiblingIndex(int index) {
  engine_->TreeChanged();
  if (parent_) MoveWithin(parent_->children_, SiblingIndex(), index);
  else MoveWithin(engine_->roots_, SiblingIndex(), index);
}

GameObject* GameObject::Root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

GameObject* GameObject::Find(std::string_view path) const {
  CountLookup("Find");
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->IsAlive() && c->name == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view childName) const {
  CountLookup("FindDeep");
  return FindDeepIn(childName);
}

GameObject* GameObject::FindDeepIn(std::string_view childName) const {
  for (auto& c : children_) {
    if (!c->IsAlive()) continue;
    if (c->name == childName) return c.get();
    if (GameObject* g = c->FindDeepIn(childName)) return g;
  }
  return nullptr;
}

GameObject* GameObject::CreateChild(std::string childName) { return engine_->CreateObject(std::move(childName), this); }

void GameObject::SetActive(bool on) {
  if (!IsAlive() || activeSelf_ == on) return;
  activeSelf_ = on;
  engine_->UpdateHierarchyActive(this, parent_ ? parent_->activeInHierarchy_ : true);
}

}  // namespace platform
