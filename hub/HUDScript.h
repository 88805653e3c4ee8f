#pragma once
// The HUD bar: the screen title, an optional back button, the menu button with its marker and the
// energy, coin and diamond counters. A refresh never shows the record directly: it counts the shown
// value to the record's value in `setSpeed` seconds, so callers change the record first.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Text;
}

namespace torvaline {

class MenuButton;

class HUDScript : public platform::Component {
 public:
  float setSpeed = 1;
  platform::Handle<MenuButton> menuButton;
  platform::Handle<platform::Text> TextMenuName;
  platform::Handle<platform::GameObject> ButtonBack;
  platform::Handle<platform::Text> TextMoney, TextDiamond, TextEnergy;
  float energyFromValue = 0, moneyFromValue = 0, diamondFromValue = 0;

  void ShowHUD(const std::string& _menuName, bool _backbuttonShow);
  void SetHUDFull();
  void SetEnergy();
  void SetDiamond();
  void SetMoney();
  void BackClick();

  static platform::TemplateRef MakeTemplate();

 private:
  // Counts `*shown` to `target`, writing the rounded value (and `suffix`) into `text` every update.
  void CountTo(float* shown, int target, platform::Handle<platform::Text> text, const char* suffix);
};

}  // namespace torvaline
