#include "appearance/LoadedCharacter.h"

#include "platform/Log.h"

// The loading screen is built alongside; until it is in the tree the relay only reports.
#if __has_include("progress/Loading.h")
#include "progress/Loading.h"
#define TV_HAS_LOADING 1
#endif

void LoadedCharacter::PlayerCreated() {
#ifdef TV_HAS_LOADING
  if (Loading* loading = Loading::instance.get()) {
    loading->PlayerCreated();
    return;
  }
#endif
  platform::Debug::LogError("LoadedCharacter: the player was built but no loading screen is in play");
}

void LoadedCharacter::CharacterCreated() {
#ifdef TV_HAS_LOADING
  if (Loading* loading = Loading::instance.get()) {
    loading->OneCharacterLoaded();
    return;
  }
#endif
  platform::Debug::LogError("LoadedCharacter: a trainer was built but no loading screen is in play");
}

void LoadedCharacter::ListenToPlayer(platform::Avatar& player) {
  player.CharacterCreated.AddListener(this, [this](platform::Avatar&) { PlayerCreated(); });
}

void LoadedCharacter::ListenToTrainer(platform::Avatar& trainer) {
  trainer.CharacterCreated.AddListener(this, [this](platform::Avatar&) { CharacterCreated(); });
}
