/*
 * Publishes itself as the instance and keeps its object across scene loads.
 */
#include "progress/PlayerDontDestroy.h"

#include "platform/scene/Engine.h"

namespace torvaline {

void PlayerDontDestroy::Awake() {
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

}  // namespace torvaline
