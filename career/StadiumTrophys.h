#pragma once
// The placing ceremony. The ranking gives every contestant a trophy of the competition, coloured
// by his place; 3 s later the player's trophy flies to the camera in 2 s and spins (a turn a
// second), the place text grows in over 1 s, and then the result is stored (SetPlace: better
// stars, a first win's prize) and the OK button shows. OK sends the player back to the map, once.
//
// Scene data: the scene's StadiumCompetitionInventory and StadiumMiniGame, the three trophy holders
// and the camera point, one trophy template per competition (a renderer whose material takes the
// colour), the three colours, the place text with its three gradient presets, and the OK button's
// object (off), whose click is bound to ButtonOkClick.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Template.h"

namespace platform {
class Text;
}

namespace torvaline {

class StadiumCompetitionInventory;
class StadiumMiniGame;

class StadiumTrophys : public platform::Component {
 public:
  static constexpr float kFlySeconds = 2;
  static constexpr float kSpinSeconds = 1;  // one full turn
  static constexpr float kPlaceTextSeconds = 1;
  static constexpr float kPlaceFontSize = 280;

  platform::Handle<StadiumCompetitionInventory> StadiumCompetitionInventoryObject;
  platform::Handle<StadiumMiniGame> StadiumMiniGameObject;
  platform::Handle<platform::GameObject> TrophyPosPlayer, TrophyPosOpponent1, TrophyPosOpponent2;
  std::vector<platform::TemplateRef> TrophysPrefabs;  // by competition number
  platform::Handle<platform::GameObject> TrophyObject;  // state: the trophy made last
  platform::Color goldColor, SilverColor, bronzeColor;
  platform::Handle<platform::GameObject> TrophyCameraPos;
  platform::Handle<platform::Text> TextPlace;
  std::string Gradient1st = "Gold", Gradient2nd = "Silver", Gradient3rd = "Bronze";
  platform::Handle<platform::GameObject> ButtonOk;

  // contestant 0 the player, 1 opponent 1, 2 opponent 2; records `place` as the player's place.
  void CreateTrophy(int contestant, int competitionNum, int place);
  void SetTrophyToCamera();
  void ShowTextPlace();
  void ButtonOkClick();

  // "1st Place", "2nd Place", "3rd Place"; "" for any other place.
  static std::string PlaceText(int place);

 private:
  bool okPressed_ = false;
};

}  // namespace torvaline
