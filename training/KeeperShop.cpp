#include "training/KeeperShop.h"

#include "hub/Character.h"
#include "hub/Hub.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "progress/LoadSave.h"

namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::TemplateRef;

namespace torvaline {

Character* KeeperShop::CreateKeeper(const TemplateRef& prefab, const GameObject& spot) {
  Hub* hub = Hub::Live();
  GameObject* characters = hub ? hub->CharactersTransform.get() : nullptr;
  if (!prefab || !characters) {
    Debug::LogError(gameObject().name + ": no keeper template or characters' transform; the shop opens at once");
    return nullptr;
  }
  GameObject* g = engine().Instantiate(*prefab, characters, prefab->startsActive);
  g->SetPosition(spot.Position());
  g->SetRotation(spot.Rotation());
  Character* keeper = g->GetComponent<Character>();
  if (!keeper) {
    Debug::LogError(gameObject().name + ": the keeper template makes no talking character; the shop opens at once");
    platform::Destroy(g);
    return nullptr;
  }
  g->SetActive(true);
  keeper->TalkingNum = talkingNum;
  keeper->ShowDCA();
  return keeper;
}

// `keeper` refers to the handle that createKeeper is expected to fill, so testing it after the
// call tells whether a keeper was made. If not, the view opens as it does with no new item.
void KeeperShop::OpenShop(bool newItem, const std::function<void()>& createKeeper, const Handle<Character>& keeper,
                          const std::function<void()>& view) {
  if (newItem) {
    createKeeper();
    if (keeper) return;  // the keeper's talk opens the view
  }
  RemoveOverlay();
  view();
}

void KeeperShop::DestroyKeeper(Handle<Character>& keeper) {
  if (Character* c = keeper.get()) platform::Destroy(&c->gameObject());
  keeper = nullptr;
}

void KeeperShop::RemoveOverlay() {
  if (Hub* hub = Hub::Live())
    if (Image* overlay = hub->ImageMenuDarkBackground.get()) platform::Destroy(&overlay->gameObject());
}

void KeeperShop::SetOn(const Handle<GameObject>& object, bool on) {
  if (GameObject* g = object.get()) g->SetActive(on);
}

void KeeperShop::LogIntroduction(int id) const {
  Debug::Log(gameObject().name + ": introducing item " + std::to_string(id));
}

// Without a progress owner the level counts as 0.
int KeeperShop::PlayerLevel() {
  LoadSave* save = LoadSave::instance.get();
  return save ? save->characterLevel : 0;
}

}  // namespace torvaline
