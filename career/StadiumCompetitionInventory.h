#pragma once
// The stadium's owner of the competition and pose inventories: it reads both from their stored
// settings when the scene's objects are created (before any other stadium component reads them),
// stores the contest's result (SetPlace) and leaves for the map when the contest is over.
//
// A result is stored only when it is better: the place's stars (3, 2, 1 for places 1, 2, 3) replace
// the category's stored stars when they are more, and only then; a first place that improves them
// pays the competition's prize (coins when it pays at least one coin, else diamonds) into the save
// record, which is stored with the look stored before (never the contest look). So each
// competition and category pays its prize once: at its first win.
#include <memory>

#include "platform/scene/Component.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace torvaline {

class StadiumReward;

class StadiumCompetitionInventory : public platform::Component {
 public:
  std::shared_ptr<CompetitionInventoryObject> inventoryCompetition;
  std::shared_ptr<const CompetitionDatabaseObject> databaseCompetition;
  std::shared_ptr<PoseInventoryObject> inventoryPoses;
  platform::Handle<StadiumReward> StadiumRewardObject;
  int position = 0;  // the player's place, 1 to 3, recorded by the trophies

  void Awake() override;
  // Empties the competition inventory's list in memory (the pose list only on quit).
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The competition the carrier brought (its catalogue entry), or none.
  std::shared_ptr<const CompetitionObject> CarriedCompetition() const;
  // Stars for `position` in the carried competition and category; stores them when better, and
  // pays the prize when they are a first win.
  void SetPlace();
  // Pays the carried competition's prize, shows it and stores the record without the contest look.
  void CheckAward();
  // Stars a place earns: 3, 2, 1 for places 1, 2, 3; 0 for any other.
  static int StarsFor(int place);

  // Destroys the competition carrier and loads "Map" in place of the stadium; the player rig
  // travels along. Runs once.
  void BackToMap();

 private:
  bool leaving_ = false;
};

}  // namespace torvaline
