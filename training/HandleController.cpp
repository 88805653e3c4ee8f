/*
 * Gives access to the gym's cable machines by number. The calls for a single machine look it up
 * through At and do nothing when it finds none.
 */
#include "training/HandleController.h"

#include "platform/core/Log.h"
#include "platform/media/LineRenderer.h"
#include "training/Pulley.h"

namespace Debug = platform::Debug;

namespace torvaline {

// The number is the list index as it stands: with 3 machines, 0 to 2 are valid. An entry whose
// machine no longer exists counts as missing too.
Pulley* HandleController::At(int handleNumber) const {
  Pulley* p = handleNumber >= 0 && handleNumber < static_cast<int>(Pulleys.size())
                  ? Pulleys[static_cast<size_t>(handleNumber)].get()
                  : nullptr;
  if (!p)
    Debug::LogError("HandleController: no cable machine " + std::to_string(handleNumber) + " (it has " +
                    std::to_string(Pulleys.size()) + ")");
  return p;
}

void HandleController::AddHandleToPulley(int handleNumber, platform::LineRenderer* lineRenderer) {
  Debug::Log("AddHandleToPulley");
  Pulley* p = At(handleNumber);
  if (!p) return;
  if (!lineRenderer) {
    Debug::LogError("HandleController: the mounted handle has no cable line; machine " + std::to_string(handleNumber) +
                    " keeps its own");
    return;
  }
  p->Handle_A = lineRenderer;
}

void HandleController::SetWeightsToPulley(int handleNumber, int weightNumber) {
  if (Pulley* p = At(handleNumber)) p->SetWeights(weightNumber);
}

void HandleController::SetAllInactive() {
  // Entries without a live machine are skipped, with no log.
  for (const auto& h : Pulleys)
    if (Pulley* p = h.get()) p->isActive = false;
}

}  // namespace torvaline
