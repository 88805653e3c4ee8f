/*
 * Keeps a table from operation names to functions and connects talk events to it by name. Hub
 * fills the table with defaults, Bind and BindView replace entries, and Attach hands an event the
 * entry in force at that moment, so views have to be bound before the events are attached.
 */
#include "hub/TalkEvents.h"

#include "hub/Character.h"
#include "hub/MenuController.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "progress/TalkData.h"

namespace Debug = platform::Debug;

namespace torvaline {

namespace {
constexpr float kShopViewBlendSeconds = 2;

// Where a talk leads when its screen is not in this scene: the main screen, never a talk camera
// with the HUD hidden.
TalkEvents::Operation BackToMainScreen(std::string what) {
  return [what](Character& c) {
    Debug::LogError("Talking: " + c.Name + ": " + what + "; back to the main screen");
    if (MenuController* hub = MenuController::Live()) hub->SetMenu("Main");
  };
}

// Looks up the live hub when the event fires, not when it is bound; with no hub the operation does
// nothing.
template <class F>
TalkEvents::Operation OnHub(F call) {
  return [call](Character&) {
    if (MenuController* hub = MenuController::Live()) call(*hub);
  };
}
}  // namespace

TalkEvents TalkEvents::Hub() {
  TalkEvents t;
  // Fallbacks until BindView replaces them under the same name.
  for (const char* view : {"ShowStreetWorkoutSelector", "ShowEatMenu", "ShowSupplementSelector"})
    t.Bind(view, BackToMainScreen(std::string("this scene has no view for ") + view));
  t.Bind("ShowPosing", OnHub([](MenuController& hub) { hub.ShowPoseSelector(); }));
  t.Bind("MoveCameraToCharacter", OnHub([](MenuController& hub) { hub.MoveCameraToCharacter(); }));
  t.Bind("HideHUD", OnHub([](MenuController& hub) { hub.HideHUD(); }));
  t.Bind("CloseMenu", OnHub([](MenuController& hub) { hub.CloseMenu(); }));
  t.Bind("HideMenu", [](Character&) {});
  t.Bind("DoSomeThing", [](Character&) {});
  return t;
}

void TalkEvents::Bind(std::string_view name, Operation op) {
  // Refusing unknown names here keeps a misspelt binding from sitting unused in the table.
  if (!IsTalkOperation(name)) {
    Debug::LogError("TalkEvents: \"" + std::string(name) + "\" is no talk operation; not bound");
    return;
  }
  for (auto& [bound, fn] : ops_)
    if (bound == name) {
      fn = std::move(op);
      return;
    }
  ops_.emplace_back(std::string(name), std::move(op));
}

void TalkEvents::BindView(std::string_view name, std::function<void()> open) {
  // Worked out now and captured as a bool, so the stored function does not hold on to the caller's
  // name.
  const bool shop = name == "ShowEatMenu" || name == "ShowSupplementSelector";
  Bind(name, [shop, open = std::move(open)](Character&) {
    // Set before the opener runs, so that the camera change it makes uses this blend.
    if (shop) MenuController::SetBlendTime(kShopViewBlendSeconds);
    if (open) open();
  });
}

void TalkEvents::Attach(MyEvent& event) const {
  for (const auto& [bound, fn] : ops_)
    if (bound == event.name) {
      event.AddListener(fn);
      return;
    }
  Debug::LogError("TalkEvents: a talk names the event \"" + event.name + "\", which is no talk operation");
  event.AddListener(BackToMainScreen("its talk names no known event"));
}

}  // namespace torvaline
