#pragma once
// Weak handles: a reference that reads as none once its target is destroyed.
// Every object (game object or component) owns a slot in one process-wide table; destroying
// the object bumps the slot's generation, so every handle to it fails its check at once,
// long before the memory itself is reclaimed at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

class Object;

struct ObjectSlot {
  Object* ptr;
  uint32_t gen;
};

class ObjectRegistry {
 public:
  using Slot = ObjectSlot;
  static void Register(Object* o, uint32_t& index, uint32_t& gen);
  static void Kill(uint32_t index);
  static Object* Lookup(uint32_t index, uint32_t gen) {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.gen == gen ? s.ptr : nullptr;
  }

 private:
  static inline std::vector<Slot> slots_{Slot{nullptr, 0}};  // slot 0 is the null handle's
  static inline std::vector<uint32_t> free_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) { Reset(p); }
  template <class U>
    requires std::is_base_of_v<T, U>
  Handle(const Handle<U>& o) : index_(o.index_), gen_(o.gen_) {}

  T* get() const { return static_cast<T*>(ObjectRegistry::Lookup(index_, gen_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return index_ == o.index_ && gen_ == o.gen_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void Reset(T* p = nullptr);
  // True once the handle was set to an object that has since died.
  bool WasSet() const { return gen_ != 0; }

 private:
  template <class U>
  friend class Handle;
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace platform
