#pragma once
// A renderer drawing a skinned mesh, with one weight (0..100 by convention) per blendshape of the
// mesh, by index.
#include <memory>
#include <vector>

#include "platform/media/Renderer.h"

namespace platform {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  // A new mesh starts with every weight at 0.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  Bounds bounds() const { return mesh_ ? mesh_->bounds : Bounds{}; }

  // An index the mesh does not have logs a line; the read gives 0 and the write is ignored.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

 private:
  bool CheckIndex(int index) const;
  std::shared_ptr<Mesh> mesh_;
  mutable std::vector<float> weights_;
};

}  // namespace platform
