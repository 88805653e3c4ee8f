#pragma once
// Relays the hub avatars' built notices as two events: PlayerBuilt for the player's avatar,
// TrainerBuilt for each counted trainer's. It holds no state and counts nothing itself: every
// notice is raised once; one that nobody listens to is logged.
//
// Scene data: one component in the hub scene; bind the player's avatar with ListenToPlayer and each
// counted trainer's with ListenToTrainer (or call the two methods from the notices directly). The
// scene builder binds the two events to the loading screen.
#include "platform/avatar/Avatar.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace torvaline {

class LoadedCharacter : public platform::Component {
 public:
  platform::Event<> PlayerBuilt;
  platform::Event<> TrainerBuilt;

  void PlayerCreated();
  void CharacterCreated();

  // Binds the avatar's "created" notice (raised once, by its first build); the listener dies with
  // this component.
  void ListenToPlayer(platform::Avatar& player);
  void ListenToTrainer(platform::Avatar& trainer);
};

}  // namespace torvaline
