#pragma once
// One head-icon slot of the main screen: an icon that announces one thing the player can act on,
// and its text box. A tap on the icon pops the box up for 4 s (a new tap restarts the count); a tap
// on the box opens the screen where the thing can be had (for a free gift: raises OpenFreeGift,
// which the main screen binds to its gift screen).
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"
#include "progress/ItemObject.h"

namespace platform {
class Image;
class Text;
class CanvasGroup;
}  // namespace platform

namespace torvaline {

class HeadIconItem : public platform::Component {
 public:
  ItemType type = ItemType::Default;
  platform::Handle<platform::Image> ImageHeadIcon;
  platform::Handle<platform::Text> TextHeadIconText;
  platform::Handle<platform::GameObject> buttonTextBox;  // carries an opacity group
  bool textBoxisShow = false;
  float showSec = 4;
  platform::Event<> OpenFreeGift;

  void Update() override;

  // Fills the slot, switches it on and pops the icon in.
  void ShowHeadIcon(ItemType _type, const std::string& _text);
  // Bound to a tap on the icon. Stops a fade-out still running, so the box stays fully shown.
  void ShowHeadIconTextBox();
  void HideTextBox();
  // Bound to a tap on the text box: opens the screen for the icon's type.
  void ShowMenu();

  // The icon's sprite for a notice type; "" for the types that keep the present sprite.
  static std::string SpriteFor(ItemType _type, int coinOrDiamond);
  // A slot under `parent`, switched off, at `center`; `name` names the icon control.
  static HeadIconItem* Create(platform::GameObject& parent, const std::string& name, platform::Vector2 center);

 private:
  platform::Tween boxFade_;  // the text box's running fade-out, if any
};

}  // namespace torvaline
