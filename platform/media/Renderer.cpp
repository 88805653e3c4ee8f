/*
 * Copies a material once per shared one: setting a new shared material clears own_, so the next
 * material() call copies again.
 */
#include "platform/media/Renderer.h"

namespace platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  shared_ = std::move(m);
  own_ = false;
}

Material& Renderer::material() {
  if (!own_) {
    shared_ = shared_ ? shared_->Instance() : std::make_shared<Material>("Default-Material", Shader::Find("Lit"));
    own_ = true;
  }
  return *shared_;
}

}  // namespace platform
