#pragma once
// The black overlay that precedes every screen switch and every scene load from the hub and the
// map: a full-screen image placed on a canvas, faded from transparent to black in 0.3 s (the
// default ease), after which the caller's action runs. The image takes every tap under it, so no
// control behind a fade can be pressed twice.
#include <functional>

#include "platform/scene/Engine.h"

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

}  // namespace BlackOverlay

}  // namespace torvaline
