/*
 * Hooks an avatar's build notice so that AddJiggle runs after every build and sets one sway chain
 * up again. AddJiggle searches below its own object, reuses the sway component if the bone already
 * has one, and hands it the exclusions and inertia before building the chains. The listing with
 * the bone cleaner is a separate step that does not depend on the bone having been found.
 */
#include "appearance/AVDynamicBoneJiggle.h"

#include <algorithm>

#include "appearance/SwayRootBone.h"
#include "appearance/TransformDeepChildExtension.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/AvatarBoneCleaner.h"
#include "platform/scene/GameObject.h"

using platform::AvatarBoneCleaner;
using platform::GameObject;
using platform::JiggleBoneListing;

namespace torvaline {

using TransformDeepChildExtension::FindDeepChild;

void AVDynamicBoneJiggle::ListenTo(platform::Avatar& avatar) {
  avatar.CharacterUpdated.AddListener(this, [this](platform::Avatar& built) { AddJiggle(built); });
}

void AVDynamicBoneJiggle::AddJiggle(platform::Avatar& built) {
  (void)built;  // the chain is looked for on this object's own skeleton
  GameObject& avatar = gameObject();
  if (GameObject* bone = FindDeepChild(&avatar, jiggleBoneName)) {
    SwayRootBone* root = bone->GetComponent<SwayRootBone>();
    if (!root) root = bone->AddComponent<SwayRootBone>();
    // The component may be left from an earlier build; without this the same exclusions would pile
    // up.
    root->Exclusions.clear();
    for (const std::string& name : exceptions) root->Exclusions.emplace_back(FindDeepChild(&avatar, name));
    root->inertia = reduceEffect;
    root->SetupBoneChains();
  }
  if (!deleteBoneWithSlot) return;
  AvatarBoneCleaner* cleaner = avatar.GetComponent<AvatarBoneCleaner>();
  if (!cleaner) cleaner = avatar.AddComponent<AvatarBoneCleaner>();
  platform::Avatar* own = avatar.GetComponent<platform::Avatar>();
  linkedRecipe = own ? own->GetWardrobeItemName(slotToWatch) : std::string();
  JiggleBoneListing listing{jiggleBoneName, slotToWatch, linkedRecipe};
  // Each build runs the set-up again: the same listing is kept once.
  const auto& held = cleaner->Listings();
  // All three fields count, so the same bone brought by another item in the slot gets its own
  // listing.
  const bool known = std::any_of(held.begin(), held.end(), [&](const JiggleBoneListing& l) {
    return l.boneName == listing.boneName && l.carrierSlot == listing.carrierSlot && l.recipe == listing.recipe;
  });
  if (!known) cleaner->AddListing(std::move(listing));
}

}  // namespace torvaline
