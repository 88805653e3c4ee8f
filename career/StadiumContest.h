#pragma once
// The contest the stadium hands over to when its intro ends: the posing rounds. The stadium's
// scene binds one (Stadium::StadiumMiniGameObject); the stadium calls StartContest exactly once,
// with its camera on the stage and the intro's texts and stat card hidden.
#include <memory>

#include "platform/scene/Component.h"
#include "progress/Inventory.h"

namespace torvaline {

class StadiumContest : public platform::Component {
 public:
  // Takes the stadium's pose and competition inventories and sets up the first pose.
  virtual void StartContest(std::shared_ptr<PoseInventoryObject> poses,
                            std::shared_ptr<CompetitionInventoryObject> competitions) = 0;
};

}  // namespace torvaline
