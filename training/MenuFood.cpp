#include "training/MenuFood.h"

#include "hub/Character.h"
#include "hub/HUDScript.h"
#include "hub/Hub.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "training/EatMenu.h"

namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Quaternion;
using platform::TemplateRef;
using platform::Vector3;

namespace torvaline {

void MenuFood::Show() {
  Hub* hub = Hub::Live();
  if (!hub) {
    Debug::LogError("MenuFood: no hub to open in");
    return;
  }
  const bool newFood =
      hub->databaseFood && hub->inventoryFood && CheckForCharacter(*hub->databaseFood, *hub->inventoryFood);
  OpenShop(newFood, [this] { CreateCharacter(); }, foodCharacter, [this] { ShowFoodMenu(); });
}

bool MenuFood::CheckForCharacter(const FoodDatabaseObject& _database, FoodInventoryObject& _inventory) {
  return IntroduceNewItem(_database, _inventory);
}

void MenuFood::CreateCharacter() { foodCharacter = CreateKeeper(FoodCharacterPrefab, gameObject()); }

void MenuFood::ShowFoodMenu() {
  Hub* hub = Hub::Live();
  if (!hub) return;
  if (GameObject* old = hub->eatMenu.get()) platform::Destroy(old);  // one list per visit
  if (hub->eatMenuCanvasPrefab && hub->FastFoodTruckObject) {
    GameObject* list = engine().Instantiate(*hub->eatMenuCanvasPrefab, hub->FastFoodTruckObject.get());
    hub->eatMenu = list;
    if (EatMenu* menu = list->GetComponent<EatMenu>()) menu->Set();
  } else {
    Debug::LogError("MenuFood: no card list template or food truck; nothing to buy");
  }
  GameObject* player = hub->PlayerDCA.get();
  if (GameObject* spot = hub->PlayerTransformFood.get(); player && spot) {
    player->SetPosition(spot->Position());
    player->SetRotation(spot->Rotation());
  }
  if (HUDScript* hud = hub->HudScriptObject.get()) hud->ShowHUD(kTitle, true);
  SetOn(hub->ShotVcamEat, true);
}

void MenuFood::OnDestroy() {
  if (Hub* hub = Hub::Live()) {
    if (GameObject* list = hub->eatMenu.get()) platform::Destroy(list);
    SetOn(hub->ShotVcamEat, false);
  }
  DestroyKeeper(foodCharacter);
}

TemplateRef MenuFood::MakeTemplate(TemplateRef cook, Vector3 cookSpot, float cookYaw) {
  return platform::MakeTemplate("MenuFood", [cook, cookSpot, cookYaw](GameObject& root) {
    root.localPosition = cookSpot;
    root.localRotation = Quaternion::Euler(0, cookYaw, 0);
    root.AddComponent<MenuFood>()->FoodCharacterPrefab = cook;
  });
}

}  // namespace torvaline
