#pragma once
// Multicast events whose listeners can be tied to an object: a listener whose owner has been
// destroyed is dropped, never called. Listeners added while an event runs wait for its next call.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  void AddListener(Fn fn) { listeners_.push_back({Handle<Object>{}, false, std::move(fn)}); }
  // The listener lives only as long as `owner`.
  void AddListener(Object* owner, Fn fn) { listeners_.push_back({Handle<Object>(owner), true, std::move(fn)}); }
  void RemoveAllListeners() {
    listeners_.clear();
    ++epoch_;
  }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const size_t n = listeners_.size();
    const unsigned epoch = epoch_;
    ++depth_;
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      if (listeners_[i].owned && !listeners_[i].owner) continue;
      Fn fn = listeners_[i].fn;  // the listener may clear the event while it runs
      fn(args...);
      if (epoch != epoch_) break;
    }
    // A listener may raise this event again: only the outermost call may move entries.
    if (--depth_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner; });
  }

 private:
  struct Entry {
    Handle<Object> owner;
    bool owned;
    Fn fn;
  };
  std::vector<Entry> listeners_;
  unsigned epoch_ = 0;
  int depth_ = 0;
};

}  // namespace platform
