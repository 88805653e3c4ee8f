#pragma once
// The intro stage's loading bar: counts the three stage avatars as they get ready. At exactly
// three the black cover lifts in 1 s (then its object is switched off), and the timeline on this
// object starts at once; the audio source on this object is switched on when the cover is gone.
// Counts past three start nothing.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class CanvasGroup;
class Slider;
}  // namespace platform

namespace torvaline {

class StageLoader : public platform::Component {
 public:
  static constexpr int kStageAvatars = 3;

  float charcterNumber = 0;  // stage avatars ready so far
  platform::Handle<platform::CanvasGroup> ImageBlack;  // the black cover
  float alpha = 1;  // the cover's opacity
  float sliderValue = 0;
  platform::Handle<platform::Slider> LoadingSlider;

  void StageCharacterLoaded();
};

}  // namespace torvaline
