#include "scenes/PlayerRig.h"

#include "hub/MenuController.h"
#include "appearance/AllDNA.h"
#include "appearance/AVDynamicBoneJiggle.h"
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
constexpr float kIndicatorHeight = 2.2f;

// The hairstyles that sway carry a chain under "HairSway", which goes with the hairstyle.
void AddHairSway(GameObject& dca, Avatar& avatar) {
  auto* jiggle = dca.AddComponent<AVDynamicBoneJiggle>();
  jiggle->jiggleBoneName = "HairSway";
  jiggle->deleteBoneWithSlot = true;
  jiggle->slotToWatch = "Hair";
  jiggle->ListenTo(avatar);
}
}  // namespace

GameObject* Create(Engine& engine, MenuController& hub) {
  GameObject* dca = Create(engine);
  if (LoadSave* save = dca->GetComponent<LoadSave>()) save->hudScript = hub.HudScriptObject;
  return dca;
}

GameObject* Create(Engine& engine) {
  GameObject* rig = engine.CreateObject("PlayerRig");
  rig->AddComponent<PlayerDontDestroy>();
  GameObject* dca = rig->CreateChild("PlayerDCA");
  Avatar* avatar = dca->AddComponent<Avatar>();
  dca->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>(kAnimatorController));
  LoadSave* save = dca->AddComponent<LoadSave>();
  GameObject* indicator = rig->CreateChild("PlayerIndicator");
  indicator->localPosition = {0, kIndicatorHeight, 0};  // above the head: the stadium's marker follows it
  save->PlayerIndicatorTransform = indicator;
  save->ListenTo(*avatar, true);
  dca->AddComponent<AllDNA>()->ListenTo(*avatar);
  AddHairSway(*dca, *avatar);
  return dca;
}

void AddTrainerAvatar(GameObject& dca, int place) {
  (void)place;
  Avatar* avatar = dca.AddComponent<Avatar>();
  dca.AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>(kAnimatorController));
  AddHairSway(dca, *avatar);
}

}  // namespace PlayerRig

}  // namespace torvaline
