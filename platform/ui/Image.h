#pragma once
// A picture on a canvas: a sprite tinted by the colour, optionally drawn only in part (filled).
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Listed in the screen description even when it is no control, blocker or fill (a move tile,
  // an icon a player must see).
  bool describe = false;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  void SetSprite(std::string_view name) { sprite_ = name.empty() ? nullptr : Sprite::Named(name); }
  std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }

  // The drawn part of a filled image, 0 to 1; values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

 private:
  std::shared_ptr<const Sprite> sprite_;
  float fillAmount_ = 1;
};

}  // namespace platform
