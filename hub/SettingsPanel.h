#pragma once
// The settings panel (opened from the home panel): toggles for effects, music and the inside
// gym's mirror, and three quality toggles that only show the stored "Quality".
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Toggle;
}

namespace torvaline {

class Settings : public platform::Component {
 public:
  platform::Handle<platform::Toggle> toggleMusic, toggleSound, toggleLow, toggleMedium, toggleHigh,
      toggleInsideGymMirror;
  int quality = 0;

  void Start() override;
  void SetSound(bool _value);
  void SetMusic(bool _value);
  void SetInsideGymMirror(bool _value);
  void Close();

  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
