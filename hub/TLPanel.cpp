/*
 * Drives one value, myFloat, up when the panel is enabled and down when it is closed, and derives
 * scale and alpha from it in ValueChange. Both directions share the fade_ handle, so starting one
 * stops the other.
 */
#include "hub/TLPanel.h"

#include "hub/Sounds.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"

using platform::CanvasGroup;

namespace torvaline {

namespace {
constexpr float kStartScale = 0.8f;
}

void TLPanel::Awake() {
  CanvasGroupGo = GetComponent<CanvasGroup>();
  if (!CanvasGroupGo) platform::Debug::LogError("TLPanel on '" + gameObject().name + "': no opacity group; it only grows");
}

void TLPanel::OnEnable() {
  // A closing fade left running would reach Completed and switch off the panel just opened.
  fade_.Kill();
  myFloat = 0;
  // Cleared at once, because the fade's first step comes only after waitTime.
  if (CanvasGroup* g = CanvasGroupGo.get()) g->alpha = 0;
  fade_ = engine()
              .tweens()
              .To(0.0f, 1.0f, animSpeed,
                  [this](float v) {
                    myFloat = v;
                    ValueChange();
                  })
              .SetDelay(waitTime)
              .SetLink(this);
}

void TLPanel::ValueChange() {
  // With animSpeed 0.1 a half shown panel gets 0.8 + 0.5 * 0.1 = 0.85.
  scale = kStartScale + myFloat * animSpeed;
  gameObject().localScale = {scale, scale, scale};
  if (CanvasGroup* g = CanvasGroupGo.get()) g->alpha = myFloat;
}

void TLPanel::DisablePanel() {
  Sounds::Play(SoundType::Back);
  fade_.Kill();
  fade_ = engine()
              .tweens()
              .To([this] { return myFloat; }, [this](float v) { myFloat = v; }, 0.0f, animSpeed)
              .SetLink(this)
              .OnUpdate([this] { ValueChange(); })
              .OnComplete([this] { Completed(); });
}

void TLPanel::Completed() { gameObject().SetActive(false); }

}  // namespace torvaline
