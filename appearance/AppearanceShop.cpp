#include "appearance/AppearanceShop.h"

#include "appearance/AllDNA.h"
#include "hub/HUDScript.h"
#include "hub/Hub.h"
#include "hub/Sounds.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "progress/LoadSave.h"

using platform::Avatar;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Handle;
using platform::Image;

namespace torvaline {

namespace {
// The shape-value service on the hub player's avatar, which holds the bake.
AllDNA* PlayerDNA() {
  Hub* hub = Hub::Live();
  GameObject* player = hub ? hub->PlayerDCA.get() : nullptr;
  return player ? player->GetComponentInChildren<AllDNA>(true) : nullptr;
}
}  // namespace

Hub* AppearanceShop::LiveHub() { return Hub::Live(); }

Avatar* AppearanceShop::PlayerAvatar() {
  LoadSave* save = LoadSave::instance.get();
  return save ? save->avatar.get() : nullptr;
}

std::string AppearanceShop::PlayerLook() {
  Avatar* avatar = PlayerAvatar();
  return avatar ? avatar->GetCurrentRecipe() : std::string();
}

// An empty recipe is refused before the slots are cleared; otherwise the player would be stripped
// with nothing to load.
void AppearanceShop::LoadLook(const std::string& recipe) {
  Avatar* avatar = PlayerAvatar();
  if (!avatar || recipe.empty()) return;
  avatar->ClearSlots();
  avatar->LoadFromRecipeString(recipe);
}

void AppearanceShop::SaveGame() {
  if (LoadSave* save = LoadSave::instance.get())
    save->SaveGame();
  else
    Debug::LogError("AppearanceShop: no progress owner; the look is not saved");
}

void AppearanceShop::BuildPlayer() {
  if (LoadSave* save = LoadSave::instance.get()) save->BuildCharacter();
}

// Without a save component the level is 0, so ListCatalogue marks no item that needs level 1 or
// more.
int AppearanceShop::PlayerLevel() {
  LoadSave* save = LoadSave::instance.get();
  return save ? save->characterLevel : 0;
}

// The comparison spares a reload when nothing was tried on, or when KeepLook has just taken the
// present look.
void AppearanceShop::ShowOrig() {
  if (OriginalRecipe.empty() || PlayerLook() == OriginalRecipe) return;
  LoadLook(OriginalRecipe);
}

Hub* AppearanceShop::BeginOpening(SceneryField scenery, const char* title) {
  Hub* hub = LiveHub();
  if (!hub) {
    Debug::LogError(gameObject().name + ": no hub to open in");
    return nullptr;
  }
  SetOn(hub->*scenery, true);
  if (HUDScript* hud = hub->HudScriptObject.get()) hud->ShowHUD(title, true);
  KeepOriginalOrRestore();
  gameObject().SetActive(true);
  return hub;
}

// Baking belongs to the first opening only. If the player's look could not be read, OriginalRecipe
// stays empty and the next opening takes the first-time path again.
void AppearanceShop::KeepOriginalOrRestore() {
  if (!OriginalRecipe.empty()) {
    ShowOrig();
    return;
  }
  OriginalRecipe = PlayerLook();
  if (AllDNA* dna = PlayerDNA())
    dna->BakeBlendshapes();
  else
    Debug::LogError(gameObject().name + ": no shape-value service on the player; nothing baked");
}

void AppearanceShop::KeepLook() { OriginalRecipe = PlayerLook(); }

void AppearanceShop::PlayListSound() {
  if (fromUnlock)
    fromUnlock = false;
  else
    Sounds::Play(SoundType::Select);
}

void AppearanceShop::OnDestroy() {
  ShowOrig();
  if (LiveHub())
    if (AllDNA* dna = PlayerDNA()) dna->UnBakeBlendshapes();
  CloseShop();
}

void AppearanceShop::PlacePlayer(GameObject* anchor) {
  Hub* hub = LiveHub();
  GameObject* player = hub ? hub->PlayerDCA.get() : nullptr;
  if (!player || !anchor) return;
  player->SetPosition(anchor->Position());
  player->SetRotation(anchor->Rotation());
}

void AppearanceShop::SetOn(const Handle<GameObject>& object, bool on) {
  if (GameObject* g = object.get()) g->SetActive(on);
}

void AppearanceShop::RemoveOverlay() {
  if (Hub* hub = LiveHub())
    if (Image* overlay = hub->ImageMenuDarkBackground.get()) platform::Destroy(&overlay->gameObject());
}

}  // namespace torvaline
