#pragma once
// The weigh-in: the floor and the wall take the competition's colour and picture, the scale's
// reading swings around the player's body weight and settles on it in 2.5 s, the weight class is
// named and stored in the carrier, and a pulsing start button leads to the stadium. Nothing here
// leads back to the map.
#include <memory>

#include "hub/BlackOverlay.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Button;
class Image;
class Material;
class Text;
}  // namespace platform

namespace torvaline {

class Competitions;

class Merlegeles : public platform::Component {
 public:
  platform::Handle<Competitions> CompetitionsObject;
  platform::Handle<platform::Text> WeighClassText;
  platform::Handle<platform::GameObject> CanvasTransform;
  platform::TemplateRef ImageMenuDarkBackgroundPrefab;
  platform::Handle<platform::Image> ImageMenuDarkBackground;
  platform::Handle<platform::Button> ButtonStart;
  platform::Handle<platform::Text> TextStart;
  int weight = 60;  // read by no step
  platform::Handle<platform::Text> TextWeight;
  std::shared_ptr<platform::Material> MerlegelesFloor;
  std::shared_ptr<platform::Material> MerlegelesWall;

  static constexpr float kFirstDelay = 1;
  static constexpr float kPulseSeconds = 1;

  // Runs the whole sequence; each call is a new one with its own draws.
  void WeightIn();
  void SetMerlegelesColors();
  // Body weight -> the carrier's class; names it.
  void DebugWeight();
  void ShowStartButton();
  void GoToStadium();

  // The present reading's value (tests and tools).
  float Shown() const { return shown_; }

 private:
  // Step `step` (1 to 6) of the reading: tweens the shown value to its next target.
  void Step(int step);
  void WriteReading();
  float kg_ = 0;
  float toWeight_ = 0;
  float shown_ = 0;
  BlackOverlay::FadeGuard fade_;
};

}  // namespace torvaline
