// The screen description and pressing by label, as the script runner and the terminal use them:
// a hub-like screen with a dialog on top, labels that repeat, and buttons a person cannot press.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenModel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using platform::Button;
using platform::DescribeScreen;
using platform::Destroy;
using platform::GameObject;
using platform::Image;
using platform::InputField;
using platform::RectTransform;
using platform::ScreenItem;
using platform::ScreenModel;
using platform::ScreenModelToText;
using platform::Slider;
using platform::TapAt;
using platform::TapLabel;
using platform::Text;
using platform::Toggle;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

namespace {

// A main canvas with a title, two buttons and the settings widgets, and a HUD canvas above it.
struct HubScreen : UiTestScene {
  // Base members are built before these initialisers run, so the engine exists when the canvases
  // are added. The order matters twice over: both buttons need main to exist, and children are
  // described in creation order, so Workout and Share come before the widgets the constructor
  // adds. Both button positions are offsets from the canvas centre: on a 1920x1080 screen {-400,
  // -300} becomes 560,240.
  GameObject* main = AddCanvas("MainCanvas", 0);
  GameObject* hud = AddCanvas("HUDCanvas", 10);
  Button* workout = AddButton(*main, "Workout", {-400, -300});
  Button* share = AddButton(*main, "Share", {400, -300});
  Toggle* music = nullptr;
  Slider* volume = nullptr;
  InputField* name = nullptr;

  HubScreen() {
    GameObject* title = hud->CreateChild("Title");
    // Anchored to the middle of the top edge, so the offset counts down from there: 1080 - 60 puts
    // the title's centre at y 1020.
    RectTransform::Of(*title).SetAnchored({0.5f, 1}, {0, -60}, {800, 100});
    title->AddComponent<Text>()->text = "The Beach";

    GameObject* m = main->CreateChild("MusicToggle");
    RectTransform::Of(*m).SetAnchored({0.5f, 0.5f}, {-400, 100}, {300, 60});
    m->AddComponent<Image>();
    music = m->AddComponent<Toggle>();
    // The child's text is what the toggle goes by: it is described and tapped as "Music", not by
    // its object name. The slider and the field below have no such child and go by their object
    // names.
    m->CreateChild("Label")->AddComponent<Text>()->text = "Music";
    // Starts on, so the description has an "on" to print and a single tap must turn it off.
    music->SetIsOnWithoutNotify(true);

    GameObject* v = main->CreateChild("Volume");
    RectTransform::Of(*v).SetAnchored({0.5f, 0.5f}, {400, 100}, {400, 40});
    v->AddComponent<Image>();
    volume = v->AddComponent<Slider>();
    volume->SetValue(0.25f);

    GameObject* f = main->CreateChild("NameField");
    RectTransform::Of(*f).SetAnchored({0.5f, 0.5f}, {0, 250}, {600, 80});
    f->AddComponent<Image>();
    name = f->AddComponent<InputField>();
    // The quotes inside the text are deliberate: the printed description has to escape them, while
    // the model keeps them plain.
    name->SetText("Zsolt \"Z\"");
  }

  // An OK dialog as the game places one: a full-screen background and a box with a header.
  Button* OpenDialog(const std::string& header) {
    // A child of the HUD canvas, so it draws above everything on the main canvas. A second dialog
    // becomes a later sibling and covers the first one exactly, since both use the same layout.
    GameObject* root = hud->CreateChild("PopUp");
    RectTransform::Of(*root).SetStretch();
    Image* back = AddCover(*root, "ImageBackground");
    back->color = {0, 0, 0, 0.5f};
    GameObject* box = root->CreateChild("CanvasGroupObject");
    RectTransform::Of(*box).SetAnchored({0.5f, 0.5f}, {}, {900, 500});
    box->AddComponent<Image>();
    GameObject* h = box->CreateChild("TextHeader");
    // Hangs from the top of the box, not of the screen: the box is 500 high around y 540, so its
    // top is at 790 and the header's centre at 730.
    RectTransform::Of(*h).SetAnchored({0.5f, 1}, {0, -60}, {800, 80});
    h->AddComponent<Text>()->text = header;
    Button* ok = AddButton(*box, "OK", {0, -150});
    // Closing destroys the whole dialog, the pressed button included. The pointer is captured by
    // value because the local variable is gone by the time of the press. AddButton has already
    // added its own listener, so the press is still recorded in clicks.
    ok->onClick.AddListener(ok, [root] { Destroy(root); });
    return ok;
  }
};

TEST(UiScreen, DescribesTheScreenInDrawOrder) {
  HubScreen s;
  // Set before describing, so that one button carries a reason in brackets while its neighbour has
  // none.
  s.share->interactable = false;
  EXPECT_EQ(ScreenModelToText(DescribeScreen(s.engine)),
            "canvas \"MainCanvas\" order 0\n"
            "  button \"Workout\" at 560,240 size 200x80\n"
            "  button \"Share\" at 1360,240 size 200x80 [not interactable]\n"
            "  toggle \"Music\" on at 560,640 size 300x60\n"
            "  slider \"Volume\" 0.25 of 0..1 at 1360,640 size 400x40\n"
            "  field \"NameField\" \"Zsolt \\\"Z\\\"\" at 960,790 size 600x80\n"
            "canvas \"HUDCanvas\" order 10\n"
            "  text \"The Beach\" at 960,1020 size 800x100\n");

  s.OpenDialog("THE BEACH");
  // The same layout again, so two buttons now share the label "OK" and the same centre. Repeated
  // labels get #1, #2 in draw order, and the lower one is reported as covered by the upper one's
  // object, "OKButton".
  s.OpenDialog("INSIDE GYM");
  ScreenModel m = DescribeScreen(s.engine);
  // Compares from the HUD canvas on, because the dialogs also change the lines of the main canvas,
  // whose Workout button is checked on its own below.
  EXPECT_EQ(ScreenModelToText(m).substr(ScreenModelToText(m).find("canvas \"HUDCanvas\"")),
            "canvas \"HUDCanvas\" order 10\n"
            "  text \"The Beach\" at 960,1020 size 800x100\n"
            "  image \"ImageBackground\" blocks taps at 960,540 size 1920x1080\n"
            "  text \"THE BEACH\" at 960,730 size 800x80\n"
            "  button \"OK\" #1 at 960,390 size 200x80 [covered by \"OKButton\"]\n"
            "  image \"ImageBackground\" blocks taps at 960,540 size 1920x1080\n"
            "  text \"INSIDE GYM\" at 960,730 size 800x80\n"
            "  button \"OK\" #2 at 960,390 size 200x80\n");
  const ScreenItem* workout = m.FindControl("Workout");
  ASSERT_NE(workout, nullptr);
  // The model holds the bare reason; the square brackets belong to the printed text only.
  EXPECT_EQ(workout->whyNot, "covered by \"ImageBackground\"");
  EXPECT_TRUE(m.ShowsText("INSIDE GYM"));
}

TEST(UiScreen, TapLabelPressesOnlyWhatAPersonCould) {
  HubScreen s;
  GameObject* taps = s.engine.CreateObject("TapSpy");
  std::vector<Vector2> touched;
  s.input().AddTouchListener(taps, [&](const Touch& t) {
    if (t.phase == TouchPhase::Up) touched.push_back(t.position);
  });
  std::string why;

  EXPECT_TRUE(TapLabel(s.engine, "workout", &why)) << why;  // case ignored when nothing matches exactly
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Workout"}));
  ASSERT_EQ(touched.size(), 1u);  // it went through Input, at the button's centre
  EXPECT_EQ(touched[0], (Vector2{560, 240}));

  s.share->interactable = false;
  EXPECT_FALSE(TapLabel(s.engine, "Share", &why));
  EXPECT_EQ(why, "\"Share\" is not interactable");
  s.share->interactable = true;
  s.share->gameObject().SetActive(false);
  EXPECT_FALSE(TapLabel(s.engine, "Share", &why));
  EXPECT_EQ(why, "\"Share\" is switched off");
  EXPECT_FALSE(TapLabel(s.engine, "Competition", &why));
  EXPECT_EQ(why, "no control labelled \"Competition\" on screen");

  s.OpenDialog("FIRST");
  s.OpenDialog("SECOND");
  EXPECT_FALSE(TapLabel(s.engine, "Workout", &why));
  EXPECT_EQ(why, "\"Workout\" is covered by \"ImageBackground\"");
  EXPECT_FALSE(TapLabel(s.engine, "OK#1", &why));  // the lower dialog's, under the upper one
  EXPECT_EQ(why, "\"OK#1\" is covered by \"OKButton\"");
  EXPECT_FALSE(TapLabel(s.engine, "OK#3", &why));
  EXPECT_EQ(why, "only 2 controls labelled \"OK\"");
  EXPECT_FALSE(TapLabel(s.engine, "OK", &why));  // a plain label is its first control
  EXPECT_EQ(why, "\"OK#1\" is covered by \"OKButton\"");
  EXPECT_TRUE(TapLabel(s.engine, "OK#2", &why)) << why;  // the topmost
  s.engine.Step(1.0f / 60);
  EXPECT_TRUE(DescribeScreen(s.engine).ShowsText("FIRST"));
  EXPECT_FALSE(DescribeScreen(s.engine).ShowsText("SECOND"));
  EXPECT_TRUE(TapLabel(s.engine, "OK", &why)) << why;
  EXPECT_TRUE(TapLabel(s.engine, "Workout", &why)) << why;
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Workout", "OK", "OK", "Workout"}));
}

TEST(UiScreen, ControlsAndFieldsByLabel) {
  HubScreen s;
  std::string why;
  EXPECT_TRUE(TapLabel(s.engine, "Music", &why)) << why;
  EXPECT_FALSE(s.music->isOn());
  EXPECT_TRUE(TapLabel(s.engine, "NameField", &why)) << why;
  // Typed text goes to the field that the tap before it focused, and lands at the end of what is
  // there.
  s.input().TypeText("!");
  ScreenModel m = DescribeScreen(s.engine);
  const ScreenItem* f = m.FindControl("NameField");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->focused);
  EXPECT_EQ(f->text, "Zsolt \"Z\"!");
  // The slider is 400 wide around x 1360, so this point is halfway along its 0..1 range and moves
  // the value from 0.25 to 0.5. Being outside the name field, the same tap also takes the focus
  // away from it.
  EXPECT_TRUE(TapAt(s.engine, {1360, 640}));  // the slider's middle
  EXPECT_FLOAT_EQ(s.volume->value(), 0.5f);
  EXPECT_FALSE(s.name->isFocused());
  // No widget reaches this corner (the nearest button starts at x 460), so the tap reports that
  // nothing took it.
  EXPECT_FALSE(TapAt(s.engine, {50, 50}));
}

}  // namespace
