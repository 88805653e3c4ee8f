#include "career/Competitions.h"

#include "career/CompetitionCategoryItem.h"
#include "career/CompetitionDontDestroy.h"
#include "career/MapZoom.h"
#include "career/Merlegeles.h"
#include "career/UiSwitch.h"
#include "hub/Sounds.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "progress/CompetitionCategories.h"
#include "progress/LoadSave.h"
#include "progress/SettingKeys.h"

using platform::Animator;
using platform::Button;
using platform::CanvasGroup;
using platform::Color;
namespace Debug = platform::Debug;
using platform::DOFade;
using platform::GameObject;
using platform::Image;
using platform::Text;

namespace torvaline {

using UiSwitch::SetOn;

namespace {
// For callers that need to write to the carrier: a missing one is logged with the purpose, and the
// null result is theirs to check.
CompetitionDontDestroy* Carrier(const char* forWhat) {
  CompetitionDontDestroy* c = CompetitionDontDestroy::instance.get();
  if (!c) Debug::LogError(std::string("Competitions: no competition carrier to ") + forWhat);
  return c;
}
}  // namespace

// Loading here puts the saved slots in place before Start looks for competitions that have none.
void Competitions::Awake() {
  if (inventoryCompetition) inventoryCompetition->Load();
  if (inventoryPoses) inventoryPoses->Load();
}

void Competitions::Start() {
  SetPlayerToComp();
  if (Read(engine().settings(), SettingKeys::kMusic) == 1) SetOn(Music, true);
  if (databaseCompetition && inventoryCompetition)
    CheckCompetitionDatas(*databaseCompetition, *inventoryCompetition);
  else
    Debug::LogError("Competitions: no competition catalogue or inventory");
  SetOn(WeightInObject, false);
  SetOn(MapInventoryObject, true);
}

// Only the competition list is emptied with the scene; the pose list stays filled until the
// application quits.
void Competitions::OnDestroy() {
  if (inventoryCompetition) inventoryCompetition->Container.clear();
}

void Competitions::OnApplicationQuit() {
  if (inventoryCompetition) inventoryCompetition->Container.clear();
  if (inventoryPoses) inventoryPoses->Container.clear();
}

void Competitions::SetPlayerToComp() {
  if (LoadSave* save = LoadSave::instance.get()) save->SetPlayerToCompetition();
  else Debug::LogError("Competitions: no player to put the contest look on");
}

// Gives each catalogue entry without a slot a default StarArray and leaves existing slots alone,
// so stars already won are kept when the catalogue grows. The inventory is saved even if nothing
// was added.
void Competitions::CheckCompetitionDatas(const CompetitionDatabaseObject& _database,
                                         CompetitionInventoryObject& _inventory) {
  for (const auto& competition : _database.Items)
    if (!_inventory.SlotOf(competition)) _inventory.AddItem(competition, StarArray());
  _inventory.Save();
}

// Null without a carrier, without a catalogue, or when the catalogue gives none for the number;
// callers test for it.
std::shared_ptr<const CompetitionObject> Competitions::ShownCompetition() const {
  CompetitionDontDestroy* carrier = CompetitionDontDestroy::instance.get();
  if (!carrier || !databaseCompetition) return nullptr;
  return databaseCompetition->GetItem(carrier->competitionNumber);
}

// Zero stands for no competition as well as for one without rounds.
int Competitions::RoundCount() const {
  auto c = ShownCompetition();
  return c ? static_cast<int>(c->Rounds.size()) : 0;
}

// Flag and button change together; NextButton tests the flag itself, so it holds even when there
// is no button object.
void Competitions::SetCanClick(bool value) {
  canClick = value;
  if (Button* next = NextButtonObject.get()) next->interactable = value;
}

// ---------------------------------------------------------------- opening the screen

void Competitions::ShowCompetitionDarkBackground(int _competitionNumber) {
  // The screen is swapped inside the fade's callback. The cover is lifted there too, even if
  // ShowCompetiton returned early, so an unknown number does not leave the overlay up.
  fade_.Run("Opening competition " + std::to_string(_competitionNumber), this, ImageMenuDarkBackgroundPrefab,
            CanvasTransform.get(), &ImageMenuDarkBackground, [this, _competitionNumber] {
              ShowCompetiton(_competitionNumber);
              HideCompetitionDarkBackground();
            });
}

void Competitions::HideCompetitionDarkBackground() {
  Image* overlay = ImageMenuDarkBackground.get();
  if (!overlay) return;
  overlay->color = Color::Black();
  overlay->gameObject().SetActive(true);
  BlackOverlay::FadeOutAndDestroy(overlay);
}

void Competitions::ShowCompetiton(int _competitionNumber) {
  auto competition = databaseCompetition ? databaseCompetition->GetItem(_competitionNumber) : nullptr;
  if (!competition) {
    Debug::LogError("Competitions: no competition " + std::to_string(_competitionNumber) + " in the catalogue");
    return;
  }
  // Blocks the next button until the fade-in below completes.
  SetCanClick(false);
  CanvasGroup* group = CanvasGroupCompetition.get();
  if (group) {
    group->alpha = 0;
    // HideCompetition turned both of these off, so a reopened screen needs them back on.
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  SetOn(CategorySelector, false);
  if (MapZoom* map = MapZoomObject.get()) map->mapWhere = 2;
  // Must come before ShowRules: the round count and the award are looked up through the number
  // stored here.
  if (CompetitionDontDestroy* carrier = Carrier("hold the chosen competition"))
    carrier->competitionNumber = _competitionNumber;
  roundNumber = 0;
  ShowRules();
  SetOn(CompetitionItemObject, true);
  if (Text* name = CompetitionNameText.get()) name->text = competition->CompetitionName;
  if (Image* icon = CompetitionIconImage.get()) {
    if (_competitionNumber < static_cast<int>(CompetitionIcons.size()))
      icon->SetSprite(CompetitionIcons[static_cast<size_t>(_competitionNumber)]);
    else
      Debug::LogError("Competitions: no icon for competition " + std::to_string(_competitionNumber));
  }
  if (Animator* background = BackgroundAnimator.get()) background->SetInteger("BackgroundAnimNum", _competitionNumber);
  // With no group there is no fade to wait for, so clicks are allowed at once.
  if (group)
    DOFade(*group, 1, kOpenSeconds).SetDelay(kOpenDelay).SetLink(this).OnComplete([this] { SetCanClick(true); });
  else
    SetCanClick(true);
}

void Competitions::ShowRules() {
  inPoses = false;
  // With a single round there is nothing to switch between, so the selector is hidden.
  SetOn(RoundSelector, RoundCount() > 1);
  SetRulesText();
  SetAwardText();
}

void Competitions::SetRulesText() {
  SetOn(PosesText.get(), false);
  Text* judging = JudgingText.get();
  if (!judging) return;
  // Rules and poses share the screen, so showing one text hides the other.
  SetOn(judging, true);
  // The names and texts go by round position; a competition has at most three rounds.
  if (roundNumber < 0 || roundNumber >= static_cast<int>(roundNameArray.size())) {
    Debug::LogError("Competitions: round " + std::to_string(roundNumber) + " has no rules text");
    judging->text.clear();
    return;
  }
  judging->text = roundNameArray[static_cast<size_t>(roundNumber)] + kLineBreak +
                  judgingArray[static_cast<size_t>(roundNumber)];
}

void Competitions::SetAwardText() {
  auto competition = ShownCompetition();
  if (!competition) return;
  // Coins take precedence: a coin prize of 1 or more shows that amount with sprite 0, while a coin
  // prize of 0 shows the diamond amount with sprite 1.
  const bool coins = competition->winnerPriceCoin >= 1;
  if (Text* award = AwardText.get())
    award->text = std::to_string(coins ? competition->winnerPriceCoin : competition->winnerPriceDiamond);
  const size_t sprite = coins ? 0 : 1;
  if (Image* image = AwardImage.get(); image && sprite < AwardSprites.size()) image->SetSprite(AwardSprites[sprite]);
}

void Competitions::ShowPoses() {
  inPoses = true;
  SetOn(JudgingText.get(), false);
  Text* poses = PosesText.get();
  if (!poses) return;
  SetOn(poses, true);
  // Lists the poses of all rounds in round order, one per line, whichever round was on show. An id
  // the catalogue lacks is logged and left out.
  std::string text = std::string("POSES:") + kLineBreak;
  auto competition = ShownCompetition();
  const PoseDatabaseObject* catalogue = inventoryPoses ? &inventoryPoses->database() : nullptr;
  if (competition && catalogue)
    for (const auto& round : competition->Rounds)
      for (int id : round.Poses) {
        auto pose = catalogue->GetItem(id);
        if (!pose) {
          Debug::LogError("Competitions: pose " + std::to_string(id) + " is not in the pose catalogue");
          continue;
        }
        text += "- " + pose->PoseNameText + kLineBreak;
      }
  poses->text = text;
}

// Steps through the rounds, then the poses, then closes. With 3 rounds, two taps take roundNumber
// from 0 to 2; the third finds 2 + 1 equal to 3 and shows the poses, and the fourth, with inPoses
// set, hides the screen.
void Competitions::NextButton() {
  if (!canClick) return;
  Sounds::Play(SoundType::MenuClick);
  if (roundNumber + 1 != RoundCount()) {
    ++roundNumber;
    SetRulesText();
  } else if (inPoses) {
    HideCompetition();
  } else {
    ShowPoses();
  }
}

void Competitions::NextRound() {
  const int rounds = RoundCount();
  if (rounds <= 0) return;
  Sounds::Play(SoundType::Select);
  // Wraps past the end: with 3 rounds, 2 is followed by 0.
  roundNumber = roundNumber + 1 >= rounds ? 0 : roundNumber + 1;
  SetRulesText();
}

void Competitions::PrevRound() {
  const int rounds = RoundCount();
  // Without this guard, zero rounds would make the wrap below yield -1.
  if (rounds <= 0) return;
  Sounds::Play(SoundType::Select);
  // Wraps the other way: with 3 rounds, 0 is followed by 2.
  roundNumber = roundNumber <= 0 ? rounds - 1 : roundNumber - 1;
  SetRulesText();
}

void Competitions::HideCompetition() {
  // The screen is leaving: its controls take no further tap, now or once it is hidden.
  SetCanClick(false);
  CanvasGroup* group = CanvasGroupCompetition.get();
  if (!group) {
    ShowCategorys();
    return;
  }
  group->interactable = false;
  // blocksRaycasts stays on until the fade ends, so the fading screen still catches taps meant for
  // nothing beneath it. The callback fetches the group again because it may be gone by then.
  DOFade(*group, 0, kCloseSeconds).SetLink(this).OnComplete([this] {
    if (CanvasGroup* g = CanvasGroupCompetition.get()) g->blocksRaycasts = false;
    ShowCategorys();
  });
}

void Competitions::ShowCategorys() {
  SetOn(CategorySelector, true);
  SetCategorys();
}

void Competitions::SetCategorys() {
  auto competition = ShownCompetition();
  if (!competition || !inventoryCompetition) return;
  StarArray stars = inventoryCompetition->GetCsillagok(competition);
  // An item's place in the list is its category number, so the list must follow the order of the
  // star array.
  for (size_t i = 0; i < CompetitionCategoryItems.size(); ++i)
    if (CompetitionCategoryItem* item = CompetitionCategoryItems[i].get())
      item->SetCategoryItem(stars.Get(static_cast<int>(i)));
}

// ---------------------------------------------------------------- the entry rules

void Competitions::GoToCompetition(int _category) {
  // Stores the category first, then checks the trunks, then the poses; only when both pass does
  // the weigh-in open. A refusal leaves the stored category in place, and the next choice
  // overwrites it.
  Sounds::Play(SoundType::Select);
  if (CompetitionDontDestroy* carrier = Carrier("hold the chosen category")) carrier->categoryNumber = _category;
  if (!CheckforPant(_category)) return;
  std::string names;
  auto competition = ShownCompetition();
  if (competition && inventoryPoses) {
    const PoseDatabaseObject& catalogue = inventoryPoses->database();
    for (const auto& round : competition->Rounds)
      for (int id : round.Poses) {
        auto pose = catalogue.GetItem(id);
        const PoseInventorySlot* slot = inventoryPoses->SlotOf(pose);
        // Only a pose with a slot marked as not owned holds the player back; one without a slot is
        // passed over.
        if (!slot || slot->owned) continue;
        if (!names.empty()) names += ", ";
        names += pose->PoseNameText;
      }
  }
  // An empty list means no pose is lacking; otherwise the names, joined by commas, go into the
  // popup.
  if (names.empty()) {
    ShowMerlegelesDarkBackground();
    return;
  }
  if (MapZoom* map = MapZoomObject.get()) map->ShowPopUpOk("NEEDED POSE", "You need to learn " + names + " pose!");
}

bool Competitions::CheckforPant(int _category) {
  LoadSave* save = LoadSave::instance.get();
  platform::Avatar* avatar = save ? save->avatar.get() : nullptr;
  if (!avatar) {
    Debug::LogError("Competitions: no player avatar to check the trunks of");
    return false;
  }
  const std::string worn = avatar->GetWardrobeItemName("Pant");
  // Wearing nothing or an out-of-range category is refused without a popup. The range test also
  // protects the kCategoryTrunks index below.
  if (worn.empty() || _category < 0 || _category >= kCategoryCount) return false;
  if (TrunksEnter(_category, worn)) return true;
  if (MapZoom* map = MapZoomObject.get())
    map->ShowPopUpOk("WRONG PANT", kCategoryTrunks[static_cast<size_t>(_category)].wrongPantText);
  return false;
}

void Competitions::ShowMerlegelesDarkBackground() {
  // Same fade and overlay handle as opening a competition. The weigh-in object is switched on
  // before WeightIn runs on it, all ahead of the cover lifting.
  fade_.Run("Opening the weigh-in", this, ImageMenuDarkBackgroundPrefab, CanvasTransform.get(),
            &ImageMenuDarkBackground, [this] {
              SetOn(MapInventoryObject, false);
              SetOn(WeightInObject, true);
              if (Merlegeles* weighIn = MerlegelesObject.get()) weighIn->WeightIn();
              HideMerlegelesDarkBackground();
            });
}

void Competitions::HideMerlegelesDarkBackground() { HideCompetitionDarkBackground(); }

}  // namespace torvaline
