/*
 * Ties each object's lifetime to a registry slot whose generation changes at birth and at death,
 * so a reused slot can be told from its earlier tenant.
 */
#include "platform/core/Object.h"

namespace platform {

void ObjectRegistry::Register(Object* o, uint32_t& index, uint32_t& gen) {
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back(Slot{nullptr, 0});
  }
  Slot& s = slots_[index];
  s.ptr = o;
  // A fresh slot is 1 when taken, 2 once killed and 3 for its next tenant.
  s.gen += 1;
  if (s.gen == 0) s.gen = 1;  // generation 0 is reserved for the null handle
  gen = s.gen;
}

void ObjectRegistry::Kill(uint32_t index) {
  if (index == 0 || index >= slots_.size()) return;
  Slot& s = slots_[index];
  if (!s.ptr) return;
  s.ptr = nullptr;
  s.gen += 1;
  if (s.gen == 0) s.gen = 1;
  free_.push_back(index);
}

Object::Object() { ObjectRegistry::Register(this, slotIndex_, slotGen_); }

Object::~Object() { MarkDead(); }

void Object::MarkDead() {
  // Runs once: a later destructor must not kill a slot already reused.
  if (!alive_) return;
  alive_ = false;
  ObjectRegistry::Kill(slotIndex_);
}

}  // namespace platform
