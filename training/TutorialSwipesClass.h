#pragma once
// The hint set of the move games: one hint object per move index 0 to 7, object k showing the
// gesture of move k on its screen half. The hub places a copy under its main canvas when a workout
// starts and destroys it when the workout closes; the intro stage places its own. The games find
// it among the children of their main canvas.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class TutorialSwipesClass : public platform::Component {
 public:
  std::vector<platform::Handle<platform::GameObject>> SwipeGesturesTutorial;  // by move index

  // Hides every hint, then shows hint `moveIndex` (an index without a hint shows none, logged).
  void ShowHint(int moveIndex);
  void HideHints();

  // The hint set under the canvas it is placed on: a caption per move on its half of the screen,
  // all hidden. Hints take no taps, so swipes and controls under them work as ever.
  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
