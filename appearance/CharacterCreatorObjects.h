#pragma once
// The character creator's tabs: each tab toggle carries a TLCharacterCreatorButton naming the
// menu panel and the sub-menu button group it selects. Switching a tab on hides the others and
// shows its own; a tab switched off only plays its sound.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class TLCharacterCreatorButton;

class CharacterCreatorObjects : public platform::Component {
 public:
  std::vector<platform::Handle<platform::GameObject>> AlMenuGombok;  // sub-menu button groups
  std::vector<platform::Handle<platform::GameObject>> MenuPanels;    // those with a TLPanel fade in

  // Both play Select; only while the button's toggle is on: hide the others, then switch entry
  // MenuNumber (AlMenuNumber) on. An index outside the list is logged and shows nothing.
  void ShowMenuPanel(TLCharacterCreatorButton& _TLCharacterCreatorButton);
  void ShowAlMenuPanel(TLCharacterCreatorButton& _TLCharacterCreatorButton);
  // Switches off, at once, every menu panel that carries a TLPanel; the others stay as they are.
  void HideMenuPanels();
  void HideAlMenuGombok();
};

}  // namespace torvaline
