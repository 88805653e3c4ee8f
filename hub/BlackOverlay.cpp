#include "hub/BlackOverlay.h"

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

}  // namespace BlackOverlay

}  // namespace torvaline
