/*
 * Shows the panel or sub-menu group that belongs to the chosen tab. Both Show methods follow one
 * path: sound, toggle check, hide the list, then SwitchOn for the button's index. The two lists
 * are independent, so changing a sub-menu group leaves the menu panels alone.
 */
#include "appearance/CharacterCreatorObjects.h"

#include <string>

#include "hub/Sounds.h"
#include "hub/TLCharacterCreatorButton.h"
#include "hub/TLPanel.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

using platform::GameObject;
using platform::Handle;

namespace torvaline {

namespace {
// A button without a Toggle counts as off, so pressing it shows nothing.
bool ToggleIsOn(const TLCharacterCreatorButton& button) {
  const platform::Toggle* toggle = button.GetComponent<platform::Toggle>();
  return toggle && toggle->isOn();
}

// An index outside the list and an empty handle end in the same logged error.
void SwitchOn(const std::vector<Handle<GameObject>>& list, int index, const char* what) {
  GameObject* g = index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
  if (!g) {
    platform::Debug::LogError(std::string("CharacterCreatorObjects: no ") + what + " " + std::to_string(index));
    return;
  }
  g->SetActive(true);
}
}  // namespace

void CharacterCreatorObjects::ShowMenuPanel(TLCharacterCreatorButton& _TLCharacterCreatorButton) {
  Sounds::Play(SoundType::Select);
  if (!ToggleIsOn(_TLCharacterCreatorButton)) return;
  // Hiding must come first, or the chosen panel would be switched off again. It also runs before
  // the index is checked, so a wrong MenuNumber leaves the TLPanel panels hidden.
  HideMenuPanels();
  SwitchOn(MenuPanels, _TLCharacterCreatorButton.MenuNumber, "menu panel");
}

void CharacterCreatorObjects::ShowAlMenuPanel(TLCharacterCreatorButton& _TLCharacterCreatorButton) {
  Sounds::Play(SoundType::Select);
  if (!ToggleIsOn(_TLCharacterCreatorButton)) return;
  HideAlMenuGombok();
  SwitchOn(AlMenuGombok, _TLCharacterCreatorButton.AlMenuNumber, "sub-menu group");
}

void CharacterCreatorObjects::HideMenuPanels() {
  for (const Handle<GameObject>& h : MenuPanels)
    if (GameObject* g = h.get())
      if (g->GetComponent<TLPanel>()) g->SetActive(false);
}

void CharacterCreatorObjects::HideAlMenuGombok() {
  for (const Handle<GameObject>& h : AlMenuGombok)
    if (GameObject* g = h.get()) g->SetActive(false);
}

}  // namespace torvaline
