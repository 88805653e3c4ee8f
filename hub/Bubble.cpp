#include "hub/Bubble.h"

#include "platform/media/Camera.h"

using platform::Camera;

namespace torvaline {

void Bubble::Update() {
  Camera* main = main_.get();
  if (!main || !main->IsActiveAndEnabled()) {
    main = Camera::Main();
    main_ = main;
  }
  if (main) facing_.Apply(gameObject(), main->gameObject());
}

}  // namespace torvaline
