#include "hub/Character.h"

#include "hub/MenuController.h"
#include "hub/TalkEvents.h"
#include "hub/Talking.h"
#include "platform/scene/Engine.h"
#include "platform/avatar/Avatar.h"
#include "platform/core/AssetLoad.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/store/Settings.h"
#include "platform/ui/Image.h"
#include "progress/SettingKeys.h"
#include "progress/TalkData.h"

using platform::Animator;
using platform::Assets;
using platform::Avatar;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::GameObject;
using platform::Handle;
using platform::Image;

namespace torvaline {

namespace {
// The black overlay of the screen switch in progress, as it is before a talk starts: what the
// talk's first event opens may begin a switch of its own, whose overlay must stay.
Handle<Image> SwitchOverlay() {
  // Without a live hub the handle is empty, and RemoveOverlay then does nothing.
  MenuController* hub = MenuController::Live();
  return hub ? hub->ImageMenuDarkBackground : Handle<Image>();
}
void RemoveOverlay(const Handle<Image>& overlay) {
  if (Image* image = overlay.get()) Destroy(&image->gameObject());
}
}  // namespace

void Character::SetHidden(bool hidden) {
  if (GameObject* dca = DCA.get())
    if (auto* avatar = dca->GetComponentInChildren<Avatar>(true)) avatar->hide = hidden;
}

Talking* Character::TalkAt(int index) const {
  // With two talks, 0 and 1 are valid and 2 gives null; a talk that is gone also reads as null
  // through its handle. Callers take null as no talk.
  if (index < 0 || index >= static_cast<int>(Talkings.size())) return nullptr;
  return Talkings[static_cast<size_t>(index)].get();
}

void Character::ShowDCA() {
  SetHidden(false);
  if (GameObject* dca = DCA.get()) dca->SetActive(true);
  ShowTalking();
}

void Character::ShowTalking() {
  Handle<Image> overlay = SwitchOverlay();
  if (Talking* talk = TalkAt(TalkingNum)) {
    talk->ShowTalking(*this);
  } else {
    Debug::Log("Character: " + Name + " has no talk " + std::to_string(TalkingNum) + "; opening its screen");
    OpenScreen.Invoke(*this);
  }
  RemoveOverlay(overlay);
}

void Character::ShowPoseTalking() {
  SetHidden(false);
  if (GameObject* dca = DCA.get()) dca->SetActive(true);
  Handle<Image> overlay = SwitchOverlay();
  Talking* talk = PoseTalking.get();
  if (!talk) {
    Debug::LogError("Character: " + Name + " has no pose introduction; opening the pose screen");
    if (MenuController* hub = MenuController::Live()) hub->ShowPoseSelector();
    RemoveOverlay(overlay);
    return;
  }
  talk->ShowTalking(*this);
  RemoveOverlay(overlay);
  Store(engine().settings(), SettingKeys::kPoseDuma, 1);
}

void Character::Hide() { SetHidden(true); }

void Character::ShowConversation() {
  // The running talk comes first because the pose introduction has no number and TalkingNum may
  // name another talk.
  if (Talking* talk = runningTalking.get()) talk->ShowConversation();
  else if (Talking* numbered = TalkAt(TalkingNum)) numbered->ShowConversation();
}

void Character::SetAnimNum(int animNum) {
  if (GameObject* dca = DCA.get())
    if (Animator* animator = dca->GetComponentInChildren<Animator>(true)) animator->SetInteger("AnimNum", animNum);
}

namespace {
Talking* MakeTalk(GameObject& parent, const std::string& name, const TalkingData& data, bool pose,
                  const TalkEvents& events) {
  Talking* talk = parent.CreateChild(name)->AddComponent<Talking>();
  talk->poseTalking = pose;
  for (const DumaData& d : data.duma) {
    Duma step;
    step.showBubble = d.showBubble;
    step.AnimNumber = d.AnimNumber;
    step.header = d.header;
    step.text = d.text;
    for (const std::string& eventName : d.EventsEnd) {
      MyEvent& e = step.EventsEnd.emplace_back();
      e.name = eventName;
      events.Attach(e);
    }
    talk->duma.push_back(std::move(step));
  }
  return talk;
}
}  // namespace

void Character::SetTalks(const CharacterTalksData& data, const TalkEvents& events) {
  // Each talk has its own child object, so the whole object goes, not just the component.
  for (const auto& t : Talkings)
    if (Talking* talk = t.get()) Destroy(&talk->gameObject());
  if (Talking* pose = PoseTalking.get()) Destroy(&pose->gameObject());
  Talkings.clear();
  PoseTalking = nullptr;
  // Position i becomes the number that TalkingNum selects; a talk without steps still takes its
  // place, so later numbers don't shift.
  for (size_t i = 0; i < data.Talkings.size(); ++i)
    Talkings.push_back(MakeTalk(gameObject(), "Talking" + std::to_string(i), data.Talkings[i], false, events));
  // With no pose steps PoseTalking stays null, and ShowPoseTalking goes straight to the pose
  // screen.
  if (!data.PoseTalking.duma.empty()) PoseTalking = MakeTalk(gameObject(), "PoseTalking", data.PoseTalking, true, events);
  // A fresh event drops the earlier bindings, so setting talks again can't fire a former screen as
  // well.
  OpenScreen = MyEvent{};
  OpenScreen.name = data.screen;
  events.Attach(OpenScreen);
}

void Character::LoadTalks(std::string_view path, const TalkEvents& events) {
  SetTalks(*Assets::Load<CharacterTalksData>(path), events);
}

}  // namespace torvaline
