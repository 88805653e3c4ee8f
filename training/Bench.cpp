#include "training/Bench.h"

#include "platform/media/Renderer.h"
#include "platform/scene/GameObject.h"

using platform::Quaternion;

namespace torvaline {

namespace {
// The back rest's angle about X for each position (360 looks like 0: upright).
constexpr float kBackAngle[3] = {270, 315, 360};
}  // namespace

void Bench::FixedUpdate() {
  int p = static_cast<int>(position);
  if (p < 0 || p > 2) p = 0;
  if (platform::GameObject* back = backSupport.get()) back->localRotation = Quaternion::Euler(kBackAngle[p], 0, 180);
  if (platform::Renderer* support = verticalSupport.get()) support->SetEnabled(position == Position::flat);
}

}  // namespace torvaline
