// The hub's food truck, supplement shop and pose screen: their templates, the keepers with their
// talks, where the keepers stand, the supplement shelves' camera markers, and the pose camera.
#include <cctype>
#include <string>

#include "hub/MenuController.h"
#include "platform/media/Animator.h"
#include "platform/media/Timeline.h"
#include "platform/media/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "progress/TalkData.h"
#include "scenes/SzigetScene.h"
#include "training/EatMenu.h"
#include "training/MenuFood.h"
#include "training/MenuShare.h"
#include "training/MenuSupplement.h"

using platform::Animator;
using platform::Engine;
using platform::GameObject;
using platform::Quaternion;
using platform::Timeline;
using platform::Vector3;
using platform::VirtualCamera;

namespace torvaline {

namespace SzigetScene {

namespace {
constexpr int kCookNumber = 3;
constexpr int kShopkeeperNumber = 4;
constexpr float kFacingCamera = 180;  // yaw: the hub's cameras look along +z
constexpr int kEatMenuOrder = 1;      // the card list over the main canvas, under the dialogs
const Vector3 kTruck{-21, 0, 7};
const Vector3 kCookSpot{-21.5f, 0, 6};
const Vector3 kSupplementShop{-25, 0, 5};
const Vector3 kShopkeeperSpot{0, 0, 1.2f};  // in the shop, behind the counter
// The shelves stand in a row; each row of the carousel films its own.
const Vector3 kFirstShelfCamera{-1.5f, 1.5f, -2.5f};
constexpr float kShelfStep = 1;
const Vector3 kShelfLook{0, -0.3f, 2.5f};
// The pose camera stays in front of the player wherever he stands.
const Vector3 kPoseCameraOffset{0, 1.4f, -3};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

GameObject* Marker(GameObject& parent, const std::string& name, Vector3 at) {
  GameObject* g = parent.CreateChild(name);
  g->localPosition = at;
  return g;
}

MenuSupplement::SceneData SupplementShop(MenuController& hub, GameObject& world) {
  MenuSupplement::SceneData data;
  data.keeper = TalkingCharacterTemplate(hub, "SupplementShopkeeper", kShopkeeperNumber, kSupplementShopkeeperTalks);
  GameObject* shop = Marker(world, "SupplementShop", kSupplementShop);
  GameObject* keeper = Marker(*shop, "KeeperSpot", kShopkeeperSpot);
  keeper->localRotation = Quaternion::Euler(0, kFacingCamera, 0);
  data.keeperSpot = keeper;
  if (!hub.databaseSupplement) return data;
  // Row i is supplement i: its name, description, picture and pack price come from the catalogue.
  int i = 0;
  for (const auto& item : hub.databaseSupplement->Items) {
    MenuSupplement::Row row;
    row.name = Upper(item->supplementName);
    row.description = item->descrpition;
    row.picture = "GFX/Nutritions/Nutrition_" + item->supplementName;
    row.price = item->price;
    const int shelf = i++;
    Vector3 at = kFirstShelfCamera + Vector3{kShelfStep * static_cast<float>(shelf), 0, 0};
    GameObject* cam = Marker(*shop, "CameraPos" + std::to_string(shelf), at);
    cam->LookAt(cam->Position() + kShelfLook);
    row.cameraPos = cam;
    data.rows.push_back(std::move(row));
  }
  return data;
}
}  // namespace

void AddShops(Engine& engine, MenuController& hub) {
  GameObject* truck = hub.FastFoodTruckObject.get();
  GameObject* world = truck ? truck->Parent() : nullptr;
  if (!world) return;
  truck->localPosition = kTruck;
  hub.MenuFoodPrefab =
      MenuFood::MakeTemplate(TalkingCharacterTemplate(hub, "FoodTruckCook", kCookNumber, kFoodTruckCookTalks),
                             kCookSpot, kFacingCamera);
  hub.eatMenuCanvasPrefab = EatMenu::MakeTemplate(kEatMenuOrder);
  hub.MenuSupplementPrefab = MenuSupplement::MakeTemplate(SupplementShop(hub, *world));

  hub.SharePrefab = menuShare::MakeTemplate();
  if (GameObject* camera = hub.PoseCamera.get()) {
    // Switched on by the pose screen as the avatar poses.
    camera->AddComponent<Animator>()->SetEnabled(false);
    camera->AddComponent<Timeline>()->SetEnabled(false);
    if (VirtualCamera* v = camera->GetComponent<VirtualCamera>()) {
      v->follow = hub.PlayerDCA;
      v->followOffset = kPoseCameraOffset;
    }
  }
}

}  // namespace SzigetScene

}  // namespace torvaline
