/*
 * Plays the weigh-in as a chain of tweens on one number, shown_. WeightIn dresses the room, reads
 * the body weight into kg_ and starts Step 1; each step's completion starts the next, and the last
 * one names the class and then shows the start button. GoToStadium leaves through the overlay
 * fade. The swings touch only shown_, while kg_ stays fixed for the whole run.
 */
#include "career/Merlegeles.h"

#include <array>

#include "career/CompetitionDontDestroy.h"
#include "career/Competitions.h"
#include "hub/Sounds.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/Material.h"
#include "platform/media/Texture2D.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/LoadSave.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::LoopType;
using platform::Text;
namespace Random = platform::Random;

namespace torvaline {

namespace {
constexpr const char* kEmissionMap = "_EmissionMap";

// The six steps of the reading: the target is kg + sign x r (r drawn from [0, spread] when the
// step starts), over `seconds`.
struct ReadingStep {
  float sign;
  float spread;
  float seconds;
};
// At 80 kg the targets fall in 80 to 82, 79.2 to 80 and 80 to 80.5, then exactly 80, then 79.8 to
// 80, and 80 again. The last row needs a spread of 0 for the reading to end on the true weight.
constexpr std::array<ReadingStep, 6> kSteps = {{{+1, 2.0f, 0.3f},
                                                {-1, 0.8f, 0.2f},
                                                {+1, 0.5f, 0.2f},
                                                {0, 0, 0.1f},
                                                {-1, 0.2f, 0.3f},
                                                {0, 0, 0.4f}}};
}  // namespace

void Merlegeles::WeightIn() {
  SetMerlegelesColors();
  LoadSave* save = LoadSave::instance.get();
  if (!save) Debug::LogError("Merlegeles: no save record; weighing 0 kg");
  // Without a record the sequence still runs to its end on 0 kg, so the start button appears all
  // the same.
  kg_ = save ? save->saveData.ShownWeight() : 0;
  shown_ = 0;
  Step(1);
}

void Merlegeles::Step(int step) {
  const ReadingStep& s = kSteps[static_cast<size_t>(step - 1)];
  toWeight_ = s.spread > 0 ? kg_ + s.sign * Random::Range(0.0f, s.spread) : kg_;
  // shown_ carries over between steps, so each tween begins where the one before it ended.
  platform::Tween t = engine().tweens().To([this] { return shown_; }, [this](float v) { shown_ = v; }, toWeight_,
                                           s.seconds);
  t.SetLink(this);
  // The first step climbs from 0 before the player's eyes; the later ones jump to their end value.
  if (step == 1) t.SetDelay(kFirstDelay).OnUpdate([this] { WriteReading(); });
  t.OnComplete([this, step] {
    if (step > 1) WriteReading();
    if (step < static_cast<int>(kSteps.size())) {
      Step(step + 1);
      return;
    }
    // The class is worked out before the button appears, so the player cannot start before the
    // carrier has been given it.
    DebugWeight();
    ShowStartButton();
  });
}

void Merlegeles::WriteReading() {
  if (Text* t = TextWeight.get()) t->text = platform::Format::F1(shown_);
}

void Merlegeles::SetMerlegelesColors() {
  Competitions* comps = CompetitionsObject.get();
  auto competition = comps ? comps->ShownCompetition() : nullptr;
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!competition || !carrier) {
    Debug::LogError("Merlegeles: no chosen competition; the floor and the wall keep their look");
    return;
  }
  if (MerlegelesFloor) MerlegelesFloor->SetColor(competition->matColor.ToColor());
  const int n = carrier->competitionNumber;
  // The floor is coloured by now, so a number without a picture leaves only the wall as it was.
  if (n < 0 || n >= static_cast<int>(comps->CompetitionBackgrounds.size())) {
    Debug::LogError("Merlegeles: no wall picture for competition " + std::to_string(n));
    return;
  }
  if (MerlegelesWall) {
    MerlegelesWall->SetMainTexture(comps->CompetitionBackgrounds[static_cast<size_t>(n)]);
    // Both slots take the same picture; if only one were set, the other would keep its previous
    // picture.
    MerlegelesWall->SetTexture(kEmissionMap, comps->CompetitionBackgrounds[static_cast<size_t>(n)]);
  }
}

void Merlegeles::DebugWeight() {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!carrier) {
    Debug::LogError("Merlegeles: no competition carrier to hold the weight class");
    return;
  }
  // Uses kg_, not shown_, so the random swings have no effect on the class.
  const std::string name = carrier->CheckWeightClasses(kg_);
  if (Text* t = WeighClassText.get()) {
    t->text = name;
    t->gameObject().SetActive(true);
  }
}

void Merlegeles::ShowStartButton() {
  if (Button* start = ButtonStart.get()) {
    start->gameObject().SetActive(true);
    start->interactable = true;
  }
  Text* label = TextStart.get();
  if (!label) return;
  label->color = Color{1, 1, 1, 0};
  // Yoyo with -1 loops runs the opacity 0, 1, 0 without end, one full pulse taking 2 s. The
  // callback holds a handle and checks it, since the label may be gone by then.
  engine()
      .tweens()
      .To(0.0f, 1.0f, kPulseSeconds,
          [label = platform::Handle<Text>(label)](float a) {
            if (Text* t = label.get()) t->color.a = a;
          })
      .SetLoops(-1, LoopType::Yoyo)
      .SetLink(label);
}

void Merlegeles::GoToStadium() {
  if (fade_.FadeToScene("Stadium", this, ImageMenuDarkBackgroundPrefab, CanvasTransform.get(), &ImageMenuDarkBackground))
    Sounds::Play(SoundType::MenuClick);
}

}  // namespace torvaline
