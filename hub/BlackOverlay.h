#pragma once
// The black overlay that precedes every screen switch and every scene load from the hub and the
// map: a full-screen image placed on a canvas, faded from transparent to black in 0.3 s (the
// default ease), after which the caller's action runs. The image takes every tap under it, so no
// control behind a fade can be pressed twice.
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
}

namespace torvaline {

namespace BlackOverlay {

constexpr float kFadeSeconds = 0.3f;

// A template for the overlay image: a stretched, black, transparent image that takes taps.
platform::TemplateRef MakeTemplate();

// Places a copy of `prefab` under `canvas` (black, alpha 0, switched on), fades `*field`'s image
// to opaque black and runs `onDone` on completion. Each update colours the image that `*field`
// holds at that moment. The fade is tied to `owner`: if the owner dies first nothing more runs.
platform::GameObject* FadeIn(platform::Object* owner, const platform::TemplateRef& prefab, platform::GameObject* canvas,
                             platform::Handle<platform::Image>* field, std::function<void()> onDone);

// Fades an overlay back out over 0.3 s and destroys it (outside the hub, where no screen does).
void FadeOutAndDestroy(platform::Image* image);

// A fade-then-act step that runs once: Run fades the overlay in and then runs the action; while a
// step of the same guard is fading, another Run is ignored (logged) and returns false, so a second
// tap never destroys, opens or loads anything twice. A step that ends in a scene load holds the
// guard for good (nothing of the old scene may act after it); Release frees a held guard when the
// action could not go on.
class FadeGuard {
 public:
  enum class After { Release, Hold };

  bool Run(const std::string& what, platform::Object* owner, const platform::TemplateRef& prefab,
           platform::GameObject* canvas, platform::Handle<platform::Image>* field, std::function<void()> action,
           After after = After::Release);
  // A Run that ends in the load of `scene` and holds the guard. A build without that scene logs,
  // removes the overlay and frees the guard: the player is never left under a black screen.
  bool FadeToScene(const std::string& scene, platform::Object* owner, const platform::TemplateRef& prefab,
                   platform::GameObject* canvas, platform::Handle<platform::Image>* field);
  bool Busy() const { return busy_; }
  void Release() { busy_ = false; }

 private:
  bool busy_ = false;
};

}  // namespace BlackOverlay

}  // namespace torvaline
