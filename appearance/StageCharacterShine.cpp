/*
 * Once an avatar is created, OnCharacterCreated finds its body mesh and material, and SetValue
 * then puts the lit shader on that material and reports to the stage loader.
 */
#include "appearance/StageCharacterShine.h"

#include "appearance/StageLoader.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/media/Material.h"
#include "platform/media/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace torvaline {

void StageCharacterShine::ListenTo(platform::Avatar& avatar) {
  avatar.CharacterCreated.AddListener(this, [this](platform::Avatar&) { OnCharacterCreated(); });
}

void StageCharacterShine::OnCharacterCreated() {
  meshRenderer = gameObject().GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
  if (platform::SkinnedMeshRenderer* r = meshRenderer.get()) {
    // The result is dropped on purpose: the call comes first so that the material read next is
    // this mesh's own.
    r->material();
    material = r->sharedMaterial();
  }
  SetValue(0);
}

void StageCharacterShine::SetValue(float _value) {
  (void)_value;
  if (meshRenderer && material) {
    platform::Debug::Log("SET");
    material->shader = platform::Shader::Find(kLitShader);
  } else {
    platform::Debug::LogError("StageCharacterShine on '" + gameObject().name + "': no body mesh; counted as ready anyway");
  }
  // Runs once per call, so calling twice for one avatar would count it twice.
  if (StageLoader* loader = stageLoader.get()) loader->StageCharacterLoaded();
}

}  // namespace torvaline
