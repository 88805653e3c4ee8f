/*
 * On being enabled, sends the standing number to each avatar that has a StageAnimator and silently
 * passes over the others.
 */
#include "appearance/StageAnimatorSetter.h"

#include "appearance/StageAnimator.h"
#include "platform/scene/GameObject.h"

namespace torvaline {

namespace {
constexpr int kOnStage = 1;
}

void StageAnimatorSetter::OnEnable() {
  for (const auto* dca : {&DCA1, &DCA2, &DCA3})
    if (platform::GameObject* g = dca->get())
      if (StageAnimator* a = g->GetComponent<StageAnimator>()) a->SetAnimNumber(kOnStage);
}

}  // namespace torvaline
