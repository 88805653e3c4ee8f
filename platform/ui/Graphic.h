#pragma once
// The base of everything drawn on a canvas (images and texts): a colour and whether it takes taps.
// A graphic with raycastTarget takes taps over its whole rectangle whatever its alpha, so a
// transparent full-screen image still blocks everything under it.
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

class Canvas;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The canvas this graphic draws on (none: it is not drawn).
  Canvas* canvas() const;
  // Its colour's alpha times the alpha of every opacity group above it.
  float EffectiveAlpha() const;
  // The same with the groups above it already combined (CanvasGroup::StateOf its object).
  float EffectiveAlpha(const CanvasGroup::State& groups) const { return Mathf::Clamp01(color.a) * groups.alpha; }
  // Takes a tap at this screen point now: active, enabled, a tap target on a drawn canvas, under
  // no group that lets taps through, and the point inside its rectangle.
  bool TakesTapAt(Vector2 screenPoint) const;
  bool IsTapTarget() const;
  // IsTapTarget for a graphic known to be on a canvas that is on, under groups of this state.
  bool IsTapTargetOnDrawnCanvas(const CanvasGroup::State& groups) const {
    return raycastTarget && IsActiveAndEnabled() && groups.blocksRaycasts;
  }
};

// Colours in data are "#RRGGBB" or "#RRGGBBAA" (the '#' optional).
bool ParseHexColor(std::string_view text, Color& out);
std::string ToHexColor(Color c);

}  // namespace platform
