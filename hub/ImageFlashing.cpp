/*
 * Runs an endless scale loop whose step callback starts a rise and then a fade of the alpha; the
 * two stay in step because 0.7 s and 0.8 s add up to the loop's 1.5 s.
 */
#include "hub/ImageFlashing.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/tween/Tween.h"

using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::LoopType;
using platform::Vector3;

namespace torvaline {

void ImageFlashing::Start() {
  image_ = GetComponent<Image>();
  alpha_ = 0;
  GameObject* g = &gameObject();
  g->localScale = Vector3::One();
  engine()
      .tweens()
      .To([g] { return g->localScale; }, [g](Vector3 s) { g->localScale = s; }, Vector3{6, 6, 6}, 1.5f)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart)
      .SetLink(this)
      .OnStepComplete([this] { Brighten(); });
}

void ImageFlashing::Brighten() {
  // Both tweens write through this, so alpha_ holds the current value and the fade starts where
  // the rise ended.
  auto write = [this](float a) {
    alpha_ = a;
    if (Image* img = image_.get()) img->color.a = a;
  };
  engine()
      .tweens()
      .To(alpha_, 1.0f, 0.7f, write)
      .SetEase(Ease::Linear)
      .SetLink(this)
      .OnComplete([this, write] { engine().tweens().To(alpha_, 0.0f, 0.8f, write).SetEase(Ease::Linear).SetLink(this); });
}

}  // namespace torvaline
