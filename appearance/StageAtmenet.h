#pragma once
// The intro's transition panels: each panel object carries its own animator, and opening a panel
// switches it on and plays its opening state. Switched on, it opens the first panel.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Animator;
}

namespace torvaline {

class StageAtmenet : public platform::Component {
 public:
  std::vector<platform::Handle<platform::GameObject>> panels;
  std::string panelFadeIn = "Panel Open";
  platform::Handle<platform::GameObject> nextPanel;       // the panel opened last
  platform::Handle<platform::Animator> nextPanelAnimator;  // its animator

  void OnEnable() override;
  // An index outside the list is logged and opens nothing.
  void PanelAnim(int newPanel);
  // Plays the present panel's opening again from its start.
  void Restart();
};

}  // namespace torvaline
