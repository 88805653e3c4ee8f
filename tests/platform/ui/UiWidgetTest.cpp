// Widget rules: toggles and their groups, slider clamping, text-field cleaning, gradient presets
// and sprites from data, and the small stand-in components (text animation, transition panels).
#include <gtest/gtest.h>

#include <fstream>

#include "tests/TempDir.h"
#include "UiTestScene.h"
#include "platform/core/Assets.h"
#include "platform/ui/InputField.h"
#include "platform/core/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextAnimation.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TransitionPanel.h"

using platform::Assets;
using platform::CleanFieldText;
using platform::Color;
using platform::Destroy;
using platform::GameObject;
using platform::Image;
namespace Log = platform::Log;
using platform::RectTransform;
using platform::Slider;
using platform::Sprite;
using platform::Text;
using platform::TextAnimation;
using platform::ToHexColor;
using platform::Toggle;
using platform::ToggleGroup;
using platform::TransitionPanel;
using platform::Vector2;

namespace {

struct ToggleScene : UiTestScene {
  GameObject* canvas = AddCanvas("Canvas");
  std::vector<std::string> heard;  // "name:on" / "name:off"

  // Builds a toggle that is off, with a checkmark hidden to match, and a listener that logs each
  // change under the toggle's name. The image on the toggle itself gives taps something to hit.
  // The name is captured by value because the listener outlives this call.
  Toggle* AddToggle(const std::string& name, Vector2 center) {
    GameObject* g = canvas->CreateChild(name);
    RectTransform::Of(*g).SetAnchored({0.5f, 0.5f}, center, {300, 60});
    g->AddComponent<Image>();
    Toggle* t = g->AddComponent<Toggle>();
    GameObject* check = g->CreateChild("Checkmark");
    t->graphic = check->AddComponent<Image>();
    t->graphic->SetEnabled(false);
    t->onValueChanged.AddListener(t, [this, name](bool on) { heard.push_back(name + (on ? ":on" : ":off")); });
    return t;
  }
};

TEST(UiToggle, FiresOncePerChangeFromCodeAndFromTaps) {
  ToggleScene s;
  Toggle* music = s.AddToggle("Music", {});
  music->SetIsOn(true);
  music->SetIsOn(true);  // no change, no event
  EXPECT_TRUE(music->graphic->enabled());
  // Changes the state and the checkmark but stays silent. That is why the log shows "Music:on"
  // twice in a row: the step to off between them was never announced.
  music->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(music->graphic->enabled());
  s.TapCentre(*music);
  s.TapCentre(*music);
  // The third tap has to be ignored: the toggle is off by then, and a tap that got through would
  // add another "Music:on".
  music->interactable = false;
  s.TapCentre(*music);
  EXPECT_EQ(s.heard, (std::vector<std::string>{"Music:on", "Music:on", "Music:off"}));
  EXPECT_FALSE(music->isOn());
}

TEST(UiToggle, GroupKeepsOneOnAndTellsTheOldOneFirst) {
  ToggleScene s;
  ToggleGroup* group = s.canvas->AddComponent<ToggleGroup>();
  // The centres are 100 apart and each toggle is 60 high, so they don't overlap and a tap at one
  // centre reaches that toggle alone.
  Toggle* low = s.AddToggle("Low", {0, 100});
  Toggle* mid = s.AddToggle("Medium", {0, 0});
  Toggle* high = s.AddToggle("High", {0, -100});
  for (Toggle* t : {low, mid, high}) t->SetGroup(group);
  EXPECT_FALSE(group->AnyTogglesOn());  // a group never switches one on by itself

  // Turns on the first one in the group. The tap on High then switches Medium off and reports that
  // before High's own event, so a listener never hears of two being on at once.
  mid->SetIsOn(true);
  s.TapCentre(*high);
  s.TapCentre(*high);     // the one that is on: no switching off without allowSwitchOff
  high->SetIsOn(false);   // nor from code
  EXPECT_EQ(s.heard, (std::vector<std::string>{"Medium:on", "Medium:off", "High:on"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{high}));

  // With this set, a tap on the toggle that is on may leave the whole group off, which was refused
  // a moment ago.
  group->allowSwitchOff = true;
  s.TapCentre(*high);
  EXPECT_FALSE(group->AnyTogglesOn());

  Destroy(&low->gameObject());
  // No frame runs between the destruction and this check, so the toggle must leave its group at
  // once.
  EXPECT_EQ(group->Toggles().size(), 2u);
}

TEST(UiSlider, ValueIsClampedRoundedAndFollowedByTheFill) {
  UiTestScene s;
  GameObject* g = s.AddCanvas("Canvas")->CreateChild("Slider");
  Slider* sl = g->AddComponent<Slider>();
  Image* fill = g->CreateChild("Fill")->AddComponent<Image>();
  sl->fillImage = fill;
  std::vector<float> heard;
  sl->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // Done before the cases, so the fill is a share of 0..10: a value of 4 gives 0.4.
  sl->SetMaxValue(10);
  struct Case {
    float set, value, fill;
  };
  // Runs one slider through all cases, so each starts from the value the last one left. NaN
  // compares false with both bounds and needs an answer of its own: it lands on 0. The 10 after it
  // shows that the slider works normally again.
  for (Case c : {Case{4, 4, 0.4f}, Case{-5, 0, 0}, Case{15, 10, 1}, Case{std::nanf(""), 0, 0}, Case{10, 10, 1}}) {
    sl->SetValue(c.set);
    EXPECT_FLOAT_EQ(sl->value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill) << c.set;
  }
  sl->SetMaxValue(5);  // the range shrinks under the value
  EXPECT_FLOAT_EQ(sl->value(), 5);
  sl->SetWholeNumbers(true);
  sl->SetValue(2.5f);  // halves go to the even neighbour
  EXPECT_FLOAT_EQ(sl->value(), 2);
  sl->SetValueWithoutNotify(3);
  // One entry per real change: five from the cases, then 5 from the shrinking range and 2 from
  // rounding. Switching to whole numbers adds nothing because 5 is whole already, and the silent 3
  // is missing.
  EXPECT_EQ(heard, (std::vector<float>{4, 0, 10, 0, 10, 5, 2}));
}

TEST(UiInputField, CleanTextKeepsWholeCharactersWithinTheLimit) {
  struct Case {
    const char* in;
    int limit;
    const char* out;
  };
  // A limit of 0 means no limit. The limit counts characters, not bytes: with 2, the accented
  // letter and the r stay, three bytes in all, and a four-byte character fits a limit of 1. A
  // broken byte is dropped alone, so the "(" after a stray lead byte survives. The literals are
  // split because a following d would otherwise be read as part of the hex escape.
  for (Case c : {Case{"Arnold", 0, "Arnold"}, Case{"Arnold", 3, "Arn"}, Case{"A\nr\tn\x7f", 0, "Arn"},
                 Case{"\xC3\xA1rp\xC3\xA1""d", 2, "\xC3\xA1r"}, Case{"bad\xC3(\xFF", 0, "bad("},
                 Case{"\xF0\x9F\x92\xAA!", 1, "\xF0\x9F\x92\xAA"}, Case{"", 5, ""}})
    EXPECT_EQ(CleanFieldText(c.in, c.limit), c.out) << c.in;
}

// Typed text holds only what a name may: characters in their shortest form, no C1 controls.
TEST(UiInputField, CleanTextDropsWhatIsNotStrictUtf8AndEveryControlCharacter) {
  struct Case {
    const char* what;
    const char* in;
    const char* out;
  };
  // Broken or forbidden sequences vanish whole, with no replacement character, and the text around
  // them closes up. The control sequence row loses only the control character: the "2J" after it
  // is plain text and stays. The last two rows guard the other side of the limits: the highest
  // code point and the first character after the C1 range are kept.
  for (Case c : {Case{"overlong slash", "a\xC0\xAF" "b", "ab"}, Case{"overlong three bytes", "a\xE0\x80\xAF" "b", "ab"},
                 Case{"surrogate", "a\xED\xA0\x80" "b", "ab"}, Case{"past U+10FFFF", "a\xF4\x90\x80\x80" "b", "ab"},
                 Case{"C1 next line", "a\xC2\x85" "b", "ab"}, Case{"C1 control sequence", "a\xC2\x9B" "2Jb", "a2Jb"},
                 Case{"last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
                 Case{"no-break space", "a\xC2\xA0" "b", "a\xC2\xA0" "b"}})
    EXPECT_EQ(CleanFieldText(c.in, 0), c.out) << c.what;
}

// Points the asset root at a temporary directory for each test. The root and the cache are shared
// by the whole process, so the old root is remembered and put back, and the cache is emptied on
// both sides: before the test so that nothing loaded earlier hides its files, and after it so that
// its data does not reach later tests.
class UiAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = Assets::Root();
    Assets::SetRoot(dir_.path());
    Assets::Clear();
  }
  void TearDown() override {
    Assets::SetRoot(oldRoot_);
    Assets::Clear();
  }
  // Takes the asset path without its extension, as the lookups do, and creates the folders on the
  // way. The stream is a temporary, so the file is closed and complete when the statement ends.
  void Write(const std::string& path, const std::string& json) {
    std::filesystem::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / (path + ".json")) << json;
  }
  TempDir dir_;
  std::filesystem::path oldRoot_;
};

TEST_F(UiAssets, TextTakesGradientPresetsByName) {
  Write("UI/TextGradients", R"({"presets": [
    {"name": "Gold", "topLeft": "#FFF2A0", "topRight": "#FFF2A0", "bottomLeft": "#C8901E", "bottomRight": "#C8901E80"},
    {"name": "Broken", "topLeft": "gold", "topRight": "#000000", "bottomLeft": "#000000", "bottomRight": "#000000"}]})");
  UiTestScene s;
  Text* t = s.AddCanvas("Canvas")->AddComponent<Text>();
  // Must come before the first lookup, since that is when the whole preset file is read and its
  // bad colour logged. Asking for "Gold" is enough to report the fault in "Broken".
  Log::ClearCaptured();
  ASSERT_TRUE(t->SetGradientPreset("Gold"));
  EXPECT_EQ(t->GradientName(), "Gold");
  EXPECT_EQ(ToHexColor(t->gradientPreset()->bottomRight), "#C8901E80");
  EXPECT_EQ(Text::FindGradientPreset("Gold"), t->gradientPreset());  // one shared preset

  EXPECT_EQ(Log::CountCaptured("topLeft colour 'gold'"), 1);  // read once, when first asked
  // An unknown name fails and is logged, but the text keeps the gradient it had.
  EXPECT_FALSE(t->SetGradientPreset("Platinum"));
  EXPECT_EQ(t->GradientName(), "Gold");
  EXPECT_EQ(Log::CountCaptured("'Platinum'"), 1);
  ASSERT_NE(Text::FindGradientPreset("Broken"), nullptr);
  // One unreadable colour does not cost the whole preset: that corner turns white and the preset
  // can still be found.
  EXPECT_EQ(Text::FindGradientPreset("Broken")->topLeft, Color::White());
}

TEST_F(UiAssets, SpritesByNameWithOrWithoutData) {
  Write("Sprites/Coin", R"({"width": 128, "height": 64, "color": "#FFD700"})");
  auto coin = Sprite::Named("Coin");
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_EQ(coin->width, 128);
  ASSERT_TRUE(coin->Tint());
  // The data gives no alpha, so the colour reads back as fully opaque, with FF at the end.
  EXPECT_EQ(ToHexColor(*coin->Tint()), "#FFD700FF");
  auto arrow = Sprite::Named("ArrowUp");  // no data: a name alone
  EXPECT_EQ(arrow->name, "ArrowUp");
  EXPECT_EQ(arrow->width, 0);
  // Asking again returns the same object even for a name without data, so sprites can be compared
  // by pointer, as the image's sprite is below.
  EXPECT_EQ(Sprite::Named("ArrowUp"), arrow);
  UiTestScene s;
  Image* im = s.AddCanvas("Canvas")->AddComponent<Image>();
  im->SetSprite("Coin");
  EXPECT_EQ(im->sprite(), coin);
}

TEST(UiStandIns, TextAnimationAndTransitionPanelsKeepTime) {
  UiTestScene s;
  GameObject* canvas = s.AddCanvas("Canvas");
  TextAnimation* anim = canvas->CreateChild("CoolText")->AddComponent<TextAnimation>();
  anim->animations = {{"Wobble", 0.5f}, {"Loop", 0}};
  Log::ClearCaptured();
  // Two entries have indices 0 and 1, so 2 is just past the end: the call fails and is logged.
  EXPECT_FALSE(anim->PlayAnimation(2));
  EXPECT_EQ(Log::CountCaptured("no animation 2"), 1);
  EXPECT_TRUE(anim->PlayAnimation(0));

  GameObject* mgr = canvas->CreateChild("Atmenet");
  TransitionPanel* panels = mgr->AddComponent<TransitionPanel>();
  // The panels are found by their order under this object, 0 to 4. All start switched off, so an
  // active panel 4 can only be the work of PlayPanel.
  for (int i = 0; i < 5; ++i) s.AddCover(*mgr, "Panel" + std::to_string(i))->gameObject().SetActive(false);
  panels->entryLength = 0.25f;
  EXPECT_TRUE(panels->PlayPanel(4));
  EXPECT_TRUE(panels->PanelObject(4)->ActiveSelf());
  EXPECT_EQ(panels->PanelObject(5), nullptr);

  // The clock reads 0.2 s here, then 0.3 and 0.5. The panel's 0.25 s thus ends between the first
  // two checks and the animation's 0.5 s by the last one, which shows that each keeps its own
  // time.
  s.engine.Advance(0.2);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_TRUE(panels->IsAnimating());
  s.engine.Advance(0.1);
  EXPECT_FALSE(panels->IsAnimating());
  EXPECT_TRUE(panels->PanelObject(4)->ActiveSelf());  // stays until the caller switches it off
  s.engine.Advance(0.2);
  EXPECT_FALSE(anim->IsPlaying());
  // The index of the last animation played remains after it has ended, so it can't be used to tell
  // whether one is running.
  EXPECT_EQ(anim->CurrentAnimation(), 0);
}

}  // namespace
