#pragma once
// The stadium's controller: when the loading is done it puts the player on the stage, dresses the
// stage for the competition (light colours, floor, backdrop, logo) and plays the 25 s intro: city
// and country, the category, the weight class, then a close-up of each contestant with his stat
// card. The intro's end hands over to the contest (StartContest of StadiumMiniGameObject).
//
// Intro marks from the start: city and country +2 s (hidden +4), category +5 (hidden +7), weight
// class +8 (hidden +10), opponent 1 +10, opponent 2 +15 (audience and scenery off), the player +20,
// the contest +25. No input is taken during the intro.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class CanvasGroup;
class Renderer;
class Text;
class Texture2D;
}  // namespace platform

namespace torvaline {

class CharacterDatas;
class Opponent;
class StadiumCompetitionInventory;
class StadiumContest;

class Stadium : public platform::Component {
 public:
  platform::Handle<StadiumContest> StadiumMiniGameObject;
  platform::Handle<StadiumCompetitionInventory> StadiumCompetitionInventoryObject;
  std::vector<platform::Handle<platform::GameObject>> Lights_color1, Lights_color2;  // two lights each
  platform::Handle<platform::Renderer> Szinpad, Szinpad_Front, Hatter, Logo;
  platform::Handle<platform::Text> CompetitionNameBackgroundText;
  std::vector<std::shared_ptr<const platform::Texture2D>> HatterTextures, LogoTextures;  // by competition
  platform::Handle<platform::Text> Line1Text, Line2Text;
  platform::Handle<platform::Text> WeightCategoryText;  // category, weight class, round names
  platform::Handle<platform::GameObject> PlayerPosition;
  platform::Handle<CharacterDatas> CharacterDatasObject;
  platform::Handle<Opponent> Opponent1, Opponent2;
  platform::Handle<platform::CanvasGroup> IndicatorCanvasGroup;
  platform::Handle<platform::GameObject> CameraMain, CameraOpponent1, CameraOpponent2, CameraPlayer;
  std::vector<platform::Handle<platform::GameObject>> CamerasPose;
  platform::Handle<platform::GameObject> Audiance1, Audiance2, Enviroment;

  static constexpr float kWhereDelay = 2, kTitleDelay = 1, kTitleSeconds = 2, kCloseUpSeconds = 5;

  void SetPlayerToComp();
  // Called once, when the loading is done: places the rig, dresses the stage, starts the intro.
  void StartStadium();
  void CreateStadium();
  void HideIntroTexts();
  // "Men's PHYSIQUE", "Men's CLASSIC PHYSIQUE", "Men's BODYBUILDING"; "" for any other number.
  static std::string GetCategoryName(int categoryNumber);
  void ShowCompetitionWhere();
  void ShowCompetitionCategory();
  void ShowCompetitionClass();
  void ShowOpponent1();
  void ShowOpponent2();
  void ShowPlayer();
  void ShowFirstPose();
  // The contestants' screen markers become fully visible (the rounds call it).
  void ShowIndicators();

  bool IntroStarted() const { return started_; }
  bool ContestStarted() const { return contestStarted_; }

 private:
  // A plain timer: `show` when it starts (after the delay), `next` when it completes.
  void IntroStep(float delay, float seconds, std::function<void()> show, std::function<void()> next);
  bool started_ = false;
  bool contestStarted_ = false;
};

}  // namespace torvaline
