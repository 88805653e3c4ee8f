#include "progress/InventorySlots.h"

#include "platform/core/Log.h"

namespace torvaline {

CompetitionInventorySlot::CompetitionInventorySlot(int _id, std::shared_ptr<const CompetitionObject> _item,
                                                   std::vector<int> _csillagok)
    : ID(_id), item(std::move(_item)), csillagok(std::move(_csillagok)) {}

void CompetitionInventorySlot::CreateCsillagok(std::vector<int> _csillagok) { csillagok = std::move(_csillagok); }

void CompetitionInventorySlot::SetHelyezes(int _categoryNumber, int _csillag) {
  platform::Debug::Log("SetHelyezes");
  if (_categoryNumber < 0 || _categoryNumber >= static_cast<int>(csillagok.size())) {
    platform::Debug::LogError("competition slot " + std::to_string(ID) + ": category " +
                              std::to_string(_categoryNumber) + " is not one of its " +
                              std::to_string(csillagok.size()) + " categories; stars not set");
    return;
  }
  csillagok[static_cast<size_t>(_categoryNumber)] = _csillag;
}

int CompetitionInventorySlot::Stars(int categoryNumber) const {
  if (categoryNumber < 0 || categoryNumber >= static_cast<int>(csillagok.size())) return 0;
  return csillagok[static_cast<size_t>(categoryNumber)];
}

void CompetitionInventorySlot::Normalise() {
  if (csillagok.size() < static_cast<size_t>(kCategories)) csillagok.resize(kCategories, 0);
}

}  // namespace torvaline
