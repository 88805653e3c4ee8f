#pragma once
// One step of a talk, and the event a step fires. Both are filled from the character's talk data
// (progress/TalkData.h) when the scene dresses the character; TalkEvents binds each event's name
// to what it does.
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace torvaline {

class Character;

// A step's event: its listeners hear the speaking character. `name` is the operation the talk's
// data names ("" for an event made in code).
struct MyEvent : platform::Event<Character&> {
  std::string name;
};

struct Duma {
  bool showBubble = false;
  int AnimNumber = 0;  // the avatar's "AnimNum" while the step's bubble shows
  std::string header;
  std::string text;
  std::vector<MyEvent> EventsEnd;  // only the first ever fires

  bool HasEvent() const { return !EventsEnd.empty(); }
  // A step without a bubble that fires an event ends its talk; one without either shows a bubble.
  bool EndsTalk() const { return !showBubble && HasEvent(); }
  void FireFirst(Character& speaker) {
    if (HasEvent()) EventsEnd.front().Invoke(speaker);
  }
};

}  // namespace torvaline
