#pragma once
// Talks as data: what a talking character of the hub says, one asset per character at
// "Talks/<character>" (assets/Talks/<character>.json):
//
//   {
//     "screen": "ShowStreetWorkoutSelector",
//     "Talkings": [ {"duma": [step, step, ...]}, ... ],
//     "PoseTalking": {"duma": [step, ...]}
//   }
//
// - "Talkings" are indexed by the character's TalkingNum, which its opener sets before each start:
//   a trainer's talk 0 greets a returning player and talk i + 1 introduces workout i of his place;
//   a shopkeeper holds one talk per catalogue item, in catalogue order.
// - "PoseTalking" is the trainers' introduction of the pose screen; other characters leave it out.
// - "screen" names the operation that opens the character's own screen: it runs instead of a talk
//   when the opener asks for a talk the character does not have.
// - A step: {"showBubble": true, "AnimNumber": 0, "header": "...", "text": "...",
//   "EventsEnd": ["ShowPosing"]}. A bubble step shows the header and the text while the avatar's
//   "AnimNum" plays AnimNumber. A step without a bubble that names an event ends the talk by
//   firing its first event (later names never fire); the event of a bubble step fires only on the
//   first step, when the talk starts. Members left out take the defaults below.
// - Events name one of kTalkOperations; the hub scene binds each name to what it does.
//
// Every shipped talk must end in a step that fires an event: a talk that runs out of steps gives
// the camera back with the HUD still hidden and no screen open. The content check holds that.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace torvaline {

struct DumaData {
  bool showBubble = false;
  int AnimNumber = 0;
  std::string header;
  std::string text;
  std::vector<std::string> EventsEnd;

  bool HasEvent() const { return !EventsEnd.empty(); }
  // A step without a bubble that fires an event; the talk ends there.
  bool EndsTalk() const { return !showBubble && HasEvent(); }

  template <class V>
  void Visit(V& v) {
    v("showBubble", showBubble);
    v("AnimNumber", AnimNumber);
    v("header", header);
    v("text", text);
    v("EventsEnd", EventsEnd);
  }
};

struct TalkingData {
  std::vector<DumaData> duma;

  template <class V>
  void Visit(V& v) {
    v("duma", duma);
  }
};

struct CharacterTalksData {
  std::string screen;
  std::vector<TalkingData> Talkings;
  TalkingData PoseTalking;

  template <class V>
  void Visit(V& v) {
    v("screen", screen);
    v("Talkings", Talkings);
    v("PoseTalking", PoseTalking);
  }
};

// The folder of the talk assets, and the trainers' talks by place (0 the beach, 1 the outside gym,
// 2 the inside gym), in the order of the places' workout inventories.
constexpr const char* kTalksFolder = "Talks";
constexpr std::array<const char*, 3> kTrainerTalks = {"Talks/StreetWorkoutTrainer", "Talks/OutsideGymTrainer",
                                                      "Talks/InsideGymTrainer"};
// The shops' keepers: one talk per item of their catalogue (foods, supplements), in its order.
constexpr const char* kFoodTruckCookTalks = "Talks/FoodTruckCook";
constexpr const char* kSupplementShopkeeperTalks = "Talks/SupplementShopkeeper";

// The operations a talk step's event may name.
constexpr std::array<std::string_view, 9> kTalkOperations = {
    "ShowStreetWorkoutSelector",  // the workout selector's view
    "ShowEatMenu",                // the food truck's menu (camera blend 2 s)
    "ShowSupplementSelector",     // the supplement shop's carousel (camera blend 2 s)
    "ShowPosing",                 // the pose screen
    "MoveCameraToCharacter",      // free-look camera on, the HUD back after 2 s
    "HideHUD",
    "CloseMenu",                  // the HUD back
    "HideMenu",                   // nothing
    "DoSomeThing",                // nothing
};

inline bool IsTalkOperation(std::string_view name) {
  for (std::string_view op : kTalkOperations)
    if (op == name) return true;
  return false;
}

// The index of the step whose event ends the talk, walking it as a player taps through it; -1
// when the talk runs out of steps without one.
inline int EndingStep(const TalkingData& talk) {
  for (size_t i = 0; i < talk.duma.size(); ++i)
    if (talk.duma[i].EndsTalk()) return static_cast<int>(i);
  return -1;
}

}  // namespace torvaline
