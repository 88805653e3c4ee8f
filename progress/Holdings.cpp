#include "progress/Holdings.h"

namespace torvaline {

template <class F>
void Holdings::ForEachInventory(F&& fn) {
  auto visit = [&](auto& inv) {
    if (inv) fn(*inv);
  };
  visit(inventoryFood);
  visit(inventorySupplement);
  visit(inventoryHair);
  visit(inventoryTattoo);
  visit(inventoryCloth);
  for (auto& w : inventoryWorkout) visit(w);
  visit(inventoryPose);
}

void Holdings::LoadInventories() {
  ForEachInventory([](auto& inv) { inv.Load(); });
}

void Holdings::EmptyInventories() {
  ForEachInventory([](auto& inv) { inv.Container.clear(); });
}

}  // namespace torvaline
