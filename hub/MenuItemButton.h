#pragma once
// A button marker with three states: Basic shows no marker, New shows the "new" marker and leaves
// the button pressable, Locked shows the lock and makes the button refuse taps. Controls set it
// from scene data; a state outside the three keeps the present one and shows its marker again.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class GameObject;
}

namespace torvaline {

class MenuItemButton : public platform::Component {
 public:
  enum class ItemType { Basic = 0, New = 1, Locked = 2 };

  ItemType itemType = ItemType::Basic;
  platform::Handle<platform::GameObject> MenuButtonNewImage;
  platform::Handle<platform::GameObject> MenuButtonLockedImage;

  void SetMenuItemButton(int state);
  void LoadMenuItemButton();
};

}  // namespace torvaline
