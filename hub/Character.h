#pragma once
// A talking non-player character of the hub: a trainer or a shopkeeper with its avatar object.
// The talks themselves (bubbles, steps, the talk camera) are not built yet; a pose introduction
// goes straight to the step that opens the pose screen.
#include "platform/scene/Engine.h"

namespace torvaline {

class Character : public platform::Component {
 public:
  std::string Name;
  int CharacterNumber = 0;
  platform::Handle<platform::GameObject> DCA;  // the avatar object
  int TalkingNum = 1;

  // Unhides the avatar and switches its object on.
  void ShowDCA();
  // Starts the pose screen's introduction: stores "PoseDuma" = 1, removes the hub's overlay and
  // opens the pose screen, as the introduction's closing step does.
  void ShowPoseTalking();
  // Sets the avatar's hide flag.
  void Hide();
};

}  // namespace torvaline
