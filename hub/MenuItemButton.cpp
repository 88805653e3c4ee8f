/*
 * Turns a state number into the button's look: a valid number is stored, then the markers and the
 * button's interactivity are redrawn from the stored state.
 */
#include "hub/MenuItemButton.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

using platform::GameObject;

namespace torvaline {

void MenuItemButton::SetMenuItemButton(int state) {
  // The raw number is tested before the cast, so -1 or 3 leaves itemType alone while 2 becomes
  // Locked.
  if (state >= static_cast<int>(ItemType::Basic) && state <= static_cast<int>(ItemType::Locked))
    itemType = static_cast<ItemType>(state);
  else
    platform::Debug::Log("MenuItemButton: no state " + std::to_string(state) + "; the present one stays");
  LoadMenuItemButton();
}

void MenuItemButton::LoadMenuItemButton() {
  // Both markers go off first, so a change from Locked to New can't leave the lock showing.
  if (GameObject* g = MenuButtonNewImage.get()) g->SetActive(false);
  if (GameObject* g = MenuButtonLockedImage.get()) g->SetActive(false);
  platform::Button* button = GetComponent<platform::Button>();
  switch (itemType) {
    case ItemType::Locked:
      if (GameObject* g = MenuButtonLockedImage.get()) g->SetActive(true);
      if (button) button->interactable = false;
      break;
    case ItemType::New:
      if (GameObject* g = MenuButtonNewImage.get()) g->SetActive(true);
      if (button) button->interactable = true;
      break;
    case ItemType::Basic: break;  // the button's interactivity stays as it was
  }
}

}  // namespace torvaline
