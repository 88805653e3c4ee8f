#include "appearance/LoadedCharacter.h"

#include "platform/core/Log.h"

namespace torvaline {

namespace {
// Raises `built`, or logs a line naming what was built when nothing listens.
void Raise(platform::Event<>& built, const char* what) {
  if (built.ListenerCount() == 0) {
    platform::Debug::LogError(std::string("LoadedCharacter: ") + what + " was built but no loading screen is in play");
    return;
  }
  built.Invoke();
}
}  // namespace

void LoadedCharacter::PlayerCreated() { Raise(PlayerBuilt, "the player"); }

void LoadedCharacter::CharacterCreated() { Raise(TrainerBuilt, "a trainer"); }

void LoadedCharacter::ListenToPlayer(platform::Avatar& player) {
  player.CharacterCreated.AddListener(this, [this](platform::Avatar&) { PlayerCreated(); });
}

void LoadedCharacter::ListenToTrainer(platform::Avatar& trainer) {
  trainer.CharacterCreated.AddListener(this, [this](platform::Avatar&) { CharacterCreated(); });
}

}  // namespace torvaline
