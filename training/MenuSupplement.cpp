#include "training/MenuSupplement.h"

#include "hub/Character.h"
#include "hub/HUDScript.h"
#include "hub/Hub.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Widgets.h"
#include "training/SupplementSelector.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

void MenuSupplement::Show() {
  SetOn(SupplementSelector, false);
  Hub* hub = Hub::Live();
  if (!hub) {
    Debug::LogError("MenuSupplement: no hub to open in");
    return;
  }
  const bool newSupplement = hub->databaseSupplement && hub->inventorySupplement &&
                             CheckForCharacter(*hub->databaseSupplement, *hub->inventorySupplement);
  OpenShop(newSupplement, [this] { CreateCharacter(); }, supplementCharacter, [this] { ShowSupplementMenu(); });
}

bool MenuSupplement::CheckForCharacter(const NutritionDatabaseObject& _database, NutritionInventoryObject& _inventory) {
  return IntroduceNewItem(_database, _inventory);
}

void MenuSupplement::CreateCharacter() {
  // Without a KeeperSpot in the scene data the shopkeeper is made at the menu's own object.
  const GameObject* spot = KeeperSpot.get();
  supplementCharacter = CreateKeeper(SupplementCharacterPrefab, spot ? *spot : gameObject());
}

void MenuSupplement::ShowSupplementMenu() {
  if (Hub* hub = Hub::Live())
    if (HUDScript* hud = hub->HudScriptObject.get()) hud->ShowHUD(kTitle, true);
  SetOn(SupplementSelector, true);
  if (torvaline::SupplementSelector* selector = origSupplementSelector.get()) selector->Show();
}

void MenuSupplement::OnDestroy() {
  if (Hub* hub = Hub::Live()) SetOn(hub->ShotVcamNutritionShop, false);
  DestroyKeeper(supplementCharacter);
}

namespace {
// The carousel on the right of the screen, the shelves on the left.
constexpr Vector2 kCarouselCenter{500, -70};
constexpr Vector2 kCarouselSize{780, 800};
constexpr Color kPanelColor{0.08f, 0.1f, 0.14f, 0.92f};
constexpr const char* kCoinSprite = "GFX/HUD/bar_coin";
constexpr const char* kDiamondSprite = "GFX/HUD/bar_diamond";

Image* Picture(GameObject& parent, const std::string& name, const char* sprite, Vector2 at, Vector2 size) {
  Image* image = Widgets::AddImage(parent, name, Color::White(), at, size);
  image->SetSprite(sprite);
  image->describe = true;
  return image;
}
}  // namespace

TemplateRef MenuSupplement::MakeTemplate(SceneData data) {
  // The builder holds its own copy of the data, so the rows remain valid when it runs after
  // MakeTemplate has returned.
  return platform::MakeTemplate("MenuSupplement", [data](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    MenuSupplement* m = root.AddComponent<MenuSupplement>();
    m->SupplementCharacterPrefab = data.keeper;
    m->KeeperSpot = data.keeperSpot;

    GameObject* carousel = Widgets::Panel(root, "SupplementSelector", kCarouselCenter, kCarouselSize);
    carousel->AddComponent<Image>()->color = kPanelColor;
    torvaline::SupplementSelector* s = carousel->AddComponent<torvaline::SupplementSelector>();
    // An index into Supplements, which the loop below fills in the order of data.rows; a firstRow
    // of 2 therefore means the third row.
    s->activeSupplement = data.firstRow;
    m->SupplementSelector = carousel;
    m->origSupplementSelector = s;

    Widgets::AddButton(*carousel, "ButtonPrev", "<", {-310, 320}, {110, 90})->onClick.AddListener(s, [s] {
      s->PrevSupplement();
    });
    s->TextSupplementName = Widgets::AddText(*carousel, "TextSupplementName", "", {0, 320}, {480, 90}, 52);
    Widgets::AddButton(*carousel, "ButtonNext", ">", {310, 320}, {110, 90})->onClick.AddListener(s, [s] {
      s->NextSupplement();
    });

    for (const Row& row : data.rows) {
      // The description panels share one position and size, so each starts switched off; otherwise
      // their texts and pictures would lie on top of each other.
      GameObject* panel = Widgets::Panel(*carousel, "Description" + row.name, {0, 110}, {720, 300});
      Picture(*panel, "ImageSupplement", row.picture.c_str(), {-230, 0}, {200, 200});
      Text* text = Widgets::AddText(*panel, "TextDescription", row.description, {110, 0}, {460, 280}, 34);
      text->alignment = platform::TextAlignment::Left;
      panel->SetActive(false);
      s->Supplements.push_back({row.name, panel, row.price, row.cameraPos});
    }
    s->TextOwned = Widgets::AddText(*carousel, "TextOwned", "", {0, -100}, {600, 60}, 36);

    GameObject* footer = Widgets::Panel(*carousel, "FooterBuy", {0, -260}, {720, 200});
    // The pack size in the label is taken from the selector's constant, so the two can't drift
    // apart.
    Widgets::AddText(*footer, "LabelPack", "PACK OF " + std::to_string(torvaline::SupplementSelector::kPackPieces),
                     {-200, 40}, {300, 50}, 32);
    Picture(*footer, "ImageCoin", kCoinSprite, {-260, -30}, {50, 50});
    s->TextSupplementPrice = Widgets::AddText(*footer, "TextSupplementPrice", "", {-150, -30}, {160, 60}, 44);
    Widgets::AddButton(*footer, "ButtonBuy", "BUY", {190, 0}, {260, 100})->onClick.AddListener(s, [s] { s->Buy(); });
    s->FooterBuy = footer;

    // Takes the same place as the buy footer, so it starts switched off and the two must not be on
    // together.
    GameObject* locked = Widgets::Panel(*carousel, "Locked", {0, -260}, {720, 200});
    Widgets::AddText(*locked, "LabelLocked", "LOCKED", {-200, 50}, {300, 50}, 34);
    s->TextLockedLevel = Widgets::AddText(*locked, "TextLockedLevel", "", {-200, 0}, {300, 50}, 34);
    Picture(*locked, "ImageDiamond", kDiamondSprite, {-260, -55}, {50, 50});
    s->TextDiamond = Widgets::AddText(*locked, "TextDiamond", "", {-150, -55}, {160, 60}, 40);
    Widgets::AddButton(*locked, "ButtonUnlock", "UNLOCK", {190, 0}, {260, 100})->onClick.AddListener(s, [s] {
      s->Unlock();
    });
    s->Locked = locked;
    locked->SetActive(false);
  });
}

}  // namespace torvaline
