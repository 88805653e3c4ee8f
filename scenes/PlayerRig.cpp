#include "scenes/PlayerRig.h"

#include "hub/MenuController.h"
#include "appearance/AllDNA.h"
#include "appearance/AVDynamicBoneJiggle.h"
#include "appearance/CameraToHead.h"
#include "appearance/SetCamPos.h"
#include "platform/scene/Engine.h"
#include "platform/media/Animator.h"
#include "platform/core/AssetLoad.h"
#include "platform/avatar/Avatar.h"
#include "platform/media/OrbitCamera.h"
#include "platform/media/VirtualCamera.h"
#include "progress/LoadSave.h"
#include "progress/MuscleData.h"
#include "progress/PlayerDontDestroy.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Assets;
using platform::Avatar;
using platform::Engine;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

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
constexpr int kHeadCameraPriority = 20;  // over every shot while the start animation shows it

// A marker under `parent` at `at` whose forward looks at `look` (both in the parent's frame).
GameObject* CameraMarker(GameObject& parent, const std::string& name, Vector3 at, Vector3 look) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = at;
  g->LookAt(parent.Position() + look);
  return g;
}

// One camera marker per muscle, in the muscle order, framing it from where it shows best, and the
// whole-body marker; they ride with the athlete.
SetCamPos* AddCameraMarkers(GameObject& rig, GameObject& dca) {
  struct Frame {
    Vector3 at, look;
  };
  static const Frame kMuscleFrames[kMuscleCount] = {
      {{0.3f, 1.1f, 1.2f}, {0, 1.05f, 0}},    // abs
      {{-0.6f, 1.35f, 0.9f}, {-0.3f, 1.3f, 0}},  // biceps
      {{-0.7f, 1.1f, 0.8f}, {-0.4f, 1.05f, 0}},  // forearm
      {{0.2f, 1.45f, 1.1f}, {0, 1.4f, 0}},    // chest
      {{0.7f, 1.55f, 0.8f}, {0.25f, 1.5f, 0}},  // shoulder
      {{0.2f, 1.4f, -1.2f}, {0, 1.35f, 0}},   // back
      {{0.7f, 1.35f, -0.8f}, {0.3f, 1.3f, 0}},  // triceps
      {{0.2f, 1.65f, 0.8f}, {0, 1.6f, 0}},    // neck
      {{0.3f, 0.6f, 1.3f}, {0, 0.6f, 0}},     // thigh
      {{0.3f, 0.3f, -1.0f}, {0, 0.3f, 0}},    // calf
      {{0.3f, 0.95f, -1.2f}, {0, 0.95f, 0}},  // gluteus
  };
  SetCamPos* markers = rig.AddComponent<SetCamPos>();
  GameObject* folder = dca.CreateChild("CameraPositions");
  const std::vector<MuscleData> muscles = DefaultMuscles();
  for (size_t i = 0; i < muscles.size() && i < static_cast<size_t>(kMuscleCount); ++i)
    markers->MuscleCameraPositions.push_back(
        CameraMarker(*folder, muscles[i].dnaName + "CamPos", kMuscleFrames[i].at, kMuscleFrames[i].look));
  CameraMarker(*folder, SetCamPos::kFullBodyMarker, {0, 1.2f, 3}, {0, 1, 0});
  return markers;
}

// The head camera: off until the start animation shows it; it hangs on the head once built.
void AddHeadCamera(GameObject& dca, Avatar& avatar) {
  GameObject* cam = dca.CreateChild("HeadCamera");
  cam->localPosition = {0, 1.7f, 0.1f};
  cam->AddComponent<platform::VirtualCamera>()->priority = kHeadCameraPriority;
  cam->SetActive(false);
  GameObject* pose = dca.CreateChild("HeadCameraTransform");
  pose->localPosition = {0, 0.08f, 0.12f};
  pose->localRotation = Quaternion::Identity();
  auto* head = dca.AddComponent<CameraToHead>();
  head->HeadCamera = cam;
  head->HeadCameraTransform = pose;
  head->ListenTo(avatar);
}
}  // namespace

GameObject* Create(Engine& engine, MenuController& hub) {
  GameObject* dca = Create(engine);
  if (LoadSave* save = dca->GetComponent<LoadSave>()) save->hudScript = hub.HudScriptObject;
  if (SetCamPos* markers = dca->Parent() ? dca->Parent()->GetComponent<SetCamPos>() : nullptr) {
    // The hub's main camera glides to the markers and orbits the athlete at the whole-body one.
    markers->SetAnimatorGo = hub.SetAnimatorObject;
    if (GameObject* cam = engine.FindObject("Main Camera")) {
      markers->MainCameraGO = cam;
      if (!cam->GetComponent<platform::OrbitCamera>()) {
        auto* orbit = cam->AddComponent<platform::OrbitCamera>();
        orbit->target = dca;
        orbit->targetOffset = {0, 1, 0};
        orbit->SetEnabled(false);
      }
    }
    hub.setCamPos = markers;
  }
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
  AllDNA* dna = dca->AddComponent<AllDNA>();
  dna->ListenTo(*avatar);
  save->playerShapeValues = dna;
  AddHairSway(*dca, *avatar);
  AddHeadCamera(*dca, *avatar);
  AddCameraMarkers(*rig, *dca);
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
