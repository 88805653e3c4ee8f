#include "career/StadiumLoading.h"

#include "career/CompetitionDontDestroy.h"
#include "career/Opponent.h"
#include "career/Stadium.h"
#include "career/StadiumCompetitionInventory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "progress/LoadSave.h"
#include "progress/SettingKeys.h"

namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
namespace Random = platform::Random;
using platform::Slider;
using platform::Text;

namespace torvaline {

void StadiumLoading::Start() {
  Stadium* stadium = StadiumObject.get();
  StadiumCompetitionInventory* owner = stadium ? stadium->StadiumCompetitionInventoryObject.get() : nullptr;
  auto competition = owner ? owner->CarriedCompetition() : nullptr;
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (competition && carrier) {
    // A negative number turns into a huge size_t here and fails both bounds checks below, so the
    // pictures stay as they are.
    const size_t n = static_cast<size_t>(carrier->competitionNumber);
    if (Text* t = CompetitionNameText.get()) t->text = competition->CompetitionName;
    if (Image* icon = CompetitionIconImage.get(); icon && n < CompetitionIcons.size()) icon->SetSprite(CompetitionIcons[n]);
    if (Image* picture = LoadingImage.get(); picture && n < CompetitionBackgrounds.size())
      picture->SetSprite(CompetitionBackgrounds[n]);
  } else {
    Debug::LogError("StadiumLoading: no competition carried here; the loading screen keeps its look");
  }
  if (GameObject* first = Opponent1.get()) first->SetActive(true);
  else Debug::LogError("StadiumLoading: no first opponent; the contest cannot start");
}

void StadiumLoading::ListenTo(Opponent& first, Opponent& second) {
  first.Generated.AddListener(this, [this](Opponent& o) { OnOpponentGenerated(o); });
  second.Generated.AddListener(this, [this](Opponent& o) { OnOpponentGenerated(o); });
}

void StadiumLoading::OnOpponentGenerated(Opponent& opponent) {
  for (const auto& c : counted_)
    if (c.get() == &opponent) {
      Debug::Log("StadiumLoading: that opponent was already counted; notice ignored");
      return;
    }
  if (static_cast<int>(counted_.size()) >= AllLoadingCharactersNumber) return;
  counted_.emplace_back(&opponent);
  UpdatedOpponents += 1;
  // The first opponent gives 1 / 2 = 0.5, the second 2 / 2 = 1.
  const float target = UpdatedOpponents / static_cast<float>(AllLoadingCharactersNumber);
  const float seconds = Random::Range(kStepMin, kStepMax);
  // The count is read when the move ends. If both notices arrive before the first move is over,
  // both callbacks see 2, and started_ stops the second start.
  auto then = [this] {
    if (static_cast<int>(UpdatedOpponents) == AllLoadingCharactersNumber) {
      StartContest();
      return;
    }
    if (GameObject* second = Opponent2.get(); second && !second->ActiveSelf()) second->SetActive(true);
  };
  // Without a bar, a timer of the same length runs the same callback, so the contest does not
  // depend on the slider.
  if (Slider* bar = LoadingSlider.get())
    platform::DOValue(*bar, target, seconds).SetLink(this).OnComplete(then);
  else
    engine().tweens().Timer(seconds).SetLink(this).OnComplete(then);
}

void StadiumLoading::StartContest() {
  if (started_) return;
  started_ = true;
  Debug::Log("Start");
  if (Stadium* stadium = StadiumObject.get()) stadium->StartStadium();
  platform::Settings& settings = engine().settings();
  if (GameObject* sound = Sound.get(); sound && Read(settings, SettingKeys::kSound) == 1) sound->SetActive(true);
  if (GameObject* music = Music.get(); music && Read(settings, SettingKeys::kMusic) == 1) music->SetActive(true);
  platform::Destroy(&gameObject());
}

void StadiumLoading::SetPlayer() {
  if (LoadSave* save = LoadSave::instance.get()) save->SetPlayerToCompetition();
}

}  // namespace torvaline
