/*
 * Switches a prop between its weights by hiding every part and then showing the chosen one, with
 * Entry as the bounds check.
 */
#include "appearance/Weight.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace Debug = platform::Debug;

namespace torvaline {

const WeightClass* Weight::Entry(int _weightNumber) const {
  // Negatives are refused before the cast, which would turn -1 into a huge index.
  if (_weightNumber < 0 || _weightNumber >= static_cast<int>(Weights.size())) return nullptr;
  return &Weights[static_cast<size_t>(_weightNumber)];
}

void Weight::SetWeight(int _weightNumber) {
  Debug::Log("SetWeight; _weightNumber: " + std::to_string(_weightNumber));
  if (Weights.empty()) return;
  // Hiding comes first, so a part shared by two entries still ends up shown.
  for (const WeightClass& w : Weights)
    if (platform::GameObject* g = w.WeightObject.get()) g->SetActive(false);
  const WeightClass* chosen = Entry(_weightNumber);
  if (!chosen) {
    Debug::LogError("Weight '" + gameObject().name + "': no weight " + std::to_string(_weightNumber) + " (it has " +
                    std::to_string(Weights.size()) + ")");
    return;
  }
  if (platform::GameObject* g = chosen->WeightObject.get()) g->SetActive(true);
}

}  // namespace torvaline
