#pragma once
// The level-up banner: its text slides in over 0.2 s, holds 1.5 s and slides out over 0.2 s; then
// the new level is acknowledged, the rate prompt may follow, and the banner destroys itself.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class LevelUp : public platform::Component {
 public:
  platform::Handle<platform::GameObject> LevelUpText;

  void Show();
  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
