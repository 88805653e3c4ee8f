#pragma once
// The start object of the hub's loading screen: the tap-to-start hand-over of the first hub entry
// of a run, and the direct main screen of a return from the world map. Destroying its object ends
// the loading screen's display.
#include "platform/scene/Component.h"

namespace torvaline {

class StartGame : public platform::Component {
 private:
  float tweenTime = 3;  // the first entry's camera blend and the length of its timer

 public:
  // Bound to the start button.
  void ClickToStart();
  void ClickToStartFromWorldMap();

  float TweenTime() const { return tweenTime; }

  // Logs "isPlayingMusic = true", enables the main camera's audio source and lets the music play.
  static void StartMusic();
};

}  // namespace torvaline
