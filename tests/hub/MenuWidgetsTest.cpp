// The animated menu widgets on the simulated clock: the fading toggle, the panel that fades and
// grows in and fades out, the three-state button marker, the pulsing reward icon and the circular
// slider.
#include <gtest/gtest.h>

#include "hub/CircleHealthBar.h"
#include "hub/MenuItemButton.h"
#include "hub/RewardCoinFlashing.h"
#include "hub/Sounds.h"
#include "hub/TLButton.h"
#include "hub/TLPanel.h"
#include "platform/core/Log.h"
#include "platform/media/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Widgets.h"

using platform::AudioSource;
using platform::CanvasGroup;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::Toggle;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {

// Drives each widget through its public calls, moves the simulated clock by chosen amounts and
// reads back opacity, scale, rotation and active state. The fixture first creates an object with
// an audio source and the default clips, then a canvas on which the tests build their widgets.
// Sounds are checked through the audio play log. Time passes only when a test advances the engine,
// so checks can be placed just before and just after a change is due.
class MenuWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::ClearCaptured();
    GameObject* sounds = engine.CreateObject("Sounds");
    sounds->AddComponent<AudioSource>();
    sounds->AddComponent<Sounds>()->LoadDefaultClips();
    canvas = platform::Widgets::AddCanvas(engine, "Canvas");
    engine.RunFrames(1);
  }
  int Plays(const char* clip) const {
    int n = 0;
    for (const auto& p : AudioSource::PlayLog()) n += p.clip == clip;
    return n;
  }
  // A panel switched off, with its opacity group and TLPanel, woken and ready to be switched on.
  TLPanel* MakePanel() {
    GameObject* g = Widgets::Panel(*canvas, "Panel", {}, {400, 300});
    g->AddComponent<CanvasGroup>();
    TLPanel* panel = g->AddComponent<TLPanel>();
    // The frame runs while the panel is still active. Switching it off afterwards makes the test's
    // own SetActive(true) a real switch-on.
    engine.RunFrames(1);
    g->SetActive(false);
    return panel;
  }
  // Reads the group through the panel's own pointer, which this fixture never sets, so the
  // CanvasGroup has to be on the object beside the TLPanel.
  static float Alpha(TLPanel& p) { return p.CanvasGroupGo->alpha; }

  Engine engine;
  GameObject* canvas = nullptr;
};

// Plain pointers into the scene, usable only until the toggle's object is destroyed at the end of
// a case.
struct FadingToggle {
  Toggle* toggle;
  TLButton* fade;
  Image *background, *border, *icon, *blackIcon;
};

// Puts the four images under the toggle and hands them to the fade. ListenTo comes last, so the
// first change of the toggle finds all four pointers set.
FadingToggle MakeFadingToggle(GameObject& parent) {
  Toggle* t = Widgets::AddToggle(parent, "Tab", "TAB", {}, {300, 80});
  FadingToggle f{t, t->gameObject().AddComponent<TLButton>(), nullptr, nullptr, nullptr, nullptr};
  GameObject& g = t->gameObject();
  f.background = Widgets::AddImage(g, "Background", platform::Color::White(), {}, {300, 80});
  f.border = Widgets::AddImage(g, "Border", platform::Color::White(), {}, {300, 80});
  f.icon = Widgets::AddImage(g, "Icon", platform::Color::White(), {}, {20, 20});
  f.blackIcon = Widgets::AddImage(g, "BlackIcon", platform::Color::Black(), {}, {20, 20});
  f.fade->BackgroundImage = f.background;
  f.fade->BorderImage = f.border;
  f.fade->IconImage = f.icon;
  f.fade->BlackIconImage = f.blackIcon;
  f.fade->ListenTo(*t);
  return f;
}

}  // namespace

TEST_F(MenuWidgets, AFadingToggleEndsAtTheOpacityOfItsLastState) {
  struct Case {
    const char* name;
    std::vector<bool> changes;  // taps 0.1 s apart
    float end;
  } cases[] = {
      {"on", {true}, 1},
      {"on, then off within the fade", {true, false}, 0},
      {"on, off, on again", {true, false, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FadingToggle f = MakeFadingToggle(*canvas);
    for (bool on : c.changes) {
      f.toggle->SetIsOn(on);
      engine.Advance(0.1);
    }
    // The loop has already advanced 0.1 s after the last tap, so the check falls 0.41 s after it.
    // In the on-then-off case the first fade began 0.51 s ago, so if it were still running
    // alongside the second it would have had time to spoil the result.
    engine.Advance(0.31);
    EXPECT_FLOAT_EQ(f.fade->myFloat, c.end);
    // Red must stay 1 on the white images and 0 on the black one, which shows that the fade
    // changes opacity and leaves the colour alone.
    for (Image* white : {f.background, f.border, f.icon}) {
      EXPECT_EQ(white->color.r, 1);
      EXPECT_FLOAT_EQ(white->color.a, c.end) << white->gameObject().name;
    }
    EXPECT_EQ(f.blackIcon->color.r, 0);
    EXPECT_FLOAT_EQ(f.blackIcon->color.a, c.end);
    platform::Destroy(&f.toggle->gameObject());
  }
}

TEST_F(MenuWidgets, APanelWaitsThenFadesAndGrowsInEachTimeItIsSwitchedOn) {
  TLPanel* panel = MakePanel();
  GameObject& g = panel->gameObject();
  // The second round shows that switching on restarts the wait and the fade from transparent,
  // though the first round ended opaque.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening + 1));
    g.SetActive(true);
    EXPECT_EQ(Alpha(*panel), 0) << "transparent from the start";
    engine.Advance(0.19);
    EXPECT_EQ(Alpha(*panel), 0) << "still waiting";
    // This is 0.25 s after switching on, and the opacity must lie strictly between 0 and 1. The
    // next step reaches 0.35 s, where the fade must be complete.
    engine.Advance(0.06);
    EXPECT_GT(Alpha(*panel), 0);
    EXPECT_LT(Alpha(*panel), 1);
    engine.Advance(0.1);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1);
    EXPECT_FLOAT_EQ(g.localScale.x, 0.9f) << "grows from 0.8 by the fade time";
    g.SetActive(false);  // at once, without sound
    EXPECT_FALSE(g.ActiveSelf());
  }
  EXPECT_EQ(Plays("BackClick"), 0);
}

TEST_F(MenuWidgets, APanelClosedWithItsControlPlaysBackFadesAndSwitchesOff) {
  TLPanel* panel = MakePanel();
  GameObject& g = panel->gameObject();
  g.SetActive(true);
  // The opening is complete by 0.35 s, so at 0.4 s the closing fade starts from full opacity.
  engine.Advance(0.4);
  panel->DisablePanel();
  EXPECT_EQ(Plays("BackClick"), 1);
  engine.Advance(0.05);
  EXPECT_TRUE(g.ActiveSelf());
  EXPECT_LT(Alpha(*panel), 1);
  // That makes 0.11 s since closing began. The panel was still active at 0.05 s, so it switches
  // itself off between the two checks.
  engine.Advance(0.06);
  EXPECT_FALSE(g.ActiveSelf());
  EXPECT_EQ(Alpha(*panel), 0);
}

TEST_F(MenuWidgets, APanelSwitchedOnAgainWhileItClosesStaysOpen) {
  TLPanel* panel = MakePanel();
  GameObject& g = panel->gameObject();
  g.SetActive(true);
  engine.Advance(0.4);
  panel->DisablePanel();
  engine.Advance(0.05);
  // Off and on follow each other with no time between, while the closing fade is only part of the
  // way through.
  g.SetActive(false);
  g.SetActive(true);
  // Half a second outlasts both the rest of the old closing and the whole new opening, so a
  // leftover switch-off would show here.
  engine.Advance(0.5);
  EXPECT_TRUE(g.ActiveSelf()) << "the old closing fade must not switch the new opening off";
  EXPECT_FLOAT_EQ(Alpha(*panel), 1);
}

TEST_F(MenuWidgets, AMarkerShowsItsStateAndKeepsItForAnUnknownOne) {
  platform::Button* button = Widgets::AddButton(*canvas, "Item", "ITEM", {});
  MenuItemButton* marker = button->gameObject().AddComponent<MenuItemButton>();
  GameObject* fresh = Widgets::Panel(button->gameObject(), "New", {}, {20, 20});
  GameObject* lock = Widgets::Panel(button->gameObject(), "Locked", {}, {20, 20});
  marker->MenuButtonNewImage = fresh;
  marker->MenuButtonLockedImage = lock;
  struct Step {
    int state;
    MenuItemButton::ItemType type;
    bool newOn, lockOn, interactable;
  } steps[] = {
      {2, MenuItemButton::ItemType::Locked, false, true, false},
      {5, MenuItemButton::ItemType::Locked, false, true, false},  // unknown: the marker shows again
      {0, MenuItemButton::ItemType::Basic, false, false, false},  // Basic leaves the button as it was
      {1, MenuItemButton::ItemType::New, true, false, true},
      {-1, MenuItemButton::ItemType::New, true, false, true},
      {0, MenuItemButton::ItemType::Basic, false, false, true},
  };
  // The steps share one marker and their order matters: state 5 must keep Locked from the step
  // before, -1 must keep New, and each Basic step inherits the interactable value left by its
  // predecessor.
  for (const Step& s : steps) {
    SCOPED_TRACE("state " + std::to_string(s.state));
    fresh->SetActive(!s.newOn);  // whatever showed before, the call decides
    marker->SetMenuItemButton(s.state);
    EXPECT_EQ(marker->itemType, s.type);
    EXPECT_EQ(fresh->ActiveSelf(), s.newOn);
    EXPECT_EQ(lock->ActiveSelf(), s.lockOn);
    EXPECT_EQ(button->interactable, s.interactable);
  }
}

TEST_F(MenuWidgets, ARewardIconPulsesForEver) {
  GameObject* coin = Widgets::Panel(*canvas, "Coin", {}, {100, 100});
  coin->AddComponent<RewardCoinFlashing>();
  // The scale over one second, sampled every frame: 1 to 1.2 in 0.5 s and back.
  auto range = [&] {
    // Both start values lie outside the 1 to 1.2 range, so the first sample replaces them.
    float low = 10, high = 0;
    for (int f = 0; f < 60; ++f) {
      engine.RunFrames(1);
      low = std::min(low, coin->localScale.x);
      high = std::max(high, coin->localScale.x);
    }
    return std::pair{low, high};
  };
  for (int second : {0, 10}) {
    SCOPED_TRACE("second " + std::to_string(second));
    auto [low, high] = range();
    // The scale covers 0.2 in 30 frames, about 0.007 a frame on average, so a sample can miss the
    // lowest point slightly. The tolerance of 0.02 leaves room for that.
    EXPECT_NEAR(low, 1.0f, 0.02f);
    EXPECT_NEAR(high, 1.2f, 1e-3);
    // With the second just sampled this makes 10 s, so the next round tests a pulse that has been
    // running for a while.
    engine.Advance(9);
  }
}

TEST_F(MenuWidgets, ACircularSliderTurnsItsHandleWithItsValue) {
  platform::Slider* slider = Widgets::AddSlider(*canvas, "Health", {}, {200, 200});
  CircleHealthBar* bar = slider->gameObject().AddComponent<CircleHealthBar>();
  GameObject* handle = Widgets::Panel(slider->gameObject(), "Handle", {}, {30, 30});
  bar->Button = handle;
  engine.RunFrames(1);
  // The bar must be listening before the values are set below, since the handle is expected to
  // turn in response to those changes.
  bar->ListenTo(*slider);
  slider->SetValue(0.25f);
  // The handle turns backwards by the value times 360: 0.25 gives -90, read back as 270, and 0.5
  // gives -180, read back as 180.
  EXPECT_NEAR(handle->LocalEulerAngles().z, 270, 1e-3) << "-90 degrees";
  slider->SetValue(0.5f);
  EXPECT_NEAR(handle->LocalEulerAngles().z, 180, 1e-3);
}

}  // namespace torvaline
