#pragma once
// The muscle XP panel after a workout, one per worked muscle: the camera flies to the muscle's
// marker, the panel shows the muscle's name, level, XP and bar, and the bar counts the muscle's
// share of the XP up, with a flourish at every level boundary; the muscle's blendshape flashes on
// the body, and its shape value is set to its new level (level / 200 + 0.5). Then the next
// muscle's panel comes (EdzesEndScreen, the parent), or, after the last, the avatar is rebuilt,
// the record saved and the main screen opened.
//
// The workout's XP is already stored when the panels come (with its coins, diamonds and energy,
// as the results are accepted): a panel only counts the muscle's share up from where it stood,
// so leaving during the panels loses nothing. A shape value that cannot be set is logged and the
// chain goes on: the record (with the rebuilt look) is saved and the main screen always opens.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class SkinnedMeshRenderer;
class Slider;
class Text;
}  // namespace platform

namespace torvaline {

class MuscleData;

class MuscleDatas : public platform::Component {
 public:
  static constexpr float kCameraSeconds = 1;
  static constexpr float kCountSeconds = 2;
  static constexpr float kOneXpSeconds = 0.5f;
  static constexpr float kPulseSeconds = 0.5f;
  static constexpr float kLevelPulseScale = 1.2f, kBarPulseScale = 1.1f;
  static constexpr float kFlourishWaitSeconds = 1;
  static constexpr float kFlashSeconds = 0.4f;
  static constexpr int kFlashLoops = 4;
  static constexpr int kTopLevel = 100;
  static constexpr platform::Color color1{235.0f / 255, 111.0f / 255, 52.0f / 255, 1};
  static constexpr platform::Color color2{237.0f / 255, 50.0f / 255, 165.0f / 255, 1};

  bool LastItem = false;
  int plusXP = 0;    // XP still to count; consumed step by step
  int xpBefore = 0;  // the muscle's XP before this workout's share, where the count starts
  int muscleNumber = 0;
  int muscleBlendshapeNumber = 0;
  platform::Handle<platform::Text> TextMuscleName, TextXPPer, TextMuscleLevel;
  platform::Handle<platform::Slider> SliderPercent;
  platform::Handle<platform::Image> SliderPercentImage, SliderHandleImage;
  platform::Handle<platform::SkinnedMeshRenderer> skinnedMesh;

  // The entry point: the camera flight, then the panel.
  void SetCamPosToMuscle(int _muscleNumber);
  void ShowMuscleData(int _muscleNumber);
  void SetDefaultDatas();
  // The first body mesh under `obj` and its blendshape named after the muscle (0 when none).
  void LoadBlendShapes(platform::GameObject* obj);
  int getBlendShapeNames(platform::GameObject* obj);
  // One counting step from the XP shown.
  void XPLevelCounter(int _muscleNumber);
  // The level-up flourish between two counting steps.
  void TweenVillan();
  void BlendshapeVillog(platform::SkinnedMeshRenderer* _skinnedMesh);

  int MinXP() const { return minXP_; }
  int MaxXP() const { return maxXP_; }
  float XPDefault() const { return xpDefault_; }
  // The shape value a muscle of `level` shows.
  static float ShapeValueOf(int level) { return static_cast<float>(level) / 200.0f + 0.5f; }

  static platform::TemplateRef MakeTemplate();

 private:
  MuscleData* Muscle() const;
  void Bounds(int xp);
  int LevelOf(int xp) const;
  void ShowXP();
  void Pulse(platform::Tween* done);
  void CountUp(int to, float seconds, void (MuscleDatas::*then)());
  void Finish();
  int minXP_ = 0, maxXP_ = 0;
  int xp_ = 0;  // the XP the count has reached
  float xpDefault_ = 0;
  float flash_ = 0, wait_ = 0;
};

}  // namespace torvaline
