#pragma once
// An object's world transform worked out once, as one affine map each way: the same points as the
// object's own TransformPoint and InverseTransformPoint, which walk the parent chain for every
// point, to within float rounding. A zero scale maps as the walk does: that axis comes back as 0.
//
// WorldFrameCache keeps the frame of one object between frames and works it out again only when
// a local transform on its way to the root has changed (TransformWatch.h): for what maps points
// through the same parent at every step of a mostly still skeleton.
#include "platform/core/Math.h"
#include "platform/scene/TransformWatch.h"

namespace platform {

class WorldFrame {
 public:
  WorldFrame() = default;  // the identity: the frame a scene root's local pose is in

  // One walk from the scene root down.
  static WorldFrame Of(const GameObject& object);
  // The frame of a child whose local pose is `child`'s under this one.
  WorldFrame Child(const GameObject& child) const;

  Vector3 TransformPoint(Vector3 local) const { return Apply(toWorld_, local) + origin_; }
  Vector3 InverseTransformPoint(Vector3 world) const { return Apply(toLocal_, world) + back_; }

 private:
  struct Matrix {  // rows
    Vector3 r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1};
  };
  static Vector3 Apply(const Matrix& m, Vector3 v) {
    return {Vector3::Dot(m.r0, v), Vector3::Dot(m.r1, v), Vector3::Dot(m.r2, v)};
  }

  Matrix toWorld_;
  Vector3 origin_;
  Matrix toLocal_;
  Vector3 back_;
};

class WorldFrameCache {
 public:
  // The world frame of `object`.
  const WorldFrame& Get(const GameObject& object) {
    if (!watch_.Same(&object)) frame_ = WorldFrame::Of(object);
    return frame_;
  }

 private:
  TransformWatch watch_;
  WorldFrame frame_;
};

}  // namespace platform
