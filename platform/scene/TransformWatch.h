#pragma once
// The local transforms along an object's parent chain as they stood at the last look. A world
// value worked out from them (a position, a rotation) is exactly the same while they are, so a
// caller that asks every frame for the pose of a deep object (a bone) keeps its answer instead of
// walking the chain's arithmetic again. Only values are compared: no object is kept.
#include <array>
#include <bit>
#include <cstdint>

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
      Link& l = links_[d];
      // Compared as bits, straight from the object: -0 is not 0 and a NaN is itself.
      if ((Diff(l.position, o->localPosition) | Diff(l.rotation, o->localRotation) | Diff(l.scale, o->localScale)) != 0) {
        same = false;
        l = {o->localPosition, o->localRotation, o->localScale};
      }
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
  static uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
  static uint32_t Diff(Vector3 a, Vector3 b) {
    return (Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z));
  }
  static uint32_t Diff(Quaternion a, Quaternion b) {
    return (Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) | (Bits(a.w) ^ Bits(b.w));
  }

  std::array<Link, kMaxDepth> links_{};
  int depth_ = -1;  // -1: nothing recorded
};

}  // namespace platform
