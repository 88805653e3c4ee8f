#pragma once
// A toggle whose images fade with its state: on fades them to toAlphaValue, off to
// fromAlphaValue, over animSpeed seconds. The background and the black icon follow ValueChanged,
// the icon and the border ValueChanged2; scene data binds both to the toggle's value change
// (ListenTo does it). A change while a fade runs starts a new fade from the present opacity; the
// earlier one runs out its time, and the last change decides the final opacity.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
class Toggle;
}  // namespace platform

namespace torvaline {

class TLButton : public platform::Component {
 public:
  platform::Handle<platform::Image> BackgroundImage;
  platform::Handle<platform::Image> BorderImage;
  platform::Handle<platform::Image> IconImage;
  platform::Handle<platform::Image> BlackIconImage;
  platform::Color whiteColor = platform::Color::White();
  platform::Color blackColor = platform::Color::Black();
  float myFloat = 0;
  float animSpeed = 0.3f;
  float fromAlphaValue = 0;
  float toAlphaValue = 1;

  // Binds ValueChanged and ValueChanged2 to the toggle's value change; the listeners die with this.
  void ListenTo(platform::Toggle& toggle);

  // Each reads the on state of the toggle on this object and fades towards its opacity.
  void ValueChanged();
  void ValueChanged2();
  // The per-step colour updates of the two fades.
  void ValueChange();
  void ValueChange2();

 private:
  void Fade(void (TLButton::*step)());
};

}  // namespace torvaline
