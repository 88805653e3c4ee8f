#include "platform/ui/Graphic.h"

#include <cstdio>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

float Graphic::EffectiveAlpha() const { return EffectiveAlpha(CanvasGroup::StateOf(gameObject())); }

bool Graphic::IsTapTarget() const {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  Canvas* c = canvas();
  if (!c || !c->IsActiveAndEnabled()) return false;
  return IsTapTargetOnDrawnCanvas(CanvasGroup::StateOf(gameObject()));
}

bool Graphic::TakesTapAt(Vector2 screenPoint) const {
  return IsTapTarget() && RectTransform::FrameOf(gameObject()).Contains(screenPoint);
}

namespace {
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 1, so six digits give an opaque colour. The pair "80" becomes 128 / 255, about
  // 0.502. On a bad digit out is left untouched.
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

std::string ToHexColor(Color c) {
  auto byte = [](float f) { return Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

}  // namespace platform
