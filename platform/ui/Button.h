#pragma once
// A push button: a tap released over it runs its click listeners, in the order they were added.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnTouchUp(const Touch& t, bool releasedOver) override;

  // A ready button under `parent`: its own image (the tap target) and, for a non-empty label, a
  // child text that fills it. `center` and `size` are in the parent's pixels, anchored at the
  // parent's centre.
  static Button* Create(GameObject& parent, std::string name, std::string label, Vector2 center = {},
                        Vector2 size = {200, 80});
};

}  // namespace platform
