/*
 * Bounds-checked access to a shared star array, and the competition slot operations built on it.
 * Setters and Normalise() work on the shared array, so every StarArray copy sees their changes,
 * whereas CreateCsillagok swaps in another array and leaves holders of the old one behind.
 */
#include "progress/InventorySlots.h"

#include "platform/core/Log.h"

namespace torvaline {

int StarArray::Get(int category) const {
  // Tested against the real length, since an array may hold fewer or more than kCategories
  // entries.
  if (category < 0 || category >= size()) return 0;
  return (*stars_)[static_cast<size_t>(category)];
}

bool StarArray::Set(int category, int value) {
  if (category < 0 || category >= size()) return false;
  (*stars_)[static_cast<size_t>(category)] = value;
  return true;
}

CompetitionInventorySlot::CompetitionInventorySlot(int _id, std::shared_ptr<const CompetitionObject> _item,
                                                   StarArray _csillagok)
    : ID(_id), item(std::move(_item)), csillagok(std::move(_csillagok)) {}

void CompetitionInventorySlot::CreateCsillagok(StarArray _csillagok) { csillagok = std::move(_csillagok); }

void CompetitionInventorySlot::SetHelyezes(int _categoryNumber, int _csillag) {
  platform::Debug::Log("SetHelyezes");
  if (!csillagok.Set(_categoryNumber, _csillag))
    platform::Debug::LogError("competition slot " + std::to_string(ID) + ": category " +
                              std::to_string(_categoryNumber) + " is not one of its " +
                              std::to_string(csillagok.size()) + " categories; stars not set");
}

void CompetitionInventorySlot::Normalise() {
  // Runs on each re-link; a stored {2} becomes {2, 0, 0}.
  if (csillagok.size() < kCategories) csillagok.values().resize(kCategories, 0);
}

}  // namespace torvaline
