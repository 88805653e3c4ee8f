#include "career/StadiumCompetitionInventory.h"

#include "career/CompetitionDontDestroy.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace torvaline {

void StadiumCompetitionInventory::Awake() {
  if (inventoryCompetition) inventoryCompetition->Load();
  if (inventoryPoses) inventoryPoses->Load();
}

void StadiumCompetitionInventory::OnDestroy() {
  if (inventoryCompetition) inventoryCompetition->Container.clear();
}

void StadiumCompetitionInventory::OnApplicationQuit() {
  if (inventoryCompetition) inventoryCompetition->Container.clear();
  if (inventoryPoses) inventoryPoses->Container.clear();
}

std::shared_ptr<const CompetitionObject> StadiumCompetitionInventory::CarriedCompetition() const {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!carrier || !databaseCompetition) return nullptr;
  return databaseCompetition->GetItem(carrier->competitionNumber);
}

void StadiumCompetitionInventory::BackToMap() {
  if (leaving_) return;
  leaving_ = true;
  if (CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get())
    platform::Destroy(&carrier->gameObject());
  engine().LoadScene("Map");
}

}  // namespace torvaline
