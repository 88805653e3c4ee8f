/*
 * Starts one endless scale tween on its object; yoyo looping retraces each growth, so a full pulse
 * takes one second.
 */
#include "hub/RewardCoinFlashing.h"

#include "platform/scene/TransformTweens.h"

namespace torvaline {

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
}  // namespace

void RewardCoinFlashing::Start() {
  platform::DOScale(gameObject(), kPulseScale, kPulseSeconds).SetLoops(-1, platform::LoopType::Yoyo);
}

}  // namespace torvaline
