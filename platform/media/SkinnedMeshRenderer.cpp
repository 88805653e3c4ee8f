/*
 * Keeps blendshape weights beside a shared mesh that can grow independently. An index is checked
 * against the mesh's current count, and the same check lengthens the weights to match, even on a
 * read, which is why they are mutable.
 */
#include "platform/media/SkinnedMeshRenderer.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Setting the same mesh again also clears its weights; without a mesh there are none, and every
  // index is refused.
  weights_.assign(mesh_ ? mesh_->blendShapeCount() : 0, 0.0f);
}

bool SkinnedMeshRenderer::CheckIndex(int index) const {
  const int count = mesh_ ? mesh_->blendShapeCount() : 0;
  if (index < 0 || index >= count) {
    Debug::LogError("SkinnedMeshRenderer on '" + gameObject().name + "': no blendshape at index " +
                    std::to_string(index) + " (the mesh has " + std::to_string(count) + ")");
    return false;
  }
  // The shared mesh may have gained blendshapes since it was set.
  if (weights_.size() < static_cast<size_t>(count)) weights_.resize(count, 0.0f);
  return true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const { return CheckIndex(index) ? weights_[index] : 0.0f; }

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (CheckIndex(index)) weights_[index] = weight;
}

}  // namespace platform
