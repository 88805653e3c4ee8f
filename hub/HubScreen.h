#pragma once
// A screen the hub places from a template and then shows. The hub's openers place the template,
// then call Show on the screen component at the copy's root.
#include "platform/scene/Component.h"

namespace torvaline {

class HubScreen : public platform::Component {
 public:
  virtual void Show() {}
  // Optional hooks a few screens answer: the workout selector's place, the barber's face view, the
  // supplement picker's slot.
  virtual void SetWhere(int _where) {}
  virtual void SetCameraToFace() {}
  // The supplement-slot picker: shows itself for one of the workout selector's slots.
  virtual void ShowForSlot(int _place) {}
};

}  // namespace torvaline
