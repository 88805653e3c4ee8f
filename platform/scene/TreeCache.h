#pragma once
// One lookup over the scene tree, kept while the tree stays as it was (Engine::TreeVersion) and
// the lookup starts from the same place: for what a frame asks again and again of a scene that
// seldom changes.
#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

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

// Every live T on an active object of the scene, in the order Engine::FindComponents gives them,
// listed again only when the tree changed. While the tree stays, none of them can have died.
template <class T>
class TreeList {
 public:
  const std::vector<Handle<T>>& Get(const Engine& engine) {
    if (engine.TreeVersion() != version_ || &engine != engine_) {
      found_.clear();
      for (T* t : engine.FindComponents<T>()) found_.emplace_back(t);
      version_ = engine.TreeVersion();
      engine_ = &engine;
    }
    return found_;
  }
  // The tree version the list was made at.
  uint64_t Version() const { return version_; }

 private:
  std::vector<Handle<T>> found_;
  uint64_t version_ = 0;
  const Engine* engine_ = nullptr;
};

}  // namespace platform
