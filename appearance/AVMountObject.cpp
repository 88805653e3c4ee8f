#include "appearance/AVMountObject.h"

#include "appearance/AllDNA.h"
#include "appearance/Weight.h"
#include "hub/Hub.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/media/LineRenderer.h"
#include "platform/media/Mesh.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/scene/Engine.h"
#include "progress/LoadSave.h"
#include "training/HandleController.h"

using platform::Avatar;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Quaternion;
using platform::SkinnedMeshRenderer;

namespace torvaline {

namespace {
constexpr float kShapeCentre = 0.5f;
constexpr float kShapeScale = 200;  // (value - 0.5) x 200: 0 gives -100, 0.5 gives 0, 1 gives 100

// Index 104 needs a mesh with at least 105 blendshapes; with fewer, the error is logged and the
// mesh keeps its weights. Only the upper bound is tested, so index must not be negative.
void SetBlendshape(SkinnedMeshRenderer& sm, int index, float weight) {
  auto mesh = sm.sharedMesh();
  if (!mesh || index >= mesh->blendShapeCount()) {
    Debug::LogError("AVMountObject: the weight's mesh '" + (mesh ? mesh->name : std::string("(none)")) +
                    "' has no blendshape " + std::to_string(index));
    return;
  }
  sm.SetBlendShapeWeight(index, weight);
}
}  // namespace

// The first mount with a given template name keeps the entry; a later one with the same name is
// logged and can be reached by index only. Entries without a template are skipped. The map is not
// cleared, so enabling again logs the names already held.
void AVMountObject::OnEnable() {
  for (size_t i = 0; i < mountInfos.size(); ++i) {
    const auto& prefab = mountInfos[i].objPrefab;
    if (!prefab) continue;
    if (!nameMap.emplace(prefab->name, static_cast<int>(i)).second)
      Debug::Log("ObjPrefab already added! " + prefab->name);
  }
}

// The look-up is repeated on later calls for as long as no avatar has been found.
bool AVMountObject::IsValid() {
  if (!avatar_) avatar_ = gameObject().GetComponent<Avatar>();
  return avatar_ && !mountInfos.empty();
}

// Returns none silently when there is no avatar or the table is empty, but logs a bad index or an
// entry without a template. The pointer leads into mountInfos, so it must not be kept across a
// change of that table.
const AVMountObject::mountInfo* AVMountObject::Info(int index, const char* what) {
  if (!IsValid()) return nullptr;
  if (index < 0 || index >= static_cast<int>(mountInfos.size()) || !mountInfos[static_cast<size_t>(index)].objPrefab) {
    Debug::LogError(std::string("AVMountObject on '") + gameObject().name + "': " + what + " of mount " +
                    std::to_string(index) + ", which the table (" + std::to_string(mountInfos.size()) +
                    " mounts) does not hold");
    return nullptr;
  }
  return &mountInfos[static_cast<size_t>(index)];
}

GameObject* AVMountObject::Bone(const mountInfo& info) {
  Avatar* avatar = avatar_.get();
  return avatar ? avatar->FindBone(info.boneName) : nullptr;
}

// The copy takes the template's exact name because MountedCopy and both mount calls search the
// bone's children for it. The pose is local to the bone.
GameObject* AVMountObject::Place(const mountInfo& info, GameObject& bone) {
  GameObject* copy = engine().Instantiate(*info.objPrefab, &bone, true);
  copy->name = info.objPrefab->name;
  copy->localPosition = info.position;
  copy->localRotation = Quaternion::Euler(info.rotation);
  copy->localScale = info.scale;
  return copy;
}

GameObject* AVMountObject::MountedCopy(int index) {
  const mountInfo* info = Info(index, "a look-up");
  GameObject* bone = info ? Bone(*info) : nullptr;
  return bone ? bone->Find(info->objPrefab->name) : nullptr;
}

void AVMountObject::MountObjectWeight(int index, int weightNumber, bool onPlayerCharacter, int _handleNumber) {
  Debug::Log("MountObjectWeight");
  const mountInfo* info = Info(index, "a mount");
  if (!info) return;
  GameObject* bone = Bone(*info);
  if (!bone) return;  // the avatar has no such bone (or is not built yet)
  if (GameObject* old = bone->Find(info->objPrefab->name)) platform::Destroy(old);
  GameObject* copy = Place(*info, *bone);

  AllDNA* shapes = nullptr;
  if (onPlayerCharacter) {
    LoadSave* save = LoadSave::instance.get();
    Avatar* player = save ? save->avatar.get() : nullptr;
    shapes = player ? player->GetComponent<AllDNA>() : nullptr;
  } else {
    shapes = GetComponent<AllDNA>();
  }
  if (shapes) Debug::Log("VAN DNA");
  if (weightNumber < 0) weightNumber = 0;
  Debug::Log("weightNumber:" + std::to_string(weightNumber));
  Weight* weight = copy->GetComponent<Weight>();
  const WeightClass* entry = weight ? weight->Entry(weightNumber) : nullptr;
  if (shapes && entry && entry->sm) {
    Debug::Log("SetBlendshape");
    float tone = 0, fat = 0;
    if (shapes->GetDNA("MuscleTones", tone)) SetBlendshape(*entry->sm, kToneBlendshape, (tone - kShapeCentre) * kShapeScale);
    if (shapes->GetDNA("Fat", fat)) SetBlendshape(*entry->sm, kFatBlendshape, (fat - kShapeCentre) * kShapeScale);
  }
  if (weight) {
    Debug::Log("SetWeight elött");
    weight->SetWeight(weightNumber);
    Debug::Log("SetWeight in");
  }
  if (_handleNumber > 0) {
    Hub* hub = Hub::Live();
    GameObject* cables = hub ? hub->handleController.get() : nullptr;
    HandleController* controller = cables ? cables->GetComponent<HandleController>() : nullptr;
    if (!controller) {
      Debug::LogError("AVMountObject: no cable machines for handle " + std::to_string(_handleNumber));
      return;
    }
    controller->AddHandleToPulley(_handleNumber - 1, copy->GetComponentInChildren<platform::LineRenderer>(true));
    controller->SetWeightsToPulley(_handleNumber - 1, weightNumber);
  }
}

void AVMountObject::UnMountObject(int index) {
  if (GameObject* copy = MountedCopy(index)) copy->SetActive(false);
}

// A copy that is already there is switched on as it stands, with the shaping and weight of its
// last MountObjectWeight.
void AVMountObject::MountObject(int index) {
  const mountInfo* info = Info(index, "a mount");
  GameObject* bone = info ? Bone(*info) : nullptr;
  if (!bone) return;
  if (GameObject* copy = bone->Find(info->objPrefab->name)) copy->SetActive(true);
  else Place(*info, *bone);
}

int AVMountObject::IndexOf(const std::string& name) const {
  auto it = nameMap.find(name);
  if (it != nameMap.end()) return it->second;
  Debug::Log(name + " not found in list!");
  return -1;
}

void AVMountObject::MountObject(const std::string& name) {
  if (int i = IndexOf(name); i >= 0) MountObject(i);
}

void AVMountObject::UnMountObject(const std::string& name) {
  if (int i = IndexOf(name); i >= 0) UnMountObject(i);
}

// Walks the table, not the placed copies; a mount that was never placed has no copy to hide and is
// passed over.
void AVMountObject::UnMountAll() {
  for (int i = 0; i < static_cast<int>(mountInfos.size()); ++i) UnMountObject(i);
}

}  // namespace torvaline
