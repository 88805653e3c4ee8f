#pragma once
// A renderer drawing one static mesh.
#include <memory>

#include "platform/media/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  Bounds bounds() const { return mesh ? mesh->bounds : Bounds{}; }
};

}  // namespace platform
