// Interface tweens on the simulated clock: the black overlay's fade, a dialog's opacity, counters
// and sliders, against exact numbers frame by frame.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTweens.h"

using platform::CanvasGroup;
using platform::Color;
using platform::DOAnchorPosX;
using platform::DOColor;
using platform::DOFade;
using platform::DOFillAmount;
using platform::DOFontSize;
using platform::DOSizeDelta;
using platform::DOValue;
using platform::Destroy;
using platform::Ease;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Slider;
using platform::Text;
using platform::Tween;
using platform::Vector2;

namespace {

// The durations below are whole numbers of these frames: 0.2 s is 12, 0.3 s is 18 and 0.5 s is 30,
// which lets each test stop exactly halfway or at the end.
constexpr float kFrame = 1.0f / 60;

TEST(UiTweens, OverlayFadeWithTheDefaultEaseBlocksTapsFromTheFirstFrame) {
  UiTestScene s;
  GameObject* main = s.AddCanvas("MainCanvas", 0);
  // Without a position the button sits in the middle of the canvas, at 960,540, right under the
  // point tapped below. With no overlay that tap would be recorded.
  s.AddButton(*main, "Go");
  Image* dark = s.AddCover(*s.AddCanvas("HUDCanvas", 10), "ImageMenuDarkBackground");
  dark->color = {0, 0, 0, 0};
  int completedOnFrame = 0;
  // Stores the frame number instead of a flag, so the test can tell a tween that ends on frame 18
  // from one that ends a frame early or late.
  DOFade(*dark, 1, 0.3f).OnComplete([&] { completedOnFrame = static_cast<int>(s.engine.time().frameCount); });
  s.input().Tap({960, 540});
  EXPECT_TRUE(s.clicks.empty());  // alpha 0 and still in the way
  s.engine.RunFrames(9, kFrame);  // half the time: OutQuad is at 3/4
  EXPECT_NEAR(dark->color.a, 0.75f, 1e-5f);
  s.engine.RunFrames(9, kFrame);
  // Compared exactly: the last frame has to land on the target itself, with no rounding left over
  // from the steps before.
  EXPECT_EQ(dark->color.a, 1.0f);
  EXPECT_EQ(completedOnFrame, 18);
}

TEST(UiTweens, GroupAlphaColourSizeAndPositionLinear) {
  UiTestScene s;
  GameObject* box = s.AddCanvas("HUDCanvas")->CreateChild("Box");
  RectTransform& r = RectTransform::Of(*box);
  CanvasGroup* group = box->AddComponent<CanvasGroup>();
  // Set to 0 before the tween runs, which gives it a known start: halfway to 0.996 is 0.498.
  group->alpha = 0;
  Image* im = box->AddComponent<Image>();
  DOFade(*group, 0.996f, 0.2f).SetEase(Ease::Linear);
  DOColor(*im, Color{0, 0.5f, 1, 0.5f}, 0.2f).SetEase(Ease::Linear);
  DOAnchorPosX(r, 960, 0.2f).SetEase(Ease::Linear);
  DOSizeDelta(r, {300, 200}, 0.2f).SetEase(Ease::Linear);
  r.anchoredPosition = {1500, 10};  // read when the tween starts, on its first frame
  s.engine.RunFrames(6, kFrame);
  EXPECT_NEAR(group->alpha, 0.498f, 1e-5f);
  // The visible alpha is the group's times the image's own. The image starts opaque white and goes
  // to alpha 0.5, so halfway its own alpha is 0.75 and the product is 0.3735.
  EXPECT_NEAR(im->EffectiveAlpha(), 0.498f * 0.75f, 1e-5f);
  EXPECT_NEAR(im->color.g, 0.75f, 1e-5f);
  // Halfway from 1500 to 960. Had the start been read when the tween was created, the later
  // assignment would not count and the number would differ. The y value stays 10 because this
  // tween moves x alone.
  EXPECT_NEAR(r.anchoredPosition.x, 1230, 1e-2f);
  EXPECT_EQ(r.anchoredPosition.y, 10);
  EXPECT_NEAR(r.sizeDelta.x, 200, 1e-3f);
  s.engine.RunFrames(6, kFrame);
  EXPECT_EQ(group->alpha, 0.996f);
  EXPECT_EQ(r.anchoredPosition.x, 960);
  EXPECT_EQ(r.sizeDelta, (Vector2{300, 200}));
}

TEST(UiTweens, SliderFillAndFontSizeAndDeathOfTheTarget) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  Slider* sl = canvas->CreateChild("Bar")->AddComponent<Slider>();
  // Raised before the listener is added and before the tween starts. The target of 150 lies beyond
  // even this range, so the slider's own clamp has to stop it at 100.
  sl->SetMaxValue(100);
  int changes = 0;
  sl->onValueChanged.AddListener([&](float) { ++changes; });
  DOValue(*sl, 150, 0.5f).SetEase(Ease::Linear);  // clamped on the way
  Image* count = canvas->CreateChild("Countdown")->AddComponent<Image>();
  count->type = Image::Type::Filled;
  DOFillAmount(*count, 0, 1).SetEase(Ease::Linear);
  Text* place = canvas->CreateChild("TextPlace")->AddComponent<Text>();
  place->fontSize = 0;
  // Keeps the default ease, unlike the two linear tweens above: halfway through, OutQuad is at
  // 3/4, so the font size is 210 and not 140.
  Tween grow = DOFontSize(*place, 280, 1);
  s.engine.RunFrames(30, kFrame);
  EXPECT_EQ(sl->value(), 100);
  EXPECT_EQ(changes, 20);  // 150 is reached at 1/3 s: 20 frames, the rest clamp to no change
  EXPECT_NEAR(count->fillAmount(), 0.5f, 1e-5f);
  EXPECT_NEAR(place->fontSize, 210, 1e-3f);
  // The tween still has half a second to run. One more frame must end it instead of writing to the
  // destroyed text.
  Destroy(&place->gameObject());
  s.engine.RunFrames(1, kFrame);
  EXPECT_FALSE(grow.IsActive());
}

}  // namespace
