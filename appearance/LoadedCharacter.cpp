/*
 * Passes two kinds of avatar notice on to whichever loading screen is live when the notice
 * arrives; the screen is looked up anew each time and never cached.
 */
#include "appearance/LoadedCharacter.h"

#include "platform/core/Log.h"
#include "progress/startup/Loading.h"

namespace torvaline {

namespace {
// The live loading screen, or none with a line naming what was built.
Loading* LiveLoading(const char* built) {
  Loading* loading = Loading::instance.get();
  // A missing screen is logged and returned as null, which the callers test; the notice is then
  // dropped, with nothing queued for a later screen.
  if (!loading) platform::Debug::LogError(std::string("LoadedCharacter: ") + built + " was built but no loading screen is in play");
  return loading;
}
}  // namespace

void LoadedCharacter::PlayerCreated() {
  if (Loading* loading = LiveLoading("the player")) loading->PlayerCreated();
}

void LoadedCharacter::CharacterCreated() {
  if (Loading* loading = LiveLoading("a trainer")) loading->OneCharacterLoaded();
}

void LoadedCharacter::ListenToPlayer(platform::Avatar& player) {
  player.CharacterCreated.AddListener(this, [this](platform::Avatar&) { PlayerCreated(); });
}

void LoadedCharacter::ListenToTrainer(platform::Avatar& trainer) {
  trainer.CharacterCreated.AddListener(this, [this](platform::Avatar&) { CharacterCreated(); });
}

}  // namespace torvaline
