#pragma once
// One lookup over the scene tree, kept while the tree stays as it was (Engine::TreeVersion) and
// the lookup starts from the same place: for what a frame asks again and again of a scene that
// seldom changes.
#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/scene/Engine.h"

namespace platform {

template <class T>
class TreeCache {
 public:
  // The kept answer for `from` (what the lookup starts at, or none), else find() run again.
  template <class Find>
  T* Get(const Engine& engine, const void* from, Find&& find) {
    if (engine.TreeVersion() != version_ || &engine != engine_ || from != from_) {
      found_.Reset(find());
      version_ = engine.TreeVersion();
      engine_ = &engine;
      from_ = from;
    }
    return found_.get();
  }

 private:
  Handle<T> found_;
  uint64_t version_ = 0;
  const Engine* engine_ = nullptr;
  const void* from_ = nullptr;
};

}  // namespace platform
