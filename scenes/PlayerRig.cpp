#include "scenes/PlayerRig.h"

#include "hub/MenuController.h"
#include "appearance/AllDNA.h"
#include "platform/media/Animator.h"
#include "platform/core/Assets.h"
#include "platform/avatar/Avatar.h"
#include "progress/LoadSave.h"
#include "progress/PlayerDontDestroy.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Assets;
using platform::Avatar;
using platform::Engine;
using platform::GameObject;

namespace torvaline {

namespace PlayerRig {

namespace {
constexpr const char* kAnimatorController = "Animation/PlayerController";
}

GameObject* Create(Engine& engine, MenuController& hub) {
  GameObject* rig = engine.CreateObject("PlayerRig");
  rig->AddComponent<PlayerDontDestroy>();
  GameObject* dca = rig->CreateChild("PlayerDCA");
  Avatar* avatar = dca->AddComponent<Avatar>();
  dca->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>(kAnimatorController));
  LoadSave* save = dca->AddComponent<LoadSave>();
  save->hudScript = hub.HudScriptObject;
  save->PlayerIndicatorTransform = rig->CreateChild("PlayerIndicator");
  save->ListenTo(*avatar, true);
  dca->AddComponent<AllDNA>()->ListenTo(*avatar);
  return dca;
}

void AddTrainerAvatar(GameObject& dca, int place) {
  (void)place;
  dca.AddComponent<Avatar>();
  dca.AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>(kAnimatorController));
}

}  // namespace PlayerRig

}  // namespace torvaline
