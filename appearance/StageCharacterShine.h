#pragma once
// Makes a stage avatar's body take the lit shader once it is ready, and counts it on the stage's
// loading bar. Bound to the created notice of each rival avatar (ListenTo); the player's own
// avatar is ready only once it wears the contest look, and LoadStageCharacter calls it then.
//
// An avatar without a body mesh still counts (with a log line): the bar waits for exactly three
// avatars, and one that never counted would keep the stage covered for ever.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Avatar;
class Material;
class SkinnedMeshRenderer;
}  // namespace platform

namespace torvaline {

class StageLoader;

class StageCharacterShine : public platform::Component {
 public:
  static constexpr const char* kLitShader = "Lit";

  platform::Handle<StageLoader> stageLoader;
  platform::Handle<platform::SkinnedMeshRenderer> meshRenderer;  // the avatar's body mesh
  std::shared_ptr<platform::Material> material;                 // that mesh's own material

  void ListenTo(platform::Avatar& avatar);
  void OnCharacterCreated();
  // The value is not used.
  void SetValue(float _value);
};

}  // namespace torvaline
