/*
 * Fades a black image over a canvas and runs the caller's action once it is opaque. FadeIn does
 * the fade, FadeGuard::Run wraps it with a busy flag that turns away overlapping requests, and
 * FadeToScene adds a scene load that keeps the guard busy. The image is shared through the
 * caller's handle, `field`, which must live as long as the owner the tween is linked to.
 */
#include "hub/BlackOverlay.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

using platform::Color;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::MakeTemplate;
using platform::Object;
using platform::RectTransform;
using platform::TemplateRef;

namespace torvaline {

namespace BlackOverlay {

TemplateRef MakeTemplate() {
  return platform::MakeTemplate("ImageMenuDarkBackground", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    Image* image = root.AddComponent<Image>();
    image->color = Color{0, 0, 0, 0};
    image->raycastTarget = true;
  });
}

// A missing template or canvas doesn't block the switch: the action runs before FadeIn returns,
// and the result is null.
GameObject* FadeIn(Object* owner, const TemplateRef& prefab, GameObject* canvas, Handle<Image>* field,
                   std::function<void()> onDone) {
  if (!prefab || !canvas) {
    Debug::LogError("BlackOverlay: no overlay template or canvas; switching without a fade");
    if (onDone) onDone();
    return nullptr;
  }
  GameObject* g = Engine::Get().Instantiate(*prefab, canvas, false);
  Image* image = g->GetComponent<Image>();
  if (!image) image = g->AddComponent<Image>();
  image->color = Color{0, 0, 0, 0};
  *field = image;
  g->SetActive(true);
  // The tween is tied to the owner, which holds `field`: it never writes through a dead owner.
  Engine::Get()
      .tweens()
      .To(0.0f, 1.0f, kFadeSeconds,
          [field](float a) {
            if (Image* current = field->get()) current->color = Color{0, 0, 0, a};
          })
      .SetLink(owner)
      .OnComplete(std::move(onDone));
  return g;
}

void FadeOutAndDestroy(Image* image) {
  if (!image) return;
  Handle<Image> h(image);
  // The fade starts at the current alpha, so an overlay caught at 0.5 goes from 0.5 to 0 without a
  // jump.
  Engine::Get()
      .tweens()
      .To(image->color.a, 0.0f, kFadeSeconds,
          [h](float a) {
            if (Image* img = h.get()) img->color.a = a;
          })
      .SetLink(image)
      .OnComplete([h] {
        if (Image* img = h.get()) Destroy(&img->gameObject());
      });
}

bool FadeGuard::Run(const std::string& what, Object* owner, const TemplateRef& prefab, GameObject* canvas,
                    Handle<Image>* field, std::function<void()> action, After after) {
  if (busy_) {
    Debug::Log(what + " ignored: a fade is already running");
    return false;
  }
  // Set before FadeIn, which may run the action at once and clear the flag again; set afterwards,
  // it would leave the guard stuck.
  busy_ = true;
  // The guard lives in the owner, and the fade dies with the owner: `this` is valid on completion.
  FadeIn(owner, prefab, canvas, field, [this, after, action = std::move(action)] {
    // Freed before the action, so that the action may start another fade on this guard or destroy
    // the owner.
    if (after == After::Release) busy_ = false;
    if (action) action();
  });
  return true;
}

bool FadeGuard::FadeToScene(const std::string& scene, Object* owner, const TemplateRef& prefab, GameObject* canvas,
                            Handle<Image>* field) {
  return Run(
      "Loading \"" + scene + "\"", owner, prefab, canvas, field,
      [this, scene, field] {
        Engine& engine = Engine::Get();
        if (engine.HasScene(scene)) {
          engine.LoadScene(scene);
          return;
        }
        Debug::LogError("this build has no scene \"" + scene + "\"; staying here");
        // Run left the guard busy because of After::Hold, so staying in this scene has to free it
        // here.
        busy_ = false;
        if (Image* overlay = field->get()) Destroy(&overlay->gameObject());
      },
      After::Hold);
}

}  // namespace BlackOverlay

}  // namespace torvaline
