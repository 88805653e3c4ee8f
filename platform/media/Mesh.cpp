/*
 * Holds blendshape names in a vector searched from the front; names are only ever appended, so an
 * index stays valid as the mesh grows.
 */
#include "platform/media/Mesh.h"

#include "platform/core/Log.h"

namespace platform {

std::string Mesh::GetBlendShapeName(int index) const {
  if (index < 0 || index >= blendShapeCount()) {
    Debug::LogError("Mesh '" + name + "': no blendshape at index " + std::to_string(index) + " (it has " +
                    std::to_string(blendShapeCount()) + ")");
    return {};
  }
  return blendShapes_[index];
}

int Mesh::GetBlendShapeIndex(std::string_view blendShapeName) const {
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i] == blendShapeName) return static_cast<int>(i);
  return -1;
}

int Mesh::AddBlendShape(std::string blendShapeName) {
  // With names A and B present, adding A returns 0 and adding C returns 2.
  if (int i = GetBlendShapeIndex(blendShapeName); i >= 0) return i;
  blendShapes_.push_back(std::move(blendShapeName));
  return blendShapeCount() - 1;
}

}  // namespace platform
