/*
 * Drops listings whose slot no longer holds their recipe and destroys the listed bones, in one
 * pass over the list that AddListing fills.
 */
#include "platform/avatar/AvatarBoneCleaner.h"

#include "platform/avatar/Avatar.h"
#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void AvatarBoneCleaner::AddListing(JiggleBoneListing listing) { listings_.push_back(std::move(listing)); }

void AvatarBoneCleaner::Clean(Avatar& avatar) {
  std::erase_if(listings_, [&](const JiggleBoneListing& l) {
    if (avatar.GetWardrobeItemName(l.carrierSlot) == l.recipe) return false;
    if (GameObject* bone = avatar.FindBone(l.boneName)) {
      Debug::Log("bone cleaner: removing bone '" + l.boneName + "' of '" + l.recipe + "' (slot " + l.carrierSlot + ")");
      avatar.engine().Destroy(bone);
    }
    // The listing goes even when the bone was not found.
    return true;
  });
}

}  // namespace platform
