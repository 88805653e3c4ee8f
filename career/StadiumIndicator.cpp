#include "career/StadiumIndicator.h"

#include "platform/media/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progress/LoadSave.h"

namespace torvaline {

void StadiumIndicator::Start() {
  if (platform::GameObject* marker = Indicator.get()) rect_ = &platform::RectTransform::Of(*marker);
  if (!isPlayer) return;
  if (LoadSave* save = LoadSave::instance.get()) target = save->PlayerIndicatorTransform;
}

void StadiumIndicator::Update() {
  platform::GameObject* t = target.get();
  platform::RectTransform* marker = rect_.get();
  platform::Camera* camera = cam.get();
  if (!t || !marker || !camera) return;
  // Both watches look (and record), whatever the other found.
  const bool still = target_.Same(t) & camera_.Same(&camera->gameObject());
  if (!still || !known_ || camera->fieldOfView != fieldOfView_) {
    const platform::Vector3 p = camera->WorldToScreenPoint(t->Position());
    point_ = {p.x, p.y};
    fieldOfView_ = camera->fieldOfView;
    known_ = true;
  }
  // The marker is anchored at the screen's lower-left corner, so its position is the screen point.
  marker->anchoredPosition = point_;
}

}  // namespace torvaline
