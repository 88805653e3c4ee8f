#pragma once
// What the events of the talks do in a scene. A talk's data names each event after an operation
// (kTalkOperations in progress/TalkData.h); the scene builder makes one table, binds the views of
// the screens it has, and hands the table to every talking character it dresses, whose events
// then call the bound operations with the speaking character.
//
//   TalkEvents events = TalkEvents::Hub();
//   events.BindView("ShowEatMenu", [] { ... the food truck's menu ... });
//   character->LoadTalks("Talks/FoodTruckCook", events);
//
// Hub() binds the hub's own operations. A screen view that the scene has not bound yet leads
// back to the main screen with a log line, so no talk can leave the player without a screen.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvaline {

class Character;
struct MyEvent;

class TalkEvents {
 public:
  using Operation = std::function<void(Character&)>;

  // ShowPosing (the pose screen), MoveCameraToCharacter, HideHUD, CloseMenu, and HideMenu and
  // DoSomeThing, which do nothing; the three screen views lead back to the main screen.
  static TalkEvents Hub();

  // Binds an operation of kTalkOperations, replacing its earlier binding; another name is logged
  // and ignored.
  void Bind(std::string_view name, Operation op);
  // Binds a screen view's opener. The food truck's and the supplement shop's views come in with
  // a 2 s camera blend, as their operations ask; the workout selector's keeps its opener's blend.
  void BindView(std::string_view name, std::function<void()> open);
  // Makes `event` call the operation its name is bound to. A name that is no operation (a fault
  // of the data) is logged and leads back to the main screen.
  void Attach(MyEvent& event) const;

 private:
  std::vector<std::pair<std::string, Operation>> ops_;
};

}  // namespace torvaline
