#pragma once
// Tweens of interface values. Each is linked to the component it moves and dies silently with
// it; the start value is read when the tween starts (after its delay). Ease, delay, loops and
// callbacks chain on the returned tween as on any other.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;

// The colour's alpha only (images and texts).
Tween DOFade(Graphic& g, float endAlpha, float duration);
Tween DOFade(CanvasGroup& g, float endAlpha, float duration);
Tween DOColor(Graphic& g, Color end, float duration);
Tween DOAnchorPos(RectTransform& r, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform& r, float x, float duration);
Tween DOAnchorPosY(RectTransform& r, float y, float duration);
Tween DOSizeDelta(RectTransform& r, Vector2 end, float duration);
// Through SetValue: clamped, and onValueChanged fires on every change.
Tween DOValue(Slider& s, float end, float duration);
Tween DOFillAmount(Image& i, float end, float duration);
Tween DOFontSize(Text& t, float end, float duration);

}  // namespace platform
