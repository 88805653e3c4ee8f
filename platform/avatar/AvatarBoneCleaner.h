#pragma once
// The avatar's bone cleaner: bones that a wardrobe item brings (hair or garment sway chains) are
// listed here with the slot that carries the item and the item's recipe. At each build, before
// the worn items add their bones, every listed bone whose slot no longer holds that recipe is
// destroyed with everything under it, and its listing dropped; the next item's own bones are
// then made fresh. Bones that are not listed stay for the avatar's life.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Avatar;

struct JiggleBoneListing {
  std::string boneName;
  std::string carrierSlot;
  std::string recipe;
};

class AvatarBoneCleaner : public Component {
 public:
  void AddListing(JiggleBoneListing listing);
  const std::vector<JiggleBoneListing>& Listings() const { return listings_; }
  // The avatar calls this at each build.
  void Clean(Avatar& avatar);

 private:
  std::vector<JiggleBoneListing> listings_;
};

}  // namespace platform
