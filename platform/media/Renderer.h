#pragma once
// The base of everything drawn: an enabled flag (the component's own) and a material, shared or
// the renderer's own instance.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/media/Material.h"
#include "platform/media/Mesh.h"

namespace platform {

class Renderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial() const { return shared_; }
  // Replaces the material; the renderer no longer has an instance of its own.
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // The renderer's own material: the first call copies the shared one (or makes a default
  // "Default-Material" when there is none) and uses the copy from then on.
  Material& material();
  bool HasOwnMaterial() const { return own_; }
  // Drawn: enabled, and its object active in the hierarchy.
  bool IsVisible() const { return IsActiveAndEnabled(); }

 private:
  std::shared_ptr<Material> shared_;
  bool own_ = false;
};

}  // namespace platform
