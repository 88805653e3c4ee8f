#pragma once
// A weight prop's choice of weights (a dumbbell's sizes, a cable handle's stacks): one entry per
// selectable weight, indexed by weight number (the workout difficulty). Each entry is the part of
// the prop shown for that weight and, optionally, its skinned mesh whose blendshapes follow the
// carrier's muscle tone and fat.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class SkinnedMeshRenderer;
}

namespace torvaline {

struct WeightClass {
  platform::Handle<platform::GameObject> WeightObject;
  platform::Handle<platform::SkinnedMeshRenderer> sm;  // may be none
};

class Weight : public platform::Component {
 public:
  std::vector<WeightClass> Weights;

  // Shows entry `_weightNumber`'s part and hides the others; an empty list changes nothing, and a
  // number without an entry (logged) hides them all.
  void SetWeight(int _weightNumber);
  // The entry for a weight number, or none.
  const WeightClass* Entry(int _weightNumber) const;
};

}  // namespace torvaline
