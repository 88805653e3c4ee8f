#pragma once
// A circular slider: its handle turns with the value, a full turn clockwise over 0 to 1. Scene
// data binds HealthChange to the slider's value change (ListenTo does it).
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Slider;
}

namespace torvaline {

class CircleHealthBar : public platform::Component {
 public:
  platform::Handle<platform::GameObject> Button;  // the handle's rectangle
  platform::Handle<platform::Slider> slider;      // the slider on this object, taken at Awake

  void Awake() override;
  // Binds HealthChange to the slider's value change; the listener dies with this.
  void ListenTo(platform::Slider& s);
  void HealthChange();
};

}  // namespace torvaline
