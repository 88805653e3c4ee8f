/*
 * Keeps the state of one playing clip: PlayAnimation starts it from zero, even in mid-play, and
 * Update adds frame time until its length is reached.
 */
#include "platform/ui/TextAnimation.h"

#include "platform/scene/Engine.h"
#include "platform/core/Log.h"

namespace platform {

bool TextAnimation::PlayAnimation(int index) {
  if (index < 0 || index >= static_cast<int>(animations.size())) {
    Debug::LogError("TextAnimation on '" + gameObject().name + "': no animation " + std::to_string(index) + " (it has " +
                    std::to_string(animations.size()) + ")");
    return false;
  }
  current_ = index;
  playing_ = true;
  time_ = 0;
  ++plays_;
  return true;
}

void TextAnimation::Stop() { playing_ = false; }

void TextAnimation::Update() {
  if (!playing_) return;
  time_ += engine().time().deltaTime;
  float len = animations[static_cast<size_t>(current_)].length;
  // The margin absorbs rounding in the summed frame times: 0.9999995 already ends a clip of length
  // 1.
  if (len > 0 && time_ + 1e-6f >= len) playing_ = false;
}

}  // namespace platform
