#pragma once
// A mesh as the game sees it: a name, its bounds and its named blendshapes, in mesh order.
// Meshes are shared (std::shared_ptr) between the renderers that draw them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Bounds {
  Vector3 center;
  Vector3 size;
  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string meshName, Bounds meshBounds = {}) : name(std::move(meshName)), bounds(meshBounds) {}

  std::string name;
  Bounds bounds;

  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // "" (with a log line) for an index out of range.
  std::string GetBlendShapeName(int index) const;
  // -1 when the mesh has no blendshape of that name.
  int GetBlendShapeIndex(std::string_view blendShapeName) const;
  // Appends a blendshape; a name already present is not added twice. Returns its index.
  int AddBlendShape(std::string blendShapeName);
  const std::vector<std::string>& BlendShapeNames() const { return blendShapes_; }

 private:
  std::vector<std::string> blendShapes_;
};

}  // namespace platform
