#pragma once
// The base of the controls a person presses: buttons, toggles, sliders, text fields.
// A control takes the taps of every graphic at or below its object (up to the next control).
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"

namespace platform {

struct Touch;

class Selectable : public Component {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;

  // Below this opacity (its groups' alpha) or this screen area a control reads as hidden.
  static constexpr float kSeenAlpha = 0.001f;
  static constexpr float kSeenArea = 0.5f;

  // Interactable itself, active and enabled, and under no group that refuses interaction.
  bool IsInteractable() const;
  // Its groups leave it some opacity and it has some size. A control nobody can see (a panel
  // still faded out) takes no touch.
  bool IsSeen() const;
  // The same with its groups (CanvasGroup::StateOf its object) and its frame already known.
  bool IsInteractable(const CanvasGroup::State& groups) const {
    return interactable && IsActiveAndEnabled() && groups.interactable;
  }
  static bool IsSeen(const CanvasGroup::State& groups, const UiFrame& frame) {
    return groups.alpha > kSeenAlpha && frame.ScreenArea() > kSeenArea;
  }
  // What a person reads on it: the first non-empty active text at or under it, else its
  // object's name. Line breaks read as spaces.
  virtual std::string Label() const;

  // Called by Input for the touch that went down on this control while it was interactable.
  virtual void OnTouchDown(const Touch& t) {}
  virtual void OnTouchMove(const Touch& t) {}
  // `releasedOver`: the touch ended over this same control.
  virtual void OnTouchUp(const Touch& t, bool releasedOver) {}
};

}  // namespace platform
