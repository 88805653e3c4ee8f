// Where a tap goes: layout of interface rectangles, the topmost tap target over all canvases,
// blocking covers, opacity groups, and controls that refuse or destroy themselves.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/core/Log.h"
#include "platform/ui/Slider.h"

using platform::Button;
using platform::Canvas;
using platform::CanvasGroup;
using platform::Color;
using platform::Destroy;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::Input;
using platform::InputField;
using platform::Rect;
using platform::RectTransform;
using platform::Slider;
using platform::Text;
using platform::Touch;
using platform::Vector3;

namespace {

// Compares a rectangle by its lower-left corner and size, in screen pixels with y growing upwards.
// The small tolerance absorbs rounding from the float layout arithmetic.
void ExpectRect(Rect r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(UiLayout, AnchorsPivotScaleAndRotationGiveScreenRectangles) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  // A root canvas covers the screen whatever its own fields say.
  RectTransform::Of(*canvas).sizeDelta = {10, 10};
  ExpectRect(RectTransform::Of(*canvas).ScreenRect(), 0, 0, 1920, 1080);

  // The anchors span the right half, 960 by 1080 pixels, and sizeDelta is added to that span: 960
  // - 40 = 920 and 1080 - 40 = 1040. Centred on (1440, 540), this puts the lower-left corner at
  // (980, 20).
  GameObject* panel = canvas->CreateChild("Panel");
  RectTransform& p = RectTransform::Of(*panel);
  p.anchorMin = {0.5f, 0};
  p.anchorMax = {1, 1};
  p.sizeDelta = {-40, -40};  // 20 px inside on each side of the right half
  ExpectRect(p.ScreenRect(), 980, 20, 920, 1040);

  // The anchor (0, 1) is the panel's upper-left corner, (980, 1060). The offset moves it to (990,
  // 1050), and because the pivot is also the upper-left corner, the 50 pixel height hangs below
  // that point, so the rectangle starts at y = 1000.
  GameObject* icon = panel->CreateChild("Icon");
  RectTransform& i = RectTransform::Of(*icon);
  i.SetAnchored({0, 1}, {10, -10}, {100, 50});
  i.pivot = {0, 1};  // hangs from the panel's upper-left corner
  ExpectRect(i.ScreenRect(), 990, 1000, 100, 50);

  icon->localPosition.x = 5;  // an extra offset in the parent's pixels
  ExpectRect(i.ScreenRect(), 995, 1000, 100, 50);
  icon->localPosition.x = 0;

  // The panel shrinks towards (1440, 540), so 920 by 1040 becomes 460 by 520 from (1210, 280). The
  // icon's pivot was 450 left of and 510 above that centre; halved, it lands on (1215, 795), and
  // the halved height of 25 puts the bottom at 770.
  panel->localScale = {0.5f, 0.5f, 1};  // around the panel's pivot (its centre), children too
  ExpectRect(p.ScreenRect(), 1210, 280, 460, 520);
  ExpectRect(i.ScreenRect(), 1215, 770, 50, 25);

  panel->localScale = Vector3::One();
  // The turn is counter-clockwise: the 100 pixel width now points up from (990, 1050) and the 50
  // pixel height points right. The bounds become x 990 to 1040 and y 1050 to 1150, which is why
  // the first point below hits and the second misses.
  icon->SetLocalEulerAngles({0, 0, 90});  // a quarter turn around its upper-left pivot
  ExpectRect(i.ScreenRect(), 990, 1050, 50, 100);
  EXPECT_TRUE(i.ContainsScreenPoint({1000, 1100}));
  EXPECT_FALSE(i.ContainsScreenPoint({1050, 1020}));  // inside the unturned rectangle only

  // An object with no rectangle of its own fills its parent.
  GameObject* group = panel->CreateChild("Group");
  // The panel's scale is back at one by now, so the group is expected to match the panel's first
  // rectangle exactly.
  ExpectRect(RectTransform::FrameOf(*group).ScreenBounds(), 980, 20, 920, 1040);
}

// Each case builds a button at the screen's centre plus something around it, then taps there.
struct BlockCase {
  // Also becomes the test's name suffix through the generator at the end of the case list, so it
  // must be unique and hold only letters, digits and underscores.
  const char* name;
  // Runs after the button exists, so whatever it adds to the same canvas is a later sibling and
  // lies on top unless the case moves it.
  std::function<void(UiTestScene&, GameObject& canvas, Button& b)> arrange;
  bool clicked;
};

class UiBlocking : public ::testing::TestWithParam<BlockCase> {};

// The button's canvas has sorting order 0, the level that the orders 5, -1 and 0 in the cases are
// measured against. Each case gets a fresh scene, and one tap gives either one click or none.
TEST_P(UiBlocking, TapAtTheCentre) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("MainCanvas", 0);
  Button* b = s.AddButton(*canvas, "Go");
  GetParam().arrange(s, *canvas, *b);
  s.input().Tap({960, 540});
  EXPECT_EQ(s.clicks.size(), GetParam().clicked ? 1u : 0u) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiBlocking,
    ::testing::Values(
        BlockCase{"plain", [](UiTestScene&, GameObject&, Button&) {}, true},
        BlockCase{"cover_later_sibling", [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(c, "Dark"); }, false},
        BlockCase{"cover_earlier_sibling",
                  [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(c, "Back")->gameObject().SetAsFirstSibling(); },
                  true},
        BlockCase{"transparent_cover_still_blocks",
                  [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(c, "Dark")->color = Color::Clear(); }, false},
        BlockCase{"cover_without_raycast",
                  [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(c, "Tint")->raycastTarget = false; }, true},
        BlockCase{"cover_disabled",
                  [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(c, "Dark")->SetEnabled(false); }, true},
        BlockCase{"cover_inactive",
                  [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(c, "Dark")->gameObject().SetActive(false); },
                  true},
        BlockCase{"cover_in_group_letting_taps_through",
                  [](UiTestScene& s, GameObject& c, Button&) {
                    GameObject* g = c.CreateChild("Group");
                    g->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                    s.AddCover(*g, "Dark");
                  },
                  true},
        BlockCase{"cover_on_higher_canvas_made_earlier",
                  [](UiTestScene& s, GameObject& c, Button&) {
                    GameObject* hud = s.AddCanvas("HUDCanvas", 5);
                    hud->SetAsFirstSibling();
                    s.AddCover(*hud, "Dark");
                  },
                  false},
        BlockCase{"cover_on_lower_canvas_made_later",
                  [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(*s.AddCanvas("Back", -1), "Dark"); }, true},
        BlockCase{"cover_on_equal_canvas_made_later",
                  [](UiTestScene& s, GameObject& c, Button&) { s.AddCover(*s.AddCanvas("Other", 0), "Dark"); }, false},
        BlockCase{"cover_on_disabled_canvas",
                  [](UiTestScene& s, GameObject& c, Button&) {
                    GameObject* hud = s.AddCanvas("HUDCanvas", 5);
                    s.AddCover(*hud, "Dark");
                    hud->GetComponent<Canvas>()->SetEnabled(false);
                  },
                  true},
        BlockCase{"nested_canvas_sorted_below",
                  [](UiTestScene& s, GameObject& c, Button&) {
                    GameObject* nested = c.CreateChild("Nested");
                    RectTransform::Of(*nested).SetStretch();
                    Canvas* n = nested->AddComponent<Canvas>();
                    n->overrideSorting = true;
                    n->sortingOrder = -1;
                    s.AddCover(*nested, "Dark");
                  },
                  true},
        BlockCase{"not_interactable", [](UiTestScene&, GameObject&, Button& b) { b.interactable = false; }, false},
        BlockCase{"group_not_interactable",
                  [](UiTestScene&, GameObject& c, Button&) { c.AddComponent<CanvasGroup>()->interactable = false; }, false},
        BlockCase{"button_component_disabled",
                  [](UiTestScene&, GameObject&, Button& b) { b.SetEnabled(false); }, false},
        BlockCase{"button_inactive", [](UiTestScene&, GameObject&, Button& b) { b.gameObject().SetActive(false); },
                  false},
        BlockCase{"text_child_takes_the_tap_for_its_button",
                  [](UiTestScene&, GameObject&, Button& b) { b.GetComponent<Image>()->raycastTarget = false; }, true},
        BlockCase{"button_of_zero_scale",
                  [](UiTestScene&, GameObject&, Button& b) { b.gameObject().localScale = {0, 0, 0}; }, false},
        BlockCase{"group_faded_out", [](UiTestScene&, GameObject& c, Button&) { c.AddComponent<CanvasGroup>()->alpha = 0; },
                  false},
        BlockCase{"group_fading_in",
                  [](UiTestScene&, GameObject& c, Button&) { c.AddComponent<CanvasGroup>()->alpha = 0.05f; }, true},
        BlockCase{"group_faded_out_disabled",
                  [](UiTestScene&, GameObject& c, Button&) {
                    CanvasGroup* g = c.AddComponent<CanvasGroup>();
                    g->alpha = 0;
                    g->SetEnabled(false);
                  },
                  true},
        BlockCase{"transparent_button_image_still_taps",
                  [](UiTestScene&, GameObject&, Button& b) { b.GetComponent<Image>()->color = Color::Clear(); }, true}),
    [](const ::testing::TestParamInfo<BlockCase>& i) { return std::string(i.param.name); });

// The canvas centre is x = 960, so A is centred at 660 and B at 1260. The first touch must click
// neither button; the second shows that movement in between does not cancel a click if the release
// is over the control pressed.
TEST(UiTaps, ClickNeedsTheReleaseOverTheSameControl) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  s.AddButton(*canvas, "A", {-300, 0});
  s.AddButton(*canvas, "B", {300, 0});
  Input& in = s.input();
  in.TouchDown(1, {660, 540}, 0);
  in.TouchMove(1, {1260, 540}, 0.1);
  in.TouchUp(1, {1260, 540}, 0.2);  // went down on A, let go on B
  in.TouchDown(2, {660, 540}, 0.3);
  in.TouchMove(2, {700, 560}, 0.4);
  in.TouchUp(2, {670, 545}, 0.5);  // wandered, came back over A
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"A"}));
}

TEST(UiTaps, ButtonDestroyingItsOwnObjectInsideItsListener) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  Button* b = Button::Create(*canvas, "Close", "Close");
  std::vector<int> order;
  b->onClick.AddListener(b, [&, b] {
    order.push_back(1);
    Destroy(&b->gameObject());
  });
  b->onClick.AddListener([&] { order.push_back(2); });  // no owner: still runs after the destroy
  b->onClick.AddListener(b, [&] { order.push_back(3); });  // owned by the dead button: dropped
  // Taken before the tap, because the raw pointer must not be used once the listener has destroyed
  // the button. The handle reads empty straight after the tap, without waiting for a frame step.
  Handle<Button> h(b);
  s.TapCentre(*b);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(h);
  s.engine.Step(1.0f / 60);
  s.input().Tap({960, 540});
  EXPECT_EQ(order.size(), 2u);
}

// A tap between frames runs the listener at once; a scene it loads at once waits for the frame
// end, so the button and its scene outlive the listener.
TEST(UiTaps, ASceneLoadedAtOnceFromAListenerWaitsForTheFrameEnd) {
  UiTestScene s;
  std::string nameAfterLoad;
  s.engine.RegisterScene("Next", [](platform::Engine& e) { e.CreateObject("NextRoot"); });
  s.engine.RegisterScene("Menu", [&](platform::Engine& e) {
    Button* b = Button::Create(*s.AddCanvas("Canvas"), "Play", "Play");
    // The button pointer is captured by value since the local variable ends with this builder,
    // while the engine reference stays good because the test scene owns the engine.
    b->onClick.AddListener(b, [&, b] {
      e.LoadSceneNow("Next");
      // Reading through the button after the load call is the point of the test: it would touch a
      // dead object if the load replaced the scene on the spot.
      nameAfterLoad = b->gameObject().name;
    });
  });
  // Outside a listener the load takes effect immediately, so the next line can find the button
  // without a frame step.
  s.engine.LoadSceneNow("Menu");
  s.TapCentre(*s.engine.FindObject("Play")->GetComponent<Button>());
  EXPECT_EQ(nameAfterLoad, "Play");
  EXPECT_EQ(s.engine.ActiveScene(), "Menu");
  s.engine.Step(1.0f / 60);
  EXPECT_EQ(s.engine.ActiveScene(), "Next");
}

TEST(UiTaps, TouchListenersHearEveryPhaseWithWhatTheTouchWentDownOn) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  Button* b = s.AddButton(*canvas, "Go");
  GameObject* owner = s.engine.CreateObject("Gestures");
  std::vector<std::string> heard;
  // Each touch event is logged as id:phase:control, with "-" when the touch went down on no
  // control. In the expected list phase 0 is down, 1 move, 2 up and 3 cancel. Touch 8 is still
  // down when all touches are cancelled, so it ends with 3 and adds no click.
  s.input().AddTouchListener(owner, [&](const Touch& t) {
    heard.push_back(std::to_string(t.id) + ":" + std::to_string(static_cast<int>(t.phase)) + ":" +
                    (t.control ? t.control->gameObject().name : "-"));
  });
  s.input().TouchDown(7, {960, 540}, 1.0);
  s.input().TouchMove(7, {970, 540}, 1.1);
  s.input().TouchUp(7, {970, 540}, 1.2);
  s.input().TouchDown(8, {100, 100}, 1.3);
  s.input().TouchUp(99, {100, 100}, 1.3);  // never went down: ignored
  s.input().CancelAllTouches();
  EXPECT_EQ(heard, (std::vector<std::string>{"7:0:GoButton", "7:1:GoButton", "7:2:GoButton", "8:0:-", "8:3:-"}));
  EXPECT_EQ(s.clicks.size(), 1u);
  EXPECT_TRUE(s.input().ActiveTouches().empty());

  // The listener belongs to this object, so destroying it silences the listener at once, with no
  // frame step before the tap.
  Destroy(owner);
  s.input().Tap({960, 540});
  EXPECT_EQ(heard.size(), 5u);
  (void)b;
}

TEST(UiTaps, SliderFollowsTheFingerAlongItsLength) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  GameObject* g = canvas->CreateChild("Volume");
  RectTransform::Of(*g).SetAnchored({0.5f, 0.5f}, {}, {1000, 40});  // x 460..1460
  g->AddComponent<Image>();
  Slider* sl = g->AddComponent<Slider>();
  GameObject* fill = g->CreateChild("Fill");
  Image* fillImage = fill->AddComponent<Image>();
  fillImage->raycastTarget = false;
  sl->fillImage = fillImage;
  // Set before the listener is attached, so the recorded values come from the touches alone.
  sl->SetMaxValue(10);
  std::vector<float> values;
  sl->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  s.input().TouchDown(1, {710, 540}, 0);
  s.input().TouchMove(1, {2000, 540}, 0.1);  // past the end: clamped
  s.input().TouchUp(1, {2000, 540}, 0.2);
  // The touch at 710 is 250 pixels along a 1000 pixel track, a quarter of the maximum of 10, hence
  // 2.5. The release at an unchanged position adds no third entry. The fill amount below is a
  // fraction of the range, so it reads 1 rather than 10.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 10.0f}));
  EXPECT_FLOAT_EQ(fillImage->fillAmount(), 1.0f);
}

TEST(UiTaps, TextFieldTakesTypingWhileFocused) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  GameObject* g = canvas->CreateChild("NameField");
  RectTransform::Of(*g).SetAnchored({0.5f, 0.5f}, {0, 200}, {600, 80});
  g->AddComponent<Image>();
  InputField* f = g->AddComponent<InputField>();
  // The limit counts characters, not bytes: "Zsolt" plus one accented letter is six characters but
  // seven bytes, and it fits.
  f->characterLimit = 6;
  GameObject* shown = g->CreateChild("Text");
  f->textComponent = shown->AddComponent<Text>();
  std::vector<std::string> changes, ends;
  f->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  f->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

  s.input().TypeText("ignored");  // nothing has focus yet
  s.TapCentre(*f);
  ASSERT_TRUE(f->isFocused());
  s.input().TypeText("Zsolt\x01");
  s.input().TypeText("\xC3\xA9\xC3\xA9");  // two accented letters, one fits
  // Each backspace removes one whole character, so the first takes both bytes of the accented
  // letter and the second takes the "t", before "!" is appended.
  s.input().TypeText("\b\b!");
  EXPECT_EQ(f->text(), "Zsol!");
  EXPECT_EQ(shown->GetComponent<Text>()->text, "Zsol!");
  s.input().Tap({100, 100});  // elsewhere: ends the edit
  EXPECT_FALSE(f->isFocused());
  s.input().TypeText("x");
  // A run of typed characters in one call is reported once, while each backspace is reported
  // separately, so the last call accounts for three entries. The control character after "Zsolt"
  // is dropped, and the text typed without focus leaves no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zsolt", "Zsolt\xC3\xA9", "Zsolt", "Zsol", "Zsol!"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Zsol!"}));

  s.TapCentre(*f);
  // A newline ends the edit just as a tap elsewhere does, so the end listener fires a second time
  // even though the text did not change.
  s.input().TypeText("\n");
  EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
