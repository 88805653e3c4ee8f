#pragma once
// The interface rectangle of a game object: where it sits inside its parent's rectangle.
// Layout, per object, in the parent's pixels: the anchors pick a point (or a stretched span) of
// the parent's rectangle, the pivot of this rectangle is placed at that reference point plus
// anchoredPosition plus the object's localPosition (x, y), and the size is sizeDelta plus the
// stretched span. The object's localScale and localRotation then apply around the pivot and carry
// over to every child. A root canvas always covers the whole screen; an object under a canvas
// that has no RectTransform fills its parent's rectangle.
#include "platform/core/Application.h"
#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {

// The reference screen every interface is laid out on: landscape pixels, origin lower-left.
inline constexpr Rect kScreenRect{0, 0, Application::kReferenceWidth, Application::kReferenceHeight};

// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty).
struct UiMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  UiMatrix operator*(const UiMatrix& o) const;
  // False when the map squashes everything to a line or a point (a zero scale).
  bool Invert(UiMatrix& out) const;
};

// An object's rectangle in its own pivot-centred units, and the map from those units to screen.
struct UiFrame {
  UiMatrix toScreen;
  Rect local;
  Rect ScreenBounds() const;  // the axis-aligned screen rectangle around the (rotated) frame
  Vector2 ScreenCenter() const { return toScreen.Apply(local.Center()); }
  bool Contains(Vector2 screenPoint) const;
  float ScreenArea() const;
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Anchors (0,0)-(1,1), no offsets: the rectangle fills its parent.
  void SetStretch();
  // Anchored at one point of the parent (e.g. (0.5, 0.5) its centre), with a fixed size.
  void SetAnchored(Vector2 anchor, Vector2 position, Vector2 size);
  // The rectangle's size in its parent's pixels (before this object's scale).
  Vector2 Size() const;

  Rect ScreenRect() const;
  Vector2 ScreenCenter() const;
  bool ContainsScreenPoint(Vector2 p) const;

  // The rectangle of any object: a RectTransform's, or its parent's for an object without one.
  static UiFrame FrameOf(const GameObject& g);
  // The same for an object that is not a root canvas, its parent's frame known.
  static UiFrame FrameIn(const GameObject& g, const UiFrame& parent);
  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& g);
};

}  // namespace platform
