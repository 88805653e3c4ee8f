#include "career/StadiumCompetitionInventory.h"

#include "career/CompetitionDontDestroy.h"
#include "career/StadiumReward.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "progress/LoadSave.h"

namespace Debug = platform::Debug;
namespace Format = platform::Format;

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

int StadiumCompetitionInventory::StarsFor(int place) {
  switch (place) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 1;
    default: return 0;
  }
}

// `position` must be recorded before this call. With 2 stars stored, a third place (1 star)
// changes nothing, while a first place (3 stars) is stored and paid.
void StadiumCompetitionInventory::SetPlace() {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  auto* slot = carrier && inventoryCompetition ? inventoryCompetition->LinkedSlotAt(carrier->competitionNumber) : nullptr;
  if (!slot || carrier->categoryNumber < 0 || carrier->categoryNumber >= StarArray::kCategories) {
    Debug::LogError("StadiumCompetitionInventory: no competition slot or category to store the place in; nothing stored");
    return;
  }
  const int k = carrier->categoryNumber;
  const int stars = StarsFor(position);
  if (slot->Stars(k) >= stars) return;  // stored stars never decrease, and an equal place pays nothing
  std::vector<int> better = slot->csillagok.values();
  // Brings the list to one entry per category, so that index k exists even when fewer were stored.
  better.resize(StarArray::kCategories, 0);
  better[static_cast<size_t>(k)] = stars;
  auto item = databaseCompetition ? databaseCompetition->GetItem(carrier->competitionNumber) : nullptr;
  // The stars and a first win's prize are stored together: a game killed between the two would
  // keep the win and never pay it (an equal place pays nothing).
  platform::Settings::Batch together(engine().settings());
  inventoryCompetition->AddItem(item ? item : slot->item, StarArray(std::move(better)));
  inventoryCompetition->Save();
  // Three stars is the most a place earns, so a stored win stops at the comparison above and is
  // not paid twice. The call stays inside the lifetime of `together`, which keeps the prize in the
  // same batch.
  if (position == 1) CheckAward();
}

void StadiumCompetitionInventory::CheckAward() {
  Debug::Log("CheckAward");
  auto c = CarriedCompetition();
  LoadSave* save = LoadSave::instance.get();
  if (!c || !save) {
    Debug::LogError("StadiumCompetitionInventory: no competition or save record to pay the prize into");
    return;
  }
  StadiumReward* panel = StadiumRewardObject.get();
  if (c->winnerPriceCoin < 1) {
    Debug::Log("CheckAward - 1");
    save->Add(LoadSave::Purse::Diamond, c->winnerPriceDiamond, "the competition's prize", LoadSave::Then::kCallerSaves);
    if (panel) panel->ShowRewardScreen(false, c->winnerPriceDiamond);
  } else {
    Debug::Log("CheckAward - 0");
    save->Add(LoadSave::Purse::Money, c->winnerPriceCoin, "the competition's prize", LoadSave::Then::kCallerSaves);
    if (panel) panel->ShowRewardScreen(true, c->winnerPriceCoin);
  }
  save->SaveGameWithoutCharacter();
}

void StadiumCompetitionInventory::BackToMap() {
  if (leaving_) return;
  // Set first, so a repeated call cannot load the map twice.
  leaving_ = true;
  if (CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get())
    platform::Destroy(&carrier->gameObject());
  engine().LoadScene("Map");
}

}  // namespace torvaline
