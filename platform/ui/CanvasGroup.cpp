#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/core/Math.h"

namespace platform {

CanvasGroup::State CanvasGroup::StateOf(const GameObject& g) {
  State s;
  for (const GameObject* o = &g; o; o = o->Parent()) {
    const CanvasGroup* cg = o->GetComponent<CanvasGroup>();
    if (!cg || !cg->enabled()) continue;
    if (!cg->FoldInto(s)) break;
  }
  return s;
}

bool CanvasGroup::FoldInto(State& s) const {
  s.alpha *= Mathf::Clamp01(alpha);
  s.interactable = s.interactable && interactable;
  s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
  return !ignoreParentGroups;
}

}  // namespace platform
