#pragma once
// One item of an appearance shop's list: its picture and name, and, while the player's level is
// below the item's, "LEVEL n" with a lock. The barber's, the clothes store's and the tattoo
// saloon's list buttons derive from it and say what a click does.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace torvaline {

class ShopItemButton : public platform::Component {
 public:
  int Level = 0;  // the item's level
  platform::Handle<platform::Image> ImageItem;
  platform::Handle<platform::Image> ImageLocked;
  platform::Handle<platform::Text> TextLevel;
  platform::Handle<platform::Text> TextName;
  platform::Handle<platform::Button> Button;

  virtual void Click() = 0;

 protected:
  // Shows the item's name and picture; Level := `level`. With `locked` the button shows
  // "LEVEL " + the level and its lock, and can be clicked only when `clickableWhenLocked`;
  // otherwise the level text and the lock are hidden and it can be clicked.
  void ShowItem(const std::string& name, const std::string& sprite, int level, bool locked, bool clickableWhenLocked);
  // True while the player's level is below `level`.
  static bool PlayerLevelBelow(int level);
  // The button's widgets on a template's root (the root is the button); a click calls Click().
  static void Build(platform::GameObject& root, ShopItemButton& button);
};

}  // namespace torvaline
