/*
 * Plays the level-up banner as a chain of tweens, each started by the completion of the one
 * before, about 1.9 s in all. The last completion records the level as seen, asks the hub for the
 * rate prompt and destroys the banner.
 */
#include "hub/LevelUp.h"

#include "hub/MenuController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/tween/Tween.h"
#include "progress/LoadSave.h"

using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
using platform::Tween;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kOffscreenX = 2000;

// Reads and writes x alone, so the height set in the template is kept.
Tween MoveLocalX(GameObject* g, float x, float seconds) {
  return Engine::Get().tweens().To([g] { return g->localPosition.x; }, [g](float v) { g->localPosition.x = v; }, x,
                                   seconds);
}
}  // namespace

void LevelUp::Show() {
  GameObject* text = LevelUpText.get();
  if (!text) return;
  // Starts at +2000 and later leaves towards -2000, so the text crosses the screen in one
  // direction.
  text->localPosition.x = kOffscreenX;
  MoveLocalX(text, 0, kSlideSeconds).SetLink(this).OnComplete([this, text] {
    engine().tweens().Timer(kHoldSeconds).SetLink(this).OnComplete([this, text] {
      MoveLocalX(text, -kOffscreenX, kSlideSeconds).SetLink(this).OnComplete([this] {
        // The destroy comes last, since the callback still belongs to this banner; the prompt is
        // opened by the hub and outlives it.
        if (LoadSave* save = LoadSave::instance.get()) save->lastCharacterLevel = save->characterLevel;
        if (MenuController* hub = MenuController::Live()) hub->ShowRateIt();
        Destroy(&gameObject());
      });
    });
  });
}

TemplateRef LevelUp::MakeTemplate() {
  return platform::MakeTemplate("LevelUp", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    LevelUp* banner = root.AddComponent<LevelUp>();
    Text* t = Widgets::AddText(root, "LevelUpText", "LEVEL UP!", {0, 200}, {1200, 160}, 96);
    t->SetGradientPreset("Gold");
    banner->LevelUpText = &t->gameObject();
  });
}

}  // namespace torvaline
