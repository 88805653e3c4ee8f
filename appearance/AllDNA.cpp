/*
 * Gives access by name to an avatar's shape values and switches the baking of its body
 * blendshapes. Created supplies the data that baking needs, while GetAllDNA supplies the avatar
 * and the setters that SetDNA and GetDNA need, so each half works only after its own notice. Every
 * build replaces the setters. Baking records the blendshape names, and unbaking works from that
 * record.
 */
#include "appearance/AllDNA.h"

#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/media/Mesh.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "progress/LoadSave.h"

namespace torvaline {

using platform::Debug::Log;
using platform::Debug::LogError;

void AllDNA::ListenTo(platform::Avatar& av) {
  av.CharacterCreated.AddListener(this, [this](platform::Avatar& a) { Created(a); });
  av.CharacterUpdated.AddListener(this, [this](platform::Avatar& a) { GetAllDNA(a); });
}

void AllDNA::Created(platform::Avatar& built) {
  data = built.data();
  Log("AllDNA Created: " + gameObject().name);
}

void AllDNA::GetAllDNA(platform::Avatar& built) {
  (void)built;  // the values are read from this object's own avatar, whoever raised the notice
  avatar = GetComponent<platform::Avatar>();
  Log("GetAllDNA");
  if (platform::Avatar* av = avatar.get())
    AllDNAs = av->GetShapeSetters();
  else
    LogError("AllDNA on '" + gameObject().name + "': no avatar on its object");
  // Comes after the setters are replaced, so that a SetDNA made from this call works on the
  // present build.
  if (LoadSave* save = LoadSave::instance.get())
    save->SetCharacterWeight();
  else
    LogError("GetAllDNA: no save component in play; the body model is not applied");
}

// Avatar and name are checked separately because the map can still hold setters after the avatar
// has gone. A value the setter turns down also returns false, and the avatar is then not marked
// changed.
bool AllDNA::SetDNA(const std::string& DNAName, float DNAValue) {
  platform::Avatar* av = avatar.get();
  auto it = AllDNAs.find(DNAName);
  if (!av || it == AllDNAs.end()) {
    LogError("SetDNA \"" + DNAName + "\": " + (av ? "the avatar has no such shape value" : "no built avatar"));
    return false;
  }
  if (!it->second.Set(DNAValue)) return false;
  av->MarkChanged(true, false, false);
  return true;
}

bool AllDNA::GetDNA(const std::string& DNAName, float& value) const {
  auto it = AllDNAs.find(DNAName);
  if (!avatar || it == AllDNAs.end() || !it->second.IsValid()) return false;
  value = it->second.Get();
  return true;
}

namespace {
// Only the last name passes true: three names give false, false, true. An empty list makes no call
// at all.
void MarkBaked(platform::AvatarData* data, const std::vector<std::string>& names, bool baked) {
  for (size_t i = 0; i < names.size(); ++i) {
    data->SetBlendshapeBaked(names[i], baked, i + 1 == names.size());
    Log("Blend Shape: " + std::to_string(i) + " " + names[i]);
  }
}
}  // namespace

void AllDNA::BakeBlendshapes() {
  platform::AvatarData* d = data.get();
  if (!d) {
    LogError("BakeBlendshapes on '" + gameObject().name + "': the avatar has not been created yet");
    return;
  }
  auto* renderer = gameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
  std::shared_ptr<platform::Mesh> mesh = renderer ? renderer->sharedMesh() : nullptr;
  if (!mesh) {
    LogError("BakeBlendshapes on '" + gameObject().name + "': no body mesh");
    return;
  }
  // The names are kept so that UnBakeBlendshapes needs no mesh and undoes exactly this list, even
  // if the renderer's mesh has changed since.
  blendshapeNames.assign(static_cast<size_t>(mesh->blendShapeCount()), std::string());
  for (int i = 0; i < mesh->blendShapeCount(); ++i) blendshapeNames[static_cast<size_t>(i)] = mesh->GetBlendShapeName(i);
  MarkBaked(d, blendshapeNames, true);
}

void AllDNA::UnBakeBlendshapes() {
  if (platform::AvatarData* d = data.get()) MarkBaked(d, blendshapeNames, false);
}

}  // namespace torvaline
