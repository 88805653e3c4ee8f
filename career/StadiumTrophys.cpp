/*
 * Awards coloured trophies and then runs the placing ceremony as a chain of tweens. CreateTrophy
 * stores the place in the competition inventory and ShowTextPlace reads it back from there, so
 * trophies must be created before the ceremony starts. SetTrophyToCamera flies the player's holder
 * to the camera and hands over to ShowTextPlace, which ends by switching on the OK button. A
 * missing holder, camera point or text shortens this chain without breaking it.
 */
#include "career/StadiumTrophys.h"

#include "career/StadiumCompetitionInventory.h"
#include "career/StadiumMiniGame.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/media/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "training/SetAnimator.h"

namespace Debug = platform::Debug;
using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Quaternion;

namespace torvaline {

namespace {
constexpr float kFullTurn = 360;
}  // namespace

std::string StadiumTrophys::PlaceText(int place) {
  switch (place) {
    case 1: return "1st Place";
    case 2: return "2nd Place";
    case 3: return "3rd Place";
    default: return "";
  }
}

void StadiumTrophys::CreateTrophy(int contestant, int competitionNum, int place) {
  // Stored before the template check, so the place can still be announced when no trophy is made.
  // A later call overwrites it.
  if (StadiumCompetitionInventory* owner = StadiumCompetitionInventoryObject.get()) owner->position = place;
  // With three templates the numbers 0 to 2 pass; an empty slot is refused like a number out of
  // range.
  if (competitionNum < 0 || competitionNum >= static_cast<int>(TrophysPrefabs.size()) ||
      !TrophysPrefabs[static_cast<size_t>(competitionNum)]) {
    Debug::LogError("StadiumTrophys: no trophy for competition " + platform::Format::Int(competitionNum));
    return;
  }
  GameObject* holder = (contestant == 2 ? TrophyPosOpponent2 : contestant == 1 ? TrophyPosOpponent1 : TrophyPosPlayer).get();
  GameObject* trophy = engine().Instantiate(*TrophysPrefabs[static_cast<size_t>(competitionNum)], holder, false);
  TrophyObject = trophy;
  if (platform::Renderer* r = trophy->GetComponentInChildren<platform::Renderer>(true))
    r->material().SetColor(place == 3 ? bronzeColor : place == 2 ? SilverColor : goldColor);
  trophy->SetActive(true);
}

void StadiumTrophys::SetTrophyToCamera() {
  GameObject* trophy = TrophyPosPlayer.get();
  GameObject* target = TrophyCameraPos.get();
  if (!trophy || !target) {
    Debug::LogError("StadiumTrophys: no trophy holder or camera point; the place is shown at once");
    ShowTextPlace();
    return;
  }
  // The holder is moved, and the trophy travels along as its child.
  platform::DOMove(*trophy, target->Position(), kFlySeconds).OnComplete([this] { ShowTextPlace(); });
  // A turn about the vertical axis every second, from the start pose on, for as long as the scene lives.
  platform::Handle<GameObject> h(trophy);
  // Shared by both callbacks: OnStart fills it when the spin begins, and each update builds on it
  // instead of on the last rotation, so rounding errors don't pile up. A quarter second into a
  // turn the holder stands at start plus 90 degrees, and the restart from 360 to 0 shows no jump.
  auto start = std::make_shared<Quaternion>();
  engine()
      .tweens()
      .To(0.0f, kFullTurn, kSpinSeconds,
          [h, start](float degrees) {
            if (GameObject* g = h.get()) g->localRotation = *start * Quaternion::Euler(0, degrees, 0);
          })
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart)
      .SetDelay(kFlySeconds)
      .SetLink(trophy)
      .OnStart([h, start] {
        if (GameObject* g = h.get()) *start = g->localRotation;
      });
}

void StadiumTrophys::ShowTextPlace() {
  platform::Text* text = TextPlace.get();
  StadiumCompetitionInventory* owner = StadiumCompetitionInventoryObject.get();
  // Without an inventory the place is 0, which takes the first gradient and PlaceText's default
  // case.
  const int place = owner ? owner->position : 0;
  auto done = [this] {
    if (GameObject* ok = ButtonOk.get()) ok->SetActive(true);
    if (StadiumCompetitionInventory* o = StadiumCompetitionInventoryObject.get()) o->SetPlace();
  };
  if (!text) {
    done();
    return;
  }
  text->gameObject().SetActive(true);
  text->SetGradientPreset(place == 3 ? Gradient3rd : place == 2 ? Gradient2nd : Gradient1st);
  text->text = PlaceText(place);
  text->fontSize = 0;
  platform::DOFontSize(*text, kPlaceFontSize, kPlaceTextSeconds).OnComplete(done);
}

void StadiumTrophys::ButtonOkClick() {
  // The flag is never reset, so a second click can't call BackToMap again.
  if (okPressed_) return;
  okPressed_ = true;
  if (StadiumMiniGame* game = StadiumMiniGameObject.get())
    if (SetAnimator* anim = game->SetAnimatorObject.get()) anim->SetNumber(0);
  if (StadiumCompetitionInventory* owner = StadiumCompetitionInventoryObject.get()) owner->BackToMap();
}

}  // namespace torvaline
