#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/scene/GameObject.h"

namespace platform {

// The product applies o first and this map second, which is why FrameOf writes parent * child.
UiMatrix UiMatrix::operator*(const UiMatrix& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool UiMatrix::Invert(UiMatrix& out) const {
  float det = a * d - b * c;
  // On failure out is left as it was, so callers must check the result before using it.
  if (std::fabs(det) < 1e-9f) return false;
  float inv = 1.0f / det;
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  // Uses the inverse's linear part written just above, so it must come last. For the same reason
  // out must not be this very map: its fields would be overwritten while still being read.
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

Rect UiFrame::ScreenBounds() const {
  // Rotation can make any corner the outermost, so all four are mapped: a 100x100 frame turned by
  // 45 degrees has bounds of about 141x141.
  Vector2 p[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x + local.width, local.y}),
                  toScreen.Apply({local.x, local.y + local.height}),
                  toScreen.Apply({local.x + local.width, local.y + local.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vector2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool UiFrame::Contains(Vector2 screenPoint) const {
  UiMatrix inv;
  // The point is taken back into local units, so a rotated frame is hit by its true shape and not
  // by its wider screen bounds.
  if (local.width <= 0 || local.height <= 0 || !toScreen.Invert(inv)) return false;
  return local.Contains(inv.Apply(screenPoint));
}

float UiFrame::ScreenArea() const {
  // The determinant is the map's area factor, made positive for mirrored frames: scale (2, 3) on a
  // 10x10 rectangle gives 600.
  return std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) * std::max(0.0f, local.width) *
         std::max(0.0f, local.height);
}

void RectTransform::SetStretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

void RectTransform::SetAnchored(Vector2 anchor, Vector2 position, Vector2 size) {
  // Equal anchors make the stretched span zero, so sizeDelta becomes the full size.
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

Vector2 RectTransform::Size() const {
  Rect r = FrameOf(gameObject()).local;
  return {r.width, r.height};
}

Rect RectTransform::ScreenRect() const { return FrameOf(gameObject()).ScreenBounds(); }
Vector2 RectTransform::ScreenCenter() const { return FrameOf(gameObject()).ScreenCenter(); }
bool RectTransform::ContainsScreenPoint(Vector2 p) const { return FrameOf(gameObject()).Contains(p); }

namespace {

bool IsRootCanvas(const GameObject& g) {
  Canvas* c = g.GetComponent<Canvas>();
  return c && c->IsRootCanvas();
}

// The object's scale and rotation around its pivot, projected on the screen plane.
UiMatrix LocalMap(const GameObject& g, Vector2 pivotPos) {
  // The rotation is done in 3D and z is dropped: a turn of 60 degrees about the y axis halves the
  // width on screen.
  Vector3 ax = g.localRotation * Vector3{g.localScale.x, 0, 0};
  Vector3 ay = g.localRotation * Vector3{0, g.localScale.y, 0};
  return {ax.x, ax.y, ay.x, ay.y, pivotPos.x, pivotPos.y};
}

}  // namespace

UiFrame RectTransform::FrameOf(const GameObject& g) {
  if (IsRootCanvas(g)) return {UiMatrix{}, kScreenRect};
  return FrameIn(g, g.Parent() ? FrameOf(*g.Parent()) : UiFrame{UiMatrix{}, kScreenRect});
}

UiFrame RectTransform::FrameIn(const GameObject& g, const UiFrame& parent) {
  const Rect& pr = parent.local;
  Vector2 size{pr.width, pr.height};
  Vector2 piv{0.5f, 0.5f};
  Vector2 pivotPos = pr.Center();
  if (const RectTransform* rt = g.GetComponent<RectTransform>()) {
    Vector2 lo{pr.x + rt->anchorMin.x * pr.width, pr.y + rt->anchorMin.y * pr.height};
    Vector2 hi{pr.x + rt->anchorMax.x * pr.width, pr.y + rt->anchorMax.y * pr.height};
    Vector2 span = hi - lo;
    size = span + rt->sizeDelta;
    piv = rt->pivot;
    pivotPos = lo + Vector2{span.x * piv.x, span.y * piv.y} + rt->anchoredPosition;
  }
  pivotPos = pivotPos + Vector2{g.localPosition.x, g.localPosition.y};
  UiFrame out;
  out.toScreen = parent.toScreen * LocalMap(g, pivotPos);
  out.local = {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
  return out;
}

RectTransform& RectTransform::Of(GameObject& g) {
  if (RectTransform* rt = g.GetComponent<RectTransform>()) return *rt;
  return *g.AddComponent<RectTransform>();
}

}  // namespace platform
