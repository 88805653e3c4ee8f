/*
 * Copies position only, without offset or smoothing; a missing target leaves the object where it
 * is.
 */
#include "career/FallowTarget.h"

#include "platform/scene/GameObject.h"

namespace torvaline {

void FallowTarget::Update() {
  if (platform::GameObject* t = target.get()) gameObject().SetPosition(t->Position());
}

}  // namespace torvaline
