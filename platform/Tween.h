#pragma once
// Placeholder: the tween manager the engine steps once per frame.
namespace platform {
class TweenManager {
 public:
  void Update(float dt) { (void)dt; }
  void KillAll() {}
};
}  // namespace platform
