#pragma once
// A menu panel that fades and grows in each time it is switched on: after waitTime seconds its
// opacity group runs from 0 to 1 over animSpeed seconds while its scale grows from 0.8 by
// animSpeed. DisablePanel (a close control) plays Back, fades it out and then switches it off;
// switching the object off directly hides it at once, without sound.
//
// A panel switched on again while its closing fade runs stays open: the switch-on stops every
// fade of the panel before it starts its own.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
}

namespace torvaline {

class TLPanel : public platform::Component {
 public:
  float waitTime = 0.2f;
  float animSpeed = 0.1f;  // fade seconds, and the growth of the scale formula
  platform::Handle<platform::CanvasGroup> CanvasGroupGo;  // the panel's own, taken at Awake
  float myFloat = 0;  // 0 hidden to 1 shown
  float scale = 0;    // the last uniform scale given

  void Awake() override;
  void OnEnable() override;

  void DisablePanel();
  void Completed();
  void ValueChange();

 private:
  platform::Tween fade_;
};

}  // namespace torvaline
