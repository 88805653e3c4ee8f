#pragma once
// Sets a sway chain up on an avatar when it has been built: finds the named bone anywhere in the
// skeleton, puts a SwayRootBone on it (leaving out the named sub-bones), and can hand the bone to
// the avatar's bone cleaner so that it goes away with the wardrobe item that brings it.
//
// Scene data: put it on the avatar's object, fill the fields and bind the avatar's notice, e.g.
// with ListenTo() (every build: a new garment brings new bones).
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Avatar;
}

namespace torvaline {

class AVDynamicBoneJiggle : public platform::Component {
 public:
  std::string jiggleBoneName;           // the chain's top bone
  std::vector<std::string> exceptions;  // bones left out, each with everything below it
  float reduceEffect = 0.75f;           // becomes the chain's inertia
  bool deleteBoneWithSlot = false;      // list the bone with the avatar's bone cleaner
  std::string slotToWatch;              // the wardrobe slot whose item carries the bone
  std::string linkedRecipe;             // the item found in that slot at the last set-up

  // Binds the avatar's "updated" notice (raised by every build) to AddJiggle; the listener dies
  // with this component.
  void ListenTo(platform::Avatar& avatar);
  void AddJiggle(platform::Avatar& built);
};

}  // namespace torvaline
