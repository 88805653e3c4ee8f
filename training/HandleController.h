#pragma once
// The gym's cable machines, indexed by handle number - 1, and the binding of a mounted handle to
// its machine (reached through the hub as MenuController.handleController).
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class LineRenderer;
}

namespace torvaline {

class Pulley;

class HandleController : public platform::Component {
 public:
  std::vector<platform::Handle<Pulley>> Pulleys;

  // The machine at `handleNumber` takes the mounted handle's cable line as its first segment.
  void AddHandleToPulley(int handleNumber, platform::LineRenderer* lineRenderer);
  // Loads the machine's stack for difficulty `weightNumber` and activates it.
  void SetWeightsToPulley(int handleNumber, int weightNumber);
  // Every machine stops following its handle (a workout screen closes or moves on).
  void SetAllInactive();
  // The machine at `handleNumber`, or none (logged) for a number outside the list.
  Pulley* At(int handleNumber) const;
};

}  // namespace torvaline
