#pragma once
// The base of every scene object and component: a name, a weak-handle slot and the dead mark.
#include <string>
#include <type_traits>

#include "platform/core/Handle.h"

namespace platform {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  bool IsAlive() const { return alive_; }

 private:
  friend class ObjectRegistry;
  friend class GameObject;
  friend class Component;
  friend class Engine;
  template <class T>
  friend class Handle;
  void MarkDead();
  uint32_t slotIndex_ = 0;
  uint32_t slotGen_ = 0;
  bool alive_ = true;
};

template <class T>
void Handle<T>::Reset(T* p) {
  if (p && p->IsAlive()) {
    index_ = static_cast<const Object*>(p)->slotIndex_;
    gen_ = static_cast<const Object*>(p)->slotGen_;
  } else {
    index_ = 0;
    gen_ = 0;
  }
}

// True when the object is absent or destroyed: the test the game uses for "counts as none".
template <class T>
bool IsNone(const Handle<T>& h) {
  return !h;
}

}  // namespace platform
