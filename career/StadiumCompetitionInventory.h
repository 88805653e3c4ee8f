#pragma once
// The stadium's owner of the competition and pose inventories: it reads both from their stored
// settings when the scene's objects are created (before any other stadium component reads them),
// and leaves for the map when the contest is over.
#include <memory>

#include "platform/scene/Component.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace torvaline {

class StadiumCompetitionInventory : public platform::Component {
 public:
  std::shared_ptr<CompetitionInventoryObject> inventoryCompetition;
  std::shared_ptr<const CompetitionDatabaseObject> databaseCompetition;
  std::shared_ptr<PoseInventoryObject> inventoryPoses;

  void Awake() override;
  // Empties the competition inventory's list in memory (the pose list only on quit).
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The competition the carrier brought (its catalogue entry), or none.
  std::shared_ptr<const CompetitionObject> CarriedCompetition() const;
  // Destroys the competition carrier and loads "Map" in place of the stadium; the player rig
  // travels along. Runs once.
  void BackToMap();

 private:
  bool leaving_ = false;
};

}  // namespace torvaline
