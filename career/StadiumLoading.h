#pragma once
// The stadium's loading screen: shows the competition's name, icon and loading picture while the
// two opponents are generated one after the other, moves the bar to a half when the first is ready
// (then starts the second) and to full when the second is, and then starts the stadium.
//
// An opponent counts once, when its avatar shows the generated body (Opponent::Generated): however
// many build notices an avatar raises, or merges into one, the bar can neither stop short nor run
// past the end.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace platform

namespace torvaline {

class Opponent;
class Stadium;

class StadiumLoading : public platform::Component {
 public:
  platform::Handle<Stadium> StadiumObject;
  platform::Handle<platform::GameObject> Opponent2, Opponent1;  // both off in the scene
  platform::Handle<platform::Slider> LoadingSlider;
  float UpdatedOpponents = 0;  // opponents ready so far
  static constexpr int AllLoadingCharactersNumber = 2;  // the opponents that complete the loading
  std::vector<std::shared_ptr<const platform::Sprite>> CompetitionIcons, CompetitionBackgrounds;
  platform::Handle<platform::Text> CompetitionNameText;
  platform::Handle<platform::Image> CompetitionIconImage, LoadingImage;
  platform::Handle<platform::GameObject> Music, Sound;  // both off in the scene

  static constexpr float kStepMin = 0.3f;
  static constexpr float kStepMax = 0.8f;

  // Shows the competition and switches opponent 1 on (his avatar builds, and he is generated).
  void Start() override;
  // Counts an opponent that is ready; a second notice of the same opponent is ignored.
  void OnOpponentGenerated(Opponent& opponent);
  // Binds the opponents' ready notices to OnOpponentGenerated.
  void ListenTo(Opponent& first, Opponent& second);
  void SetPlayer();

 private:
  void StartContest();
  std::vector<platform::Handle<Opponent>> counted_;
  bool started_ = false;
};

}  // namespace torvaline
