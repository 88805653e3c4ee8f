/*
 * Recomputes the look and the button of the map pins from the stored stars in a single pass.
 * SetCompetitionsOnMap walks the catalogue, not the pin list, carrying the star total and whether
 * the previous competition was passed. Each pin found is first reset to its closed state and then
 * dressed by the branch it falls in; a passed pin also has its stripe coloured through SetCsik.
 * The running values are local, so the pass can be repeated after the stars change.
 */
#include "career/CompetitionsMapItems.h"

#include "career/CompetitionMapItem.h"
#include "career/Competitions.h"
#include "career/UiSwitch.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Button;
using platform::CanvasGroup;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Image;
using platform::Text;

namespace torvaline {

using UiSwitch::SetOn;

namespace {
void SetGradient(const platform::Handle<Text>& text, const std::shared_ptr<const platform::TextGradient>& g) {
  if (Text* t = text.get()) t->SetGradientPreset(g);
}
}  // namespace

void CompetitionsMapItems::SetCompetitionsOnMap() {
  Competitions* comps = CompetitionsObject.get();
  if (!comps || !comps->databaseCompetition || !comps->inventoryCompetition) {
    Debug::LogError("CompetitionsMapItems: no competition catalogue or inventory; the pins stay as they are");
    return;
  }
  const CompetitionDatabaseObject& db = *comps->databaseCompetition;
  int total = 0;
  bool previousPassed = false;
  for (int i = 0; i < db.Count(); ++i) {
    const auto& competition = db.Items[static_cast<size_t>(i)];
    // Added before the comparison, so a competition's own stars count towards its own need. With
    // needs of 3 and 6 and stars of 3 and 1, the totals are 3 and 4: pin 0 is passed and pin 1
    // shows "4/6".
    for (int stars : comps->inventoryCompetition->GetCsillagok(competition).values()) total += stars;
    CompetitionMapItem* pin = i < static_cast<int>(CompetitionMapItemObjects.size())
                                  ? CompetitionMapItemObjects[static_cast<size_t>(i)].get()
                                  : nullptr;
    const bool passed = total >= competition->csillagNeeded;
    const bool playable = !passed && (i == 0 || previousPassed);
    // Stored before the check for a missing pin, so a gap in the pin list neither loses stars nor
    // locks the pin after it.
    previousPassed = passed;
    if (!pin) {
      Debug::LogError("CompetitionsMapItems: no pin for competition " + std::to_string(i));
      continue;
    }
    pin->competitionNumber = i;
    Button* button = pin->GetComponent<Button>();
    // The locked branch sets only colours: it relies on the button, the laurel and the star text
    // being switched off here.
    if (button) button->interactable = false;
    SetOn(pin->BaberImage.get(), false);
    Text* stars = pin->StarsCanvasGroupAndText.get();
    SetOn(stars, false);
    if (Text* city = pin->CityText.get()) city->text = competition->CityName;
    CanvasGroup* starsGroup = stars ? stars->GetComponent<CanvasGroup>() : nullptr;
    Image* picture = pin->CompetitionImage.get();

    if (passed) {
      if (starsGroup) starsGroup->alpha = 0;
      SetGradient(pin->StarsCanvasGroupAndText, GradientYellow);
      SetGradient(pin->CityText, GradientYellow);
      if (picture) picture->color = goldColor;
      SetOn(pin->BaberImage.get(), true);
      SetCsik(i, true);
      if (button) button->interactable = true;
      continue;
    }
    if (starsGroup) starsGroup->alpha = 1;
    if (stars) stars->text = std::to_string(total) + "/" + std::to_string(competition->csillagNeeded);
    if (playable) {
      SetGradient(pin->StarsCanvasGroupAndText, GradientBasic);
      SetGradient(pin->CityText, GradientBasic);
      if (picture) picture->color = Color::White();
      if (button) button->interactable = true;
      SetOn(stars, true);
    } else {
      SetGradient(pin->CityText, GradientGray);
      if (picture) picture->color = kLockedTint;
    }
  }
}

void CompetitionsMapItems::SetCsik(int competitionNumber, bool _enabled) {
  if (!_enabled || competitionNumber < 0 || competitionNumber >= static_cast<int>(CompetitionMapItemObjects.size()))
    return;
  if (CompetitionMapItem* pin = CompetitionMapItemObjects[static_cast<size_t>(competitionNumber)].get())
    if (Image* stripe = pin->Csik.ImageCsikFull.get()) stripe->color = goldColor;
}

}  // namespace torvaline
