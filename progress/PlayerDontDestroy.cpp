#include "progress/PlayerDontDestroy.h"

#include "platform/Engine.h"

void PlayerDontDestroy::Awake() {
  instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}
