#pragma once
// What the body model needs of an avatar's shape-value service: set one named shape value. The
// service itself lives with the avatars (appearance/AllDNA); the body model reaches the hub
// player's one through LoadSave::playerShapeValues, which the player rig sets.
#include <string>

#include "platform/scene/Component.h"

namespace torvaline {

class ShapeValueService : public platform::Component {
 public:
  // Sets the named shape value; false, changing nothing, when it cannot be set.
  virtual bool SetDNA(const std::string& DNAName, float DNAValue) = 0;
};

}  // namespace torvaline
