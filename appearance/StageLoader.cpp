/*
 * Each ready report raises the count and moves the bar, and the report that reaches the full count
 * starts both the cover's fade and the timeline.
 */
#include "appearance/StageLoader.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/media/Audio.h"
#include "platform/media/Timeline.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace torvaline {

namespace {
constexpr float kCoverSeconds = 1;
}

void StageLoader::StageCharacterLoaded() {
  charcterNumber += 1;
  // The count is a float, so one avatar of three gives 0.33; an integer division would stay at 0
  // until the third.
  sliderValue = charcterNumber / kStageAvatars;
  if (platform::Slider* bar = LoadingSlider.get()) bar->SetValue(sliderValue);
  platform::Debug::Log("Stage loading: " + platform::Format::General(sliderValue));
  // A fourth report has already set the bar's value to 1.33 by here, but it cannot start the fade
  // again.
  if (charcterNumber != kStageAvatars) return;

  // The callbacks use this component, hence the link to it.
  engine()
      .tweens()
      .To(1.0f, 0.0f, kCoverSeconds,
          [this](float a) {
            alpha = a;
            if (platform::CanvasGroup* cover = ImageBlack.get()) cover->alpha = a;
          })
      .SetLink(this)
      .OnComplete([this] {
        // Gone from view, the cover and its bar leave the screen too.
        if (platform::CanvasGroup* cover = ImageBlack.get()) cover->gameObject().SetActive(false);
        if (platform::AudioSource* audio = GetComponent<platform::AudioSource>()) audio->SetEnabled(true);
      });
  if (platform::Timeline* timeline = GetComponent<platform::Timeline>())
    timeline->Play();
  else
    platform::Debug::LogError("StageLoader: no timeline on its object; the intro does not play");
}

}  // namespace torvaline
