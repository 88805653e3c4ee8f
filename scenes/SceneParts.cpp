#include "scenes/SceneParts.h"

#include "platform/core/AssetLoad.h"
#include "platform/media/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "services/AdmobScript.h"
#include "services/MenuAdController.h"

using platform::Engine;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace torvaline {

namespace SceneParts {

GameObject* Marker(GameObject& parent, const std::string& name, Vector3 position, float yaw) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = position;
  g->localRotation = Quaternion::Euler(0, yaw, 0);
  return g;
}

GameObject* VirtualCam(GameObject& parent, const std::string& name, Vector3 position, Vector3 lookAt, bool on) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = position;
  // Aimed only after the position is set, since the direction depends on where the object stands.
  g->LookAt(lookAt);
  g->AddComponent<platform::VirtualCamera>();
  g->SetActive(on);
  return g;
}

GameObject* AddAdServices(Engine& engine) {
  auto settings = platform::Assets::Load<AdSettings>(AdSettings::kResourcePath);
  GameObject* g = engine.CreateObject("AdServices");
  // Both components get the one settings object loaded above, so they start from the same values.
  g->AddComponent<AdmobScript>()->settings = settings;
  g->AddComponent<MenuAdController>()->settings = settings;
  return g;
}

}  // namespace SceneParts

}  // namespace torvaline
