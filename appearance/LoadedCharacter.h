#pragma once
// Relays the hub avatars' built notices to the hub's loading screen: the player's to
// Loading::PlayerCreated, each trainer's to Loading::OneCharacterLoaded. It holds no state and
// counts nothing itself: every notice is relayed once.
//
// Scene data: one component in the hub scene; bind the player's avatar with ListenToPlayer and each
// counted trainer's with ListenToTrainer (or call the two methods from the notices directly).
#include "platform/avatar/Avatar.h"
#include "platform/scene/Component.h"

namespace torvaline {

class LoadedCharacter : public platform::Component {
 public:
  void PlayerCreated();
  void CharacterCreated();

  // Binds the avatar's "created" notice (raised once, by its first build); the listener dies with
  // this component.
  void ListenToPlayer(platform::Avatar& player);
  void ListenToTrainer(platform::Avatar& trainer);
};

}  // namespace torvaline
