/*
 * Turns a change of the toggle into two fades over the shared myFloat, one painting the background
 * and the black icon, the other the icon and the border. A step copies myFloat into the alpha of a
 * kept colour and gives that colour to the images that are set.
 */
#include "hub/TLButton.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

using platform::Image;
using platform::Toggle;

namespace torvaline {

void TLButton::ListenTo(Toggle& toggle) {
  toggle.onValueChanged.AddListener(this, [this](bool) {
    ValueChanged();
    ValueChanged2();
  });
}

void TLButton::ValueChanged() { Fade(&TLButton::ValueChange); }
void TLButton::ValueChanged2() { Fade(&TLButton::ValueChange2); }

// The toggle is looked up on this component's own object, not taken from ListenTo, so listening to
// a toggle elsewhere without one here gives just the log line.
void TLButton::Fade(void (TLButton::*step)()) {
  Toggle* toggle = GetComponent<Toggle>();
  if (!toggle) {
    platform::Debug::LogError("TLButton on '" + gameObject().name + "': no toggle on its object");
    return;
  }
  const float target = toggle->isOn() ? toAlphaValue : fromAlphaValue;
  engine()
      .tweens()
      .To([this] { return myFloat; }, [this](float v) { myFloat = v; }, target, animSpeed)
      .SetLink(this)
      .OnUpdate([this, step] { (this->*step)(); });
}

void TLButton::ValueChange() {
  whiteColor.a = myFloat;
  if (Image* i = BackgroundImage.get()) i->color = whiteColor;
  blackColor.a = myFloat;
  if (Image* i = BlackIconImage.get()) i->color = blackColor;
}

void TLButton::ValueChange2() {
  whiteColor.a = myFloat;
  if (Image* i = IconImage.get()) i->color = whiteColor;
  if (Image* i = BorderImage.get()) i->color = whiteColor;
}

}  // namespace torvaline
