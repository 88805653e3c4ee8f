#pragma once
// The first scene's router: when its avatar has been built, opens the hub for a stored game and the
// character creator ("Main") otherwise. A stored text that is not a record, or a record without a
// name (the creator was left before its save), counts as no game, so the creator is never skipped.
#include <string>

#include "platform/avatar/Avatar.h"
#include "platform/scene/Component.h"

namespace torvaline {

class Splash : public platform::Component {
 public:
  static constexpr const char* kHubScene = "Sziget";
  static constexpr const char* kCreatorScene = "Main";

  // Bound to the splash avatar's "created" notice.
  void CharacterCreatedForDCS();
  // Binds the avatar's "created" notice to CharacterCreatedForDCS; the listener dies with this.
  void ListenTo(platform::Avatar& avatar);

  // Which scene a stored "GameData" text leads to.
  static std::string SceneFor(const std::string& gameData);
};

}  // namespace torvaline
