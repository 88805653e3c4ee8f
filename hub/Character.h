#pragma once
// A talking non-player character of the hub: a trainer or a shopkeeper, with its avatar object,
// its talks and, for the trainers, the pose screen's introduction. Its opener sets TalkingNum and
// calls ShowDCA, which shows the avatar and starts that talk; the talk's last step opens the
// opener's screen through its event.
//
// The talks come from data (progress/TalkData.h): SetTalks or LoadTalks builds one Talking per
// conversation under the character and binds every step's event through a TalkEvents table.
#include <string>
#include <string_view>
#include <vector>

#include "hub/Duma.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
}

namespace torvaline {

class Talking;
class TalkEvents;
struct CharacterTalksData;

class Character : public platform::Component {
 public:
  std::string Name;
  int CharacterNumber = 0;
  platform::Handle<platform::GameObject> DCA;                  // the avatar (hide flag, animator)
  platform::Handle<platform::GameObject> CommunicationCamPos;  // the talk camera's pose
  platform::Handle<platform::GameObject> Bubble;               // the talk indicator; off once a talk starts
  platform::Handle<platform::Image> DarkBackgroundImage;       // dims the scene while it speaks
  std::vector<platform::Handle<Talking>> Talkings;             // indexed by TalkingNum
  platform::Handle<Talking> PoseTalking;                       // trainers only
  int TalkingNum = 1;  // the talk ShowDCA starts; its opener sets it before each start
  // Opens the character's own screen: fired instead of a talk when TalkingNum names none.
  MyEvent OpenScreen;
  // The talk started last, whatever its kind; the bubble's next control advances it.
  platform::Handle<Talking> runningTalking;

  // Unhides the avatar, switches its object on and starts talk TalkingNum.
  void ShowDCA();
  // Starts talk TalkingNum (or, when there is none, opens the screen at once), then removes the
  // black overlay the screen switch left.
  void ShowTalking();
  // Unhides the avatar, starts the pose introduction, removes the black overlay and stores
  // "PoseDuma" = 1, so that later visits open the pose screen without it.
  void ShowPoseTalking();
  // Sets the avatar's hide flag; the object stays on.
  void Hide();
  // Shows the next step of the running talk (of talk TalkingNum when none has started).
  void ShowConversation();
  // Sets the avatar animator's "AnimNum".
  void SetAnimNum(int animNum);

  // Replaces the character's talks with `data`'s, binding each event's name through `events`.
  void SetTalks(const CharacterTalksData& data, const TalkEvents& events);
  // SetTalks with the talk asset at `path` (a missing or broken asset leaves no talks, logged).
  void LoadTalks(std::string_view path, const TalkEvents& events);

 private:
  void SetHidden(bool hidden);
  Talking* TalkAt(int index) const;
};

}  // namespace torvaline
