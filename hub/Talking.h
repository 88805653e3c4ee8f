#pragma once
// One conversation of a talking character: its steps in order, and while it runs the talk camera
// on the character, the character's dark overlay, the speech bubble and the hidden HUD.
//
// A talk starts with ShowTalking. A first step without a bubble that fires an event ends it there
// (the event opens the character's screen and nothing else moves). Otherwise the first step's
// event, if any, fires at once, the free-look camera's pose is kept, and the talk camera shows the
// first bubble. Each tap on the bubble's next control shows the next step: a bubble, or a step
// without a bubble that fires its event, removes the bubble and the overlay and leaves the view to
// the screen it opens. Tapping past the last step gives the free-look camera back (0.01 s + 0.5 s)
// and fires nothing; the HUD stays hidden until a screen shows it.
#include <optional>
#include <string>
#include <vector>

#include "hub/Duma.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace torvaline {

class Character;
class Communications;

class Talking : public platform::Component {
 public:
  struct CameraPose {
    platform::Vector3 position;
    platform::Quaternion rotation;
  };

  int ConversationState = 0;  // the next step to show
  std::vector<Duma> duma;
  std::optional<CameraPose> DefaultCamPos;  // the free-look camera's pose when the bubbles began
  platform::Handle<Character> character;
  platform::Handle<Communications> Communication;
  bool poseTalking = false;

  void ShowTalking(Character& c);
  void SetCameraToSpeek();
  void ShowConversation();
  void SetCameraToFreeFromDuma();
  void ShowBubble(const std::string& header, const std::string& text);
  void HideBubble();
  void HideDarkBackgroundImage();
};

}  // namespace torvaline
