#pragma once
// The local transforms along an object's parent chain as they stood at the last look. A world
// value worked out from them (a position, a rotation) is exactly the same while they are, so a
// caller that asks every frame for the pose of a deep object (a bone) keeps its answer instead of
// walking the chain's arithmetic again. Only values are compared: no object is kept.
#include <array>
#include <cstring>

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

namespace platform {

class TransformWatch {
 public:
  // Whether `g`'s chain (g, its parent, ... up to its root; none is a chain of its own) holds the
  // same local values, bit for bit, as at the last call. Records the chain as it is now.
  bool Same(const GameObject* g) {
    bool same = depth_ >= 0;
    int d = 0;
    for (const GameObject* o = g; o; o = o->Parent(), ++d) {
      if (d == kMaxDepth) {
        depth_ = -1;  // too deep to keep: always worked out again
        return false;
      }
      const Link now{o->localPosition, o->localRotation, o->localScale};
      if (same && std::memcmp(&now, &links_[d], sizeof now) != 0) same = false;
      links_[d] = now;
    }
    same = same && d == depth_;
    depth_ = d;
    return same;
  }

 private:
  static constexpr int kMaxDepth = 16;
  struct Link {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  std::array<Link, kMaxDepth> links_{};
  int depth_ = -1;  // -1: nothing recorded
};

}  // namespace platform
