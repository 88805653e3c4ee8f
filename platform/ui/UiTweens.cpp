/*
 * Builds tweens that move one property of an interface component to an end value. Each public
 * function supplies only a getter and a setter; ValueTween wraps them in a weak handle, hands them
 * to the engine's tween system and links the result to the component. Properties with a setter
 * method are written through it, the others directly.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// A tween of one value of component `c`, read and written through a weak handle.
template <class T, class C, class Get, class Set>
Tween ValueTween(C& c, T end, float duration, Get get, Set set) {
  // The lambdas outlive this call, so they hold a handle rather than the reference. Once the
  // component is gone, reads give a default T and writes do nothing.
  Handle<C> h(&c);
  return c.engine()
      .tweens()
      .To([h, get]() { return h ? get(*h) : T{}; },
          [h, set](T v) {
            if (h) set(*h, v);
          },
          end, duration)
      .SetLink(&c);
}

}  // namespace

Tween DOFade(Graphic& g, float endAlpha, float duration) {
  // Writes alpha into the current colour, so changes made elsewhere to red, green or blue during
  // the fade survive.
  return ValueTween(g, endAlpha, duration, [](Graphic& o) { return o.color.a; }, [](Graphic& o, float a) { o.color.a = a; });
}

Tween DOFade(CanvasGroup& g, float endAlpha, float duration) {
  return ValueTween(g, endAlpha, duration, [](CanvasGroup& o) { return o.alpha; },
                    [](CanvasGroup& o, float a) { o.alpha = a; });
}

Tween DOColor(Graphic& g, Color end, float duration) {
  // Replaces the whole colour, alpha included, so it competes with a DOFade running on the same
  // graphic.
  return ValueTween(g, end, duration, [](Graphic& o) { return o.color; }, [](Graphic& o, Color c) { o.color = c; });
}

Tween DOAnchorPos(RectTransform& r, Vector2 end, float duration) {
  return ValueTween(r, end, duration, [](RectTransform& o) { return o.anchoredPosition; },
                    [](RectTransform& o, Vector2 p) { o.anchoredPosition = p; });
}

Tween DOAnchorPosX(RectTransform& r, float x, float duration) {
  // Touches x alone, so it can run beside DOAnchorPosY on the same rectangle, each with its own
  // duration or ease.
  return ValueTween(r, x, duration, [](RectTransform& o) { return o.anchoredPosition.x; },
                    [](RectTransform& o, float v) { o.anchoredPosition.x = v; });
}

Tween DOAnchorPosY(RectTransform& r, float y, float duration) {
  return ValueTween(r, y, duration, [](RectTransform& o) { return o.anchoredPosition.y; },
                    [](RectTransform& o, float v) { o.anchoredPosition.y = v; });
}

Tween DOSizeDelta(RectTransform& r, Vector2 end, float duration) {
  return ValueTween(r, end, duration, [](RectTransform& o) { return o.sizeDelta; },
                    [](RectTransform& o, Vector2 s) { o.sizeDelta = s; });
}

Tween DOValue(Slider& s, float end, float duration) {
  return ValueTween(s, end, duration, [](Slider& o) { return o.value(); }, [](Slider& o, float v) { o.SetValue(v); });
}

Tween DOFillAmount(Image& i, float end, float duration) {
  return ValueTween(i, end, duration, [](Image& o) { return o.fillAmount(); },
                    [](Image& o, float v) { o.SetFillAmount(v); });
}

Tween DOFontSize(Text& t, float end, float duration) {
  return ValueTween(t, end, duration, [](Text& o) { return o.fontSize; }, [](Text& o, float v) { o.fontSize = v; });
}

}  // namespace platform
