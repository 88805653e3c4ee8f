/*
 * Prepares the stage for the carried competition and plays the intro as a chain of timers ending
 * in the contest. StartStadium is the entry; from there each Show method fills its texts or
 * switches cameras and passes IntroStep a callback that starts the next one, so the order of the
 * intro lies in these callbacks. Competition data comes from the inventory owner and the carrier.
 * Scene objects that are not bound are skipped, so the chain still runs to its end.
 */
#include "career/Stadium.h"

#include "career/CompetitionDontDestroy.h"
#include "career/Opponent.h"
#include "career/StadiumCompetitionInventory.h"
#include "career/StadiumContest.h"
#include "career/UiSwitch.h"
#include "platform/core/Log.h"
#include "platform/media/LightBeam.h"
#include "platform/media/Renderer.h"
#include "platform/media/Texture2D.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/CharacterDatas.h"
#include "progress/LoadSave.h"
#include "progress/PlayerDontDestroy.h"

using platform::CanvasGroup;
using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::LightBeam;
using platform::Renderer;
using platform::Text;
using platform::Texture2D;

namespace torvaline {

using UiSwitch::SetOn;
using UiSwitch::SetText;

namespace {
constexpr const char* kEmissionMap = "_EmissionMap";

// Entry n of a per-competition array, or none (logged).
std::shared_ptr<const Texture2D> TextureAt(const std::vector<std::shared_ptr<const Texture2D>>& list, int n,
                                           const char* what) {
  if (n >= 0 && n < static_cast<int>(list.size())) return list[static_cast<size_t>(n)];
  Debug::LogError(std::string("Stadium: no ") + what + " for competition " + std::to_string(n));
  return nullptr;
}
}  // namespace

void Stadium::SetPlayerToComp() {
  if (LoadSave* save = LoadSave::instance.get()) save->SetPlayerToCompetition();
}

void Stadium::StartStadium() {
  // A second call would start a second chain of timers beside the first, with both switching the
  // same texts and cameras.
  if (started_) return;
  started_ = true;
  if (PlayerDontDestroy* rig = PlayerDontDestroy::instance.get())
    if (GameObject* spot = PlayerPosition.get()) {
      rig->gameObject().SetPosition(spot->Position());
      rig->gameObject().SetRotation(spot->Rotation());
    }
  CreateStadium();
  // The titles must be off before the first step, which waits out its delay before showing any.
  HideIntroTexts();
  ShowCompetitionWhere();
}

// Works from the catalogue entry for colours and name, and from the competition number for
// textures. When either the entry or the carrier is missing it returns before changing anything.
void Stadium::CreateStadium() {
  StadiumCompetitionInventory* owner = StadiumCompetitionInventoryObject.get();
  auto c = owner ? owner->CarriedCompetition() : nullptr;
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!c || !carrier) {
    Debug::LogError("Stadium: no competition carried here; the stage keeps its look");
    return;
  }
  const int n = carrier->competitionNumber;
  auto beams = [](const std::vector<platform::Handle<GameObject>>& lights, Color color) {
    for (const auto& l : lights)
      if (GameObject* g = l.get()) {
        // The colour is set before the object is switched on, so the light appears in the
        // competition's colour.
        if (LightBeam* beam = g->GetComponent<LightBeam>()) beam->color = color;
        g->SetActive(true);
      }
  };
  beams(Lights_color1, c->LightColor1.ToColor());
  beams(Lights_color2, c->LightColor2.ToColor());
  if (Renderer* floor = Szinpad.get()) floor->material().SetColor(c->matColor.ToColor());
  // One texture serves both the backdrop and the stage front, as main texture and as emission map,
  // and both are tinted with the first light colour. Without an entry for this competition it is
  // null, and the tint is still applied.
  auto backdrop = TextureAt(HatterTextures, n, "backdrop texture");
  if (Renderer* back = Hatter.get()) {
    back->material().SetColor(c->LightColor1.ToColor());
    back->material().SetMainTexture(backdrop);
    back->material().SetTexture(kEmissionMap, backdrop);
  }
  SetText(CompetitionNameBackgroundText, c->CompetitionName);
  if (Renderer* logo = Logo.get()) logo->material().SetMainTexture(TextureAt(LogoTextures, n, "logo texture"));
  if (Renderer* front = Szinpad_Front.get()) {
    front->material().SetMainTexture(backdrop);
    front->material().SetTexture(kEmissionMap, backdrop);
    front->material().SetColor(c->LightColor1.ToColor());
  }
}

void Stadium::HideIntroTexts() {
  SetOn(Line1Text, false);
  SetOn(Line2Text, false);
  SetOn(WeightCategoryText, false);
}

std::string Stadium::GetCategoryName(int categoryNumber) {
  switch (categoryNumber) {
    case 0: return "Men's PHYSIQUE";
    case 1: return "Men's CLASSIC PHYSIQUE";
    case 2: return "Men's BODYBUILDING";
    default: return "";
  }
}

// Waits `delay`, runs `show`, then runs `next` after `seconds`; a step therefore lasts the sum of
// the two. The city title with 2 + 2 ends at +4, and the category, with 1 + 2, shows at +5 and
// ends at +7.
void Stadium::IntroStep(float delay, float seconds, std::function<void()> show, std::function<void()> next) {
  platform::Tween t = engine().tweens().Timer(seconds);
  if (delay > 0) t.SetDelay(delay);
  // The callbacks hold this component's pointer, so the timer is linked to the component.
  t.SetLink(this).OnStart(std::move(show)).OnComplete(std::move(next));
}

void Stadium::ShowCompetitionWhere() {
  StadiumCompetitionInventory* owner = StadiumCompetitionInventoryObject.get();
  // The texts are filled while still hidden. Without a competition they keep their content and the
  // intro goes on.
  if (auto c = owner ? owner->CarriedCompetition() : nullptr) {
    SetText(Line1Text, c->CityName);
    SetText(Line2Text, c->CountryName);
  }
  IntroStep(
      kWhereDelay, kTitleSeconds,
      [this] {
        SetOn(Line1Text, true);
        SetOn(Line2Text, true);
      },
      [this] {
        HideIntroTexts();
        ShowCompetitionCategory();
      });
}

void Stadium::ShowCompetitionCategory() {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  // With no carrier, -1 selects the empty name, so the step keeps its place in the timing but
  // shows no text.
  SetText(WeightCategoryText, GetCategoryName(carrier ? carrier->categoryNumber : -1));
  IntroStep(
      kTitleDelay, kTitleSeconds, [this] { SetOn(WeightCategoryText, true); },
      [this] {
        HideIntroTexts();
        ShowCompetitionClass();
      });
}

// Reuses the text object of the category step, which has hidden it by now, so the change of
// wording is not seen. The class is named from the player's shown weight in the save record.
void Stadium::ShowCompetitionClass() {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  LoadSave* save = LoadSave::instance.get();
  if (carrier && save) SetText(WeightCategoryText, carrier->CheckWeightClasses(save->saveData.ShownWeight()));
  else Debug::LogError("Stadium: no carrier or save record to name the weight class");
  IntroStep(
      kTitleDelay, kTitleSeconds, [this] { SetOn(WeightCategoryText, true); },
      [this] {
        HideIntroTexts();
        ShowOpponent1();
      });
}

void Stadium::ShowOpponent1() {
  // Close-ups have no delay, so the camera changes as soon as the titles are hidden. The cut is
  // made in `show`, and each later close-up first switches off the camera of the one before.
  IntroStep(
      0, kCloseUpSeconds,
      [this] {
        SetOn(CameraMain, false);
        SetOn(CameraOpponent1, true);
        // The card is filled from the opponent's record as it stands at this moment.
        if (CharacterDatas* card = CharacterDatasObject.get())
          if (Opponent* o = Opponent1.get()) card->ShowCharacterDatas(*o);
      },
      [this] { ShowOpponent2(); });
}

void Stadium::ShowOpponent2() {
  IntroStep(
      0, kCloseUpSeconds,
      [this] {
        SetOn(CameraOpponent1, false);
        SetOn(CameraOpponent2, true);
        if (CharacterDatas* card = CharacterDatasObject.get())
          if (Opponent* o = Opponent2.get()) card->ShowCharacterDatas(*o);
        // Audience and scenery go off with this cut, and this class does not switch them on again.
        SetOn(Audiance1, false);
        SetOn(Audiance2, false);
        SetOn(Enviroment, false);
      },
      [this] { ShowPlayer(); });
}

void Stadium::ShowPlayer() {
  IntroStep(
      0, kCloseUpSeconds,
      [this] {
        SetOn(CameraOpponent2, false);
        SetOn(CameraPlayer, true);
        if (CharacterDatas* card = CharacterDatasObject.get()) card->ShowPlayerDatas();
      },
      [this] {
        // The stat card has to be gone before the hand-over, since the contest expects a stage
        // without it.
        if (CharacterDatas* card = CharacterDatasObject.get()) card->gameObject().SetActive(false);
        ShowFirstPose();
      });
}

void Stadium::ShowFirstPose() {
  if (contestStarted_) return;
  // Set before the checks, so the hand-over is tried once only, and ContestStarted is true even
  // when no contest is bound.
  contestStarted_ = true;
  SetOn(CameraPlayer, false);
  StadiumCompetitionInventory* owner = StadiumCompetitionInventoryObject.get();
  StadiumContest* contest = StadiumMiniGameObject.get();
  if (!contest || !owner) {
    Debug::LogError("Stadium: no contest to hand over to");
    return;
  }
  contest->StartContest(owner->inventoryPoses, owner->inventoryCompetition);
}

void Stadium::ShowIndicators() {
  // Fully visible at once, and nothing keeps writing it: the contest's end hides them again.
  if (CanvasGroup* g = IndicatorCanvasGroup.get()) g->alpha = 1;
}

}  // namespace torvaline
