#include "platform/scene/WorldFrame.h"

#include "platform/scene/GameObject.h"

namespace platform {

WorldFrame WorldFrame::Of(const GameObject& object) {
  const GameObject* parent = object.Parent();
  return (parent ? Of(*parent) : WorldFrame{}).Child(object);
}

WorldFrame WorldFrame::Child(const GameObject& child) const {
  const Vector3 position = child.localPosition, scale = child.localScale;
  const Quaternion q = child.localRotation;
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

}  // namespace platform
