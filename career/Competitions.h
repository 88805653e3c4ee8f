#pragma once
// The competition screen of the world map: a competition's name, icon and animated background,
// the rules of each round, the poses the rounds call for, the winner's prize, then the category
// choice with the best stars of each category. A category is accepted only in its trunks and with
// every pose of the competition learned; then the weigh-in replaces the map view.
//
// When the map scene starts it also puts the contest look on the player, starts the map's music
// and adds a zero-star slot for every catalogue competition the inventory lacks, storing it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hub/BlackOverlay.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "progress/Catalogue.h"
#include "progress/Inventory.h"

namespace platform {
class Animator;
class CanvasGroup;
class Image;
class Text;
class Texture2D;
class Button;
struct Sprite;
}  // namespace platform

namespace torvaline {

class MapZoom;
class Merlegeles;
class CompetitionCategoryItem;

class Competitions : public platform::Component {
 public:
  platform::Handle<MapZoom> MapZoomObject;
  platform::Handle<platform::GameObject> Competition;  // no step reads it
  platform::Handle<platform::GameObject> CategorySelector;
  std::vector<platform::Handle<CompetitionCategoryItem>> CompetitionCategoryItems;  // by category
  std::shared_ptr<CompetitionInventoryObject> inventoryCompetition;
  std::shared_ptr<const CompetitionDatabaseObject> databaseCompetition;
  platform::Handle<platform::GameObject> CanvasTransform;
  platform::TemplateRef ImageMenuDarkBackgroundPrefab;
  platform::Handle<platform::Image> ImageMenuDarkBackground;
  bool canClick = false;  // gates the next button while the screen fades in
  bool inPoses = false;   // the pose list is shown
  platform::Handle<platform::CanvasGroup> CanvasGroupCompetition;
  platform::Handle<platform::GameObject> CompetitionItemObject;
  std::vector<std::shared_ptr<const platform::Sprite>> CompetitionIcons;          // by competition
  std::vector<std::shared_ptr<const platform::Texture2D>> CompetitionBackgrounds;  // the weigh-in's wall
  platform::Handle<platform::Image> CompetitionIconImage;
  platform::Handle<platform::Animator> BackgroundAnimator;
  platform::Handle<platform::Text> CompetitionNameText;
  platform::Handle<platform::GameObject> MapInventoryObject;  // the map view
  platform::Handle<platform::GameObject> WeightInObject;      // the weigh-in view
  platform::Handle<Merlegeles> MerlegelesObject;
  std::shared_ptr<PoseInventoryObject> inventoryPoses;
  int roundNumber = 0;
  platform::Handle<platform::Text> HeaderText, RoundNameText;  // no step writes them
  platform::Handle<platform::Text> JudgingText, PosesText;
  platform::Handle<platform::GameObject> RoundSelector;
  platform::Handle<platform::Text> AwardText;
  platform::Handle<platform::Image> AwardImage;
  std::vector<std::shared_ptr<const platform::Sprite>> AwardSprites;  // 0 coins, 1 diamonds
  platform::Handle<platform::GameObject> Music;
  std::array<std::string, 3> roundNameArray = {"/Symmetry round/", "/Tones round/", "/All round/"};
  std::array<std::string, 3> judgingArray = {
      "Muscle mass and symmetry are closely evaluated in this round.",
      "The bodybuilders do mandatory poses, flex their muscles, and this tends to show off bodyfat level.",
      "Muscle mass, bodyweight and symmetry are closely evaluated in this round."};
  int SelectedCategory = 0;  // no step reads it
  platform::Handle<platform::Button> NextButtonObject;  // the screen's next button (follows canClick)

  static constexpr const char* kLineBreak = "\n";
  static constexpr float kOpenDelay = 0.3f;
  static constexpr float kOpenSeconds = 1;
  static constexpr float kCloseSeconds = 0.5f;

  // Reads the competition and pose inventories from their stored settings.
  void Awake() override;
  void Start() override;
  // Empties the competition inventory's list in memory (the pose list only on quit).
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void SetPlayerToComp();
  void CheckCompetitionDatas(const CompetitionDatabaseObject& _database, CompetitionInventoryObject& _inventory);

  // A pin's tap: the overlay, then the screen on competition n.
  void ShowCompetitionDarkBackground(int _competitionNumber);
  void ShowCompetiton(int _competitionNumber);
  void ShowRules();
  void SetRulesText();
  void SetAwardText();
  void ShowPoses();
  void HideCompetition();
  void ShowCategorys();
  void SetCategorys();
  void NextButton();
  void NextRound();
  void PrevRound();
  void GoToCompetition(int _category);
  bool CheckforPant(int _category);
  void ShowMerlegelesDarkBackground();
  void HideCompetitionDarkBackground();
  void HideMerlegelesDarkBackground();

  // The competition the screen shows (the carrier's number), or none.
  std::shared_ptr<const CompetitionObject> ShownCompetition() const;

 private:
  int RoundCount() const;
  void SetCanClick(bool value);
  BlackOverlay::FadeGuard fade_;
};

}  // namespace torvaline
