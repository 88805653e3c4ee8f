/*
 * Switches on a panel from a list and plays its fade-in, starting with the first panel on enable
 * and remembering the latest for Restart.
 */
#include "appearance/StageAtmenet.h"

#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/scene/GameObject.h"

namespace torvaline {

void StageAtmenet::OnEnable() { PanelAnim(0); }

void StageAtmenet::PanelAnim(int newPanel) {
  platform::GameObject* panel =
      newPanel >= 0 && static_cast<size_t>(newPanel) < panels.size() ? panels[static_cast<size_t>(newPanel)].get() : nullptr;
  if (!panel) {
    platform::Debug::LogError("StageAtmenet: no panel " + std::to_string(newPanel));
    // A bad index or an empty slot leaves the remembered panel as it was.
    return;
  }
  nextPanel = panel;
  nextPanelAnimator = panel->GetComponent<platform::Animator>();
  // The panel is activated before its animation is played.
  panel->SetActive(true);
  if (platform::Animator* a = nextPanelAnimator.get()) a->Play(panelFadeIn);
}

void StageAtmenet::Restart() {
  if (platform::Animator* a = nextPanelAnimator.get()) a->Play(panelFadeIn, 0);
}

}  // namespace torvaline
