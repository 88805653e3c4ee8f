#pragma once
// Opacity and tap rules for a whole subtree: alpha multiplies the alpha of every graphic below,
// interactable=false refuses every control below, blocksRaycasts=false lets taps pass through
// every graphic below. Nested groups multiply, unless a group ignores its parent groups.
// A disabled group has no effect.
#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of every group at or above `g`.
  static State StateOf(const GameObject& g);
  // Adds this group's effect to what the groups below it made (StateOf folds from `g` upward);
  // false when the groups above no longer count (ignoreParentGroups).
  bool FoldInto(State& s) const;
};

}  // namespace platform
