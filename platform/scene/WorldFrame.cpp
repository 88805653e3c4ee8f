#include "platform/scene/WorldFrame.h"

#include <algorithm>
#include <cstring>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

WorldFrame WorldFrame::Of(const GameObject& object) {
  const GameObject* parent = object.Parent();
  return (parent ? Of(*parent) : WorldFrame{}).Child(object);
}

WorldFrame WorldFrame::Child(const GameObject& child) const {
  return Child(child.localPosition, child.localRotation, child.localScale);
}

WorldFrame WorldFrame::Child(Vector3 position, Quaternion q, Vector3 scale) const {
  // The quaternion's map v + 2w(u x v) + 2u x (u x v) as a matrix; its conjugate's (the walk's way
  // back) is the transpose.
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  const Matrix r{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                 {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                 {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
  const Matrix scaled{Vector3::Scale(r.r0, scale), Vector3::Scale(r.r1, scale), Vector3::Scale(r.r2, scale)};
  auto inverse = [](float s) { return s == 0 ? 0.0f : 1 / s; };
  const Matrix back{Vector3{r.r0.x, r.r1.x, r.r2.x} * inverse(scale.x),
                    Vector3{r.r0.y, r.r1.y, r.r2.y} * inverse(scale.y),
                    Vector3{r.r0.z, r.r1.z, r.r2.z} * inverse(scale.z)};
  auto times = [](const Matrix& a, const Matrix& b) {
    auto row = [&](Vector3 ar) { return b.r0 * ar.x + b.r1 * ar.y + b.r2 * ar.z; };
    return Matrix{row(a.r0), row(a.r1), row(a.r2)};
  };
  WorldFrame f;
  f.toWorld_ = times(toWorld_, scaled);
  f.origin_ = TransformPoint(position);
  f.toLocal_ = times(back, toLocal_);
  f.back_ = Apply(back, back_ - position);
  return f;
}

namespace {
// Bit for bit, which is all a still pose needs and cheaper than comparing as numbers.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const WorldFrame& WorldFrameCache::Get(const GameObject& object) {
  const Engine& engine = object.engine();
  if (engine.TreeVersion() != version_ || &engine != engine_ || of_.get() != &object) {
    Relink(object);
    return levels_.back().frame;
  }
  for (size_t i = 0; i < levels_.size(); ++i) {
    const Level& l = levels_[i];
    const GameObject* g = l.object.get();
    if (!g) {  // gone without the tree changing: cannot happen, but never read a dead object
      Relink(object);
      break;
    }
    if (Same(g->localPosition, l.position) && Same(g->localRotation, l.rotation) && Same(g->localScale, l.scale))
      continue;
    for (size_t k = i; k < levels_.size(); ++k) {
      Level& below = levels_[k];
      const GameObject& o = *below.object.get();
      below.position = o.localPosition;
      below.rotation = o.localRotation;
      below.scale = o.localScale;
      below.frame = (k == 0 ? WorldFrame{} : levels_[k - 1].frame).Child(o);
    }
    break;
  }
  return levels_.back().frame;
}

void WorldFrameCache::Relink(const GameObject& object) {
  const Engine& engine = object.engine();
  version_ = engine.TreeVersion();
  engine_ = &engine;
  of_.Reset(&object);
  levels_.clear();
  for (const GameObject* g = &object; g; g = g->Parent())
    levels_.push_back({Handle<const GameObject>(g), g->localPosition, g->localRotation, g->localScale, {}});
  std::reverse(levels_.begin(), levels_.end());
  for (size_t k = 0; k < levels_.size(); ++k)
    levels_[k].frame = (k == 0 ? WorldFrame{} : levels_[k - 1].frame).Child(levels_[k].position, levels_[k].rotation,
                                                                            levels_[k].scale);
}

}  // namespace platform
