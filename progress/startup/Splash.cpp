/*
 * Picks the scene that follows the splash from the stored game text. The avatar's notice, bound in
 * ListenTo, runs CharacterCreatedForDCS, which reads the text, lets SceneFor judge it and loads
 * the result.
 */
#include "progress/startup/Splash.h"

#include "platform/scene/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"
#include "progress/LoadSave.h"
#include "progress/SaveData.h"

using platform::Avatar;
namespace Debug = platform::Debug;
using platform::FromJsonText;

namespace torvaline {

// Keeps no state and loads nothing itself. The creator is the answer at each failed check, so the
// hub is reached just by a readable record with a name.
std::string Splash::SceneFor(const std::string& gameData) {
  if (gameData.empty()) return kCreatorScene;
  SaveData record;
  std::string error;
  if (!FromJsonText(gameData, record, &error)) {
    Debug::LogError("Splash: \"GameData\" is not a readable record (" + error + "); opening the creator");
    return kCreatorScene;
  }
  if (record.Name.empty()) {
    Debug::Log("Splash: the stored game has no name yet; opening the creator");
    return kCreatorScene;
  }
  return kHubScene;
}

void Splash::CharacterCreatedForDCS() {
  const std::string scene = SceneFor(engine().settings().GetString(LoadSave::kGameDataKey));
  Debug::Log(scene == kHubScene ? "Van Mentés" : "Nincs Mentés");
  engine().LoadScene(scene);
}

void Splash::ListenTo(Avatar& avatar) {
  avatar.CharacterCreated.AddListener(this, [this](Avatar&) { CharacterCreatedForDCS(); });
}

}  // namespace torvaline
