/*
 * Folds the groups from an object up to its root into one state, starting from values that change
 * nothing.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/core/Math.h"

namespace platform {

CanvasGroup::State CanvasGroup::StateOf(const GameObject& g) {
  State s;
  for (const GameObject* o = &g; o; o = o->Parent()) {
    const CanvasGroup* cg = o->GetComponent<CanvasGroup>();
    if (!cg || !cg->enabled()) continue;
    s.alpha *= Mathf::Clamp01(cg->alpha);
    s.interactable = s.interactable && cg->interactable;
    s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
    // The stopping group still counts: 0.8 here under a parent of 0.5 gives 0.8, not 0.4.
    if (cg->ignoreParentGroups) break;
  }
  return s;
}

}  // namespace platform
