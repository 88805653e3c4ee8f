#pragma once
// The screen that hands out the waiting free gift: the amount and its icon, and a collect button
// that pays the gift, saves, counts the HUD, arms the next gift and raises Collected (the main
// screen that opened it refreshes its head icons). It pays only while a gift waits, and only once.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Text;
class Image;
}  // namespace platform

namespace torvaline {

class FreeGiftScreen : public platform::Component {
 public:
  platform::Handle<platform::Text> TextFreeGiftCoinText;
  platform::Handle<platform::Image> GiftIcon;
  int freeGiftCoins = 0;  // the amount shown and paid, coins or diamonds
  // Raised once the gift is paid and the next one armed; the screen is already on its way out.
  platform::Event<> Collected;

  void SetScreen(int _amount);
  // Bound to the collect button.
  void Collect();

  // A gift screen open anywhere in the scene, or none.
  static FreeGiftScreen* AnyOpen();
  static platform::TemplateRef MakeTemplate();

 private:
  bool collected_ = false;
};

}  // namespace torvaline
