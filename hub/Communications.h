#pragma once
// The speech-bubble panel of a running talk: the bubble box with the step's header and text and
// the next control. The talk places it on the main canvas at its first bubble and destroys it
// when it ends; one panel serves every bubble of that talk.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Text;
}

namespace torvaline {

class Character;

class Communications : public platform::Component {
 public:
  platform::Handle<platform::GameObject> Bubble;  // the box that bounces in
  platform::Handle<platform::Text> BubbleHeader, BubbleText;
  platform::Handle<Character> CommunicationCharacter;
  int talkingNum = 0;        // the character's TalkingNum when the panel was made
  bool poseTalking = false;  // copied from the talk that made the panel

  void SetTexts(const std::string& header, const std::string& text);
  // The next control: shows the next step of the character's running talk.
  void NextButton();

  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
