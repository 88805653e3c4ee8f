// The character creator as a new player meets it: the splash opens it with a new game stored,
// the tabs open their menus, presets, hair, colours, body types and face sliders change the
// creator's avatar, and the save asks for a name, confirms, stores once and leads to the stage.
#include <functional>

#include "appearance/CharacterCreator.h"
#include "appearance/CharacterCreatorObjects.h"
#include "appearance/ColorButtonCreator.h"
#include "hub/HubFixture.h"
#include "hub/TLCharacterCreatorButton.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/Json.h"
#include "platform/media/Audio.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

using platform::AudioSource;
using platform::Avatar;
using platform::Color;
using platform::ColorTable;
using platform::GameObject;

namespace torvaline {

namespace {

// Starts each test in the creator with its avatar built. The shape, slot and colour helpers read
// the live avatar, while Stored() reads the saved preferences, so a test can tell a choice that is
// only shown from one that has been kept.
class Creator : public HubFixture {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs against the wrong scene.
  // The play log is cleared last, which leaves the sound counts to the test's own presses.
  void SetUp() override {
    HubFixture::SetUp();
    engine().LoadSceneNow(torvaline::FirstSceneName());
    engine().Advance(0.3);
    ASSERT_EQ(engine().ActiveScene(), "Main");
    engine().Advance(0.5);  // the creator's avatar is built, the first menu has faded in
    AudioSource::ClearPlayLog();
  }
  CharacterCreator& creator() { return *engine().FindComponent<CharacterCreator>(); }
  Avatar& avatar() { return *engine().FindObject("CreatorCharacter")->GetComponent<Avatar>(); }
  // A shape the avatar lacks reads as -1, which cannot pass for the 0 or 1 the tests expect.
  float Shape(const std::string& name) { return avatar().GetShapeValue(name).value_or(-1); }
  std::string Slot(const std::string& slot) { return avatar().GetWardrobeItemName(slot); }
  Color ColorOf(const std::string& name) { return avatar().GetColor(name).value_or(Color{-1, -1, -1, -1}); }
  // The result of At is dereferenced at once, so n must be an entry the table has.
  static Color TableColor(const char* table, int n) { return *ColorTable::Load(table)->At(n); }
  // Parses the preference text afresh on every call, so two calls around an action show whether
  // that action stored anything. A failed parse is reported, but the test goes on.
  SaveData Stored() {
    SaveData d;
    EXPECT_TRUE(platform::FromJsonText(prefs().GetString("GameData"), d));
    return d;
  }
  // Counts since the last ClearPlayLog; each match adds 1 because the comparison is a bool.
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& p : AudioSource::PlayLog()) n += p.clip == clip;
    return n;
  }
  // Opens a tab and one of its menus, as a player does, and waits for the menu to fade in.
  void Open(const std::string& tab, const std::string& menu) {
    // The tab is tapped only when the menu is out of reach, so a loop may call Open repeatedly for
    // menus of the tab that is already open.
    if (!CanTap(menu)) Tap(tab, 0.4);
    Tap(menu, 0.4);
  }
  bool Visible(const std::string& label) {
    auto model = platform::DescribeScreen(engine());
    const platform::ScreenItem* c = model.FindControl(label);
    return c && c->visible;
  }
  // The field has to be tapped first, because typed text goes to whichever field has the focus.
  void TypeName(const std::string& name) {
    Tap("NameField", 0);
    platform::Input::Of(engine()).TypeText(name);
  }
};

}  // namespace

// Walks four presets in a row on one avatar, so each has to clear what the one before it set, not
// merely add its own parts.
TEST_F(Creator, PresetsReplaceTheWholeFaceHairAndColours) {
  const SaveData before = Stored();
  EXPECT_EQ(before.Name, "") << "a new game is stored the moment the creator's avatar is built";
  EXPECT_EQ(before.Money, 100);
  EXPECT_NE(before.recipe.find("G8M_SwimShort_Recipe"), std::string::npos) << "the new athlete's look";

  // An empty string means the slot must be empty. For CLASSIC the empty face means that no listed
  // face value may be 1.
  struct Case {
    const char* button;
    const char* face;  // the one face value at 1
    const char* hair;
    const char* hairTexture;
    const char* facialHair;
    int skin, hairColor, eyes;
  } cases[] = {
      {"CHRISTOPHER", "X_Christopher", "G8M_Hair_Jake_Recipe", "", "G8M_FacialHair_Szakal", 2, 9, 4},
      {"DAMIEN", "X_Damien", "", "G8M_Hair_Texture", "G8M_FacialHair_Bajusz", 4, 8, 1},
      {"MATT", "X_Matt", "", "", "G8M_FacialHair_Szakal2", 0, 7, 1},
      {"CLASSIC", "", "", "G8M_Hair_Texture", "", 0, 8, 1},
  };
  // The order gives each preset something to undo: DAMIEN must empty the Hair slot CHRISTOPHER
  // filled and fill HairTexture, which MATT must empty again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const int builds = avatar().BuildCount();
    Tap(c.button, 0.1);
    // Goes through the creator's own list of face values, so leftovers count too: for DAMIEN,
    // X_Damien must be 1 and every other listed name 0.
    for (const std::string& face : creator().FaceDNANames) EXPECT_EQ(Shape(face), face == c.face ? 1 : 0) << face;
    EXPECT_EQ(Slot("Hair"), c.hair);
    EXPECT_EQ(Slot("HairTexture"), c.hairTexture);
    EXPECT_EQ(Slot("Face"), c.facialHair);
    EXPECT_EQ(ColorOf("Skin"), TableColor("Skin", c.skin));
    EXPECT_EQ(ColorOf("Hair"), TableColor("Hair", c.hairColor));
    EXPECT_EQ(ColorOf("Eyes"), TableColor("Eyes", c.eyes));
    EXPECT_GT(avatar().BuildCount(), builds) << "a preset rebuilds the avatar";
  }
  // Four presets were tapped since the log was cleared, so at least four presses must have
  // sounded.
  EXPECT_GE(Plays("Select"), 4);
  // Compares the raw text with the first record written out again, so a change to any written
  // field would show. This relies on a record surviving reading and writing unchanged.
  EXPECT_EQ(prefs().GetString("GameData"), platform::ToJsonText(before)) << "nothing is stored before the save";
}

TEST_F(Creator, TabsOpenTheirMenusAndHairShowsOneStyleAtATime) {
  // The short wait stops between two events: after 0.1 s the old panel is already off and the new
  // one not yet visible; 0.3 s more completes the fade.
  Tap("HAIR", 0.1);
  EXPECT_FALSE(CanTap("CHRISTOPHER")) << "the presets' panel is switched off";
  EXPECT_FALSE(Visible("JAKE")) << "the hairstyles' panel waits, then fades in";
  engine().Advance(0.3);
  EXPECT_TRUE(Visible("JAKE")) << Screen();
  EXPECT_TRUE(CanTap("JAKE"));
  EXPECT_TRUE(CanTap("FACIAL HAIR"));
  EXPECT_FALSE(CanTap("FACE SHAPE")) << "only the open tab's menus";

  // The first three steps alternate between Hair and HairTexture, so each has the other slot's
  // style to remove. BALD must leave both empty, right after DRIFTER filled Hair.
  struct Step {
    const char* menu;
    const char* button;
    const char* slot;
    const char* recipe;
    const char* otherSlot;  // must be empty after the step ("" to skip)
  } steps[] = {
      {"HAIRSTYLE", "JAKE", "Hair", "G8M_Hair_Jake_Recipe", "HairTexture"},
      {"HAIRSTYLE", "BUZZ CUT", "HairTexture", "G8M_Hair_Texture", "Hair"},
      {"HAIRSTYLE", "DRIFTER", "Hair", "G8M_Hair_Drifter_Recipe", "HairTexture"},
      {"HAIRSTYLE", "BALD", "Hair", "", "HairTexture"},
      {"HAIRSTYLE", "AFRO", "Hair", "G8M_Hair_Afro_Recipe", "HairTexture"},
      {"FACIAL HAIR", "MOUSTACHE", "Face", "G8M_FacialHair_Bajusz", ""},
      {"FACIAL HAIR", "VIKING BEARD", "Face", "G8M_FacialHair_Szakal3", ""},
      {"FACIAL HAIR", "CLEAN SHAVE", "Face", "", ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    Open("HAIR", s.menu);
    // Read after Open, so that only a build caused by the choice itself can raise the count.
    const int builds = avatar().BuildCount();
    Tap(s.button, 0.1);
    EXPECT_EQ(Slot(s.slot), s.recipe);
    if (*s.otherSlot) {
      EXPECT_EQ(Slot(s.otherSlot), "");
    }
    EXPECT_GT(avatar().BuildCount(), builds) << "the choice shows at once";
  }

  // Back on the first tab, its chosen menu opens with it.
  Tap("HEAD", 0.4);
  EXPECT_TRUE(CanTap("CHRISTOPHER")) << Screen();
}

TEST_F(Creator, APanelStillFadedOutTakesNoTap) {
  const platform::Vector2 christopher = platform::DescribeScreen(engine()).FindControl("CHRISTOPHER")->center;
  Tap("HAIR", 0.4);
  Tap("HEAD", 0.05);  // the presets' panel is back on, still fully transparent
  const platform::ScreenModel screen = platform::DescribeScreen(engine());
  const platform::ScreenItem* preset = screen.FindControl("CHRISTOPHER");
  ASSERT_NE(preset, nullptr);
  EXPECT_FALSE(preset->visible);
  EXPECT_FALSE(preset->pressable);
  EXPECT_EQ(preset->whyNot, "hidden");
  EXPECT_FALSE(platform::TapAt(engine(), christopher));
  EXPECT_EQ(Shape("X_Christopher"), 0) << "a preset nobody could see was applied";
  engine().Advance(0.4);
  EXPECT_TRUE(platform::TapAt(engine(), christopher));
  EXPECT_EQ(Shape("X_Christopher"), 1);
}

TEST_F(Creator, ATabSwitchedOffOnlyPlaysItsSound) {
  CharacterCreatorObjects& tabs = *engine().FindComponent<CharacterCreatorObjects>();
  GameObject* hairTab = engine().FindObject("HAIR");
  ASSERT_NE(hairTab, nullptr);
  // The handlers are called directly below, and the case only means something while this tab's
  // toggle is off.
  ASSERT_FALSE(hairTab->GetComponent<platform::Toggle>()->isOn());
  TLCharacterCreatorButton& button = *hairTab->GetComponent<TLCharacterCreatorButton>();
  tabs.ShowMenuPanel(button);
  tabs.ShowAlMenuPanel(button);
  EXPECT_EQ(Plays("Select"), 2);
  // A panel takes time to fade in, so one opened by mistake would be missed if the check came at
  // once.
  engine().Advance(0.4);
  EXPECT_TRUE(CanTap("CHRISTOPHER"));
  EXPECT_TRUE(CanTap("PRESETS"));
  EXPECT_FALSE(CanTap("JAKE"));
}

// The channel and the table are separate columns because they can differ: the Pant channel takes
// its colours from the Cloth table.
TEST_F(Creator, ColourRowsPaintTheirSwatchesAndColourTheAvatar) {
  struct Case {
    const char* tab;
    const char* menu;
    const char* channel;  // the avatar's colour and the row's object names
    const char* table;
    int number;
  } cases[] = {
      {"HEAD", "EYES", "Eyes", "Eyes", 3},
      {"HAIR", "HAIR COLOR", "Hair", "Hair", 3},
      {"BODY", "SKIN", "Skin", "Skin", 9},
      {"BODY", "TRUNKS", "Pant", "Cloth", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    Open(c.tab, c.menu);
    const auto table = ColorTable::Load(c.table);
    // The number serves as both the object's suffix and the table index: channel Pant with 13
    // gives "PantColor13", painted with Cloth entry 13.
    const std::string swatch = std::string(c.channel) + "Color" + std::to_string(c.number);
    GameObject* toggle = engine().FindObject(swatch);
    ASSERT_NE(toggle, nullptr) << swatch;
    EXPECT_EQ(toggle->GetComponent<platform::Image>()->color, *table->At(c.number));
    Tap(table->colors[static_cast<size_t>(c.number)].name, 0.1);
    EXPECT_EQ(ColorOf(c.channel), *table->At(c.number));
  }
}

TEST_F(Creator, AfterAPresetTheColourRowsShowItsColoursAndEverySwatchApplies) {
  const auto skins = ColorTable::Load("Skin");
  auto swatch = [this](int n) { return engine().FindObject("SkinColor" + std::to_string(n))->GetComponent<platform::Toggle>(); };
  auto name = [&skins](int n) { return skins->colors[static_cast<size_t>(n)].name; };
  constexpr int kChosen = 9, kChristopher = 2;  // CHRISTOPHER's skin is colour 2

  Open("BODY", "SKIN");
  Tap(name(kChosen), 0.1);
  ASSERT_TRUE(swatch(kChosen)->isOn());
  Open("HEAD", "PRESETS");
  Tap("CHRISTOPHER", 0.1);
  Open("BODY", "SKIN");
  EXPECT_TRUE(swatch(kChristopher)->isOn()) << "the row shows the preset's skin";
  EXPECT_FALSE(swatch(kChosen)->isOn());

  // The swatch chosen before the preset applies again, and so does the one shown on.
  Tap(name(kChosen), 0.1);
  EXPECT_EQ(ColorOf("Skin"), *skins->At(kChosen));
  avatar().SetColor("Skin", *skins->At(0), true);
  const int builds = avatar().BuildCount();
  Tap(name(kChosen), 0.1);
  EXPECT_EQ(ColorOf("Skin"), *skins->At(kChosen)) << "a tap on the swatch that is on applies it";
  EXPECT_TRUE(swatch(kChosen)->isOn()) << "and it stays on";
  EXPECT_GT(avatar().BuildCount(), builds);
}

TEST_F(Creator, BodyTypesRebuildAndFaceSlidersOnlyMarkTheValues) {
  // SLIM comes after ATHLETIC, so both values have to drop from 1 to 0 instead of merely staying
  // at 0.
  struct Case {
    const char* button;
    float toned, swole;
  } cases[] = {{"TONED", 1, 0}, {"BULKY", 0, 1}, {"ATHLETIC", 1, 1}, {"SLIM", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Open("BODY", "BODY TYPE");
    const int builds = avatar().BuildCount();
    Tap(c.button, 0.1);
    EXPECT_EQ(Shape("MuscleTones"), c.toned);
    EXPECT_EQ(Shape("SWOLE"), c.swole);
    EXPECT_GT(avatar().BuildCount(), builds);
  }

  Open("HEAD", "FACE SHAPE");
  EXPECT_TRUE(Shows("NoseSize")) << "each slider's label names its shape value";
  auto model = platform::DescribeScreen(engine());
  const platform::ScreenItem* slider = model.FindControl("NoseSize");
  ASSERT_NE(slider, nullptr) << Screen();
  const int builds = avatar().BuildCount();
  // Taps the slider's track at 80% of its width, which should give 0.8; the tolerance of 0.01
  // allows for rounding of the position.
  platform::TapAt(engine(), {slider->rect.x + slider->rect.width * 0.8f, slider->center.y});
  engine().Advance(0.1);
  EXPECT_NEAR(Shape("NoseSize"), 0.8f, 0.01f);
  EXPECT_EQ(avatar().BuildCount(), builds) << "a slider asks for no rebuild";
}

// Calls the setters directly, since no button carries these numbers. Some lie just past an
// accepted one: skin 9 and trunks 13 work in the colour rows' test, while 10 and 14 must be
// ignored.
TEST_F(Creator, NumbersTheCreatorDoesNotHaveChangeNothing) {
  Tap("CHRISTOPHER", 0.1);
  // Taken after a preset that sets face, hair and facial hair, so a setter that wrongly cleared
  // one of them would change this text.
  const std::string look = avatar().GetCurrentRecipe();
  struct Case {
    const char* what;
    std::function<void(CharacterCreator&)> call;
  } cases[] = {
      {"preset 12", [](CharacterCreator& c) { c.SetBasicCharacter(12); }},
      {"preset -1", [](CharacterCreator& c) { c.SetBasicCharacter(-1); }},
      {"hair 5", [](CharacterCreator& c) { c.SetHair(5); }},
      {"hair -1", [](CharacterCreator& c) { c.SetHair(-1); }},
      {"facial hair 5", [](CharacterCreator& c) { c.SetFacialHair(5); }},
      {"skin 10", [](CharacterCreator& c) { c.SetSkinColor(10); }},
      {"hair colour -1", [](CharacterCreator& c) { c.SetHairColor(-1); }},
      {"eyes 6", [](CharacterCreator& c) { c.SetEyeColor(6); }},
      {"trunks 14", [](CharacterCreator& c) { c.SetPantColor(14); }},
      {"body type 4", [](CharacterCreator& c) { c.SetBodyType(4); }},
      {"body type -1", [](CharacterCreator& c) { c.SetBodyType(-1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.call(creator());
    EXPECT_EQ(avatar().GetCurrentRecipe(), look);
  }
  // The loop above has already pressed presets, so an older "Select" could satisfy the check
  // unless the log is emptied first.
  AudioSource::ClearPlayLog();
  creator().SetBasicCharacter(12);
  EXPECT_EQ(AudioSource::LastPlayedClip(), "Select") << "an unknown preset still sounds like a press";

  // A colour row of another channel sets no colour but still rebuilds.
  ColorButtonCreator* row = engine().FindComponent<ColorButtonCreator>(true);
  ASSERT_NE(row, nullptr);
  row->whatColor = "Shoe";
  const int builds = avatar().BuildCount();
  row->SetColorCreator(0);
  // The direct call does not move the clock as a tap does, so time is advanced by hand before the
  // build is counted.
  engine().Advance(0.1);
  EXPECT_EQ(avatar().GetCurrentRecipe(), look);
  EXPECT_GT(avatar().BuildCount(), builds);
}

// Follows the save through its three answers: no name, a name refused with NO, and a name
// confirmed with YES. The stored name must stay empty until the last.
TEST_F(Creator, TheSaveAsksForANameConfirmsStoresOnceAndLeadsToTheStage) {
  Tap("CHRISTOPHER", 0.1);
  const SaveData newGame = Stored();

  Tap("SAVE");
  EXPECT_EQ(AudioSource::LastPlayedClip(), "PopUpOpen") << "the creator's OK dialog opens with PopUpOpen";
  EXPECT_TRUE(Shows("CHARACTER CREATOR"));
  EXPECT_TRUE(Shows("Please fill out your character name!")) << Screen();
  Tap("OK");
  EXPECT_FALSE(Shows("Please fill out your character name!"));
  EXPECT_EQ(Stored().Name, "");

  TypeName("Zed");
  Tap("SAVE");
  EXPECT_TRUE(Shows("Are you sure to save your character?")) << Screen();
  EXPECT_EQ(AudioSource::LastPlayedClip(), "PopUpOpen");
  Tap("NO");
  EXPECT_FALSE(Shows("Are you sure to save your character?"));
  EXPECT_EQ(Stored().Name, "") << "no keeps the player in the creator";

  Tap("SAVE");
  // No time passes after YES, so the record and the pending scene are read while the creator and
  // its avatar are still there.
  Tap("YES", 0);
  SaveData saved = Stored();
  EXPECT_EQ(saved.Name, "Zed");
  EXPECT_EQ(saved.recipe, avatar().GetCurrentRecipe());
  EXPECT_NE(saved.recipe.find("G8M_FacialHair_Szakal"), std::string::npos);
  // The save must carry the new game's money and muscles along while it fills in the name and the
  // look.
  EXPECT_EQ(saved.Money, newGame.Money);
  EXPECT_EQ(saved.Muscles.size(), newGame.Muscles.size());
  EXPECT_EQ(engine().PendingScene(), "Stage");

  // However often the save is asked for before the stage loads, it ran once.
  creator().TextPlayerName->SetText("Other");
  // The field now holds a different name, so a second save would show up as "Other" in the record.
  creator().SaveCharacterAndSetScene();
  EXPECT_FALSE(Shows("Are you sure to save your character?"));
  creator().SaveCharacter();
  EXPECT_FALSE(Shows("Are you sure to save your character?"));
  EXPECT_EQ(Stored().Name, "Zed");

  engine().Advance(0.1);
  EXPECT_EQ(engine().ActiveScene(), "Stage");
}

// A name of spaces only counts as filled in, and spaces around a name are not trimmed.
TEST_F(Creator, ANameIsStoredExactlyAsTyped) {
  for (const char* name : {"   ", " Zed  "}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    // The first round ends on the stage, so the second has to load the creator again and wait for
    // its avatar.
    if (engine().ActiveScene() != "Main") {
      engine().LoadSceneNow("Main");
      engine().Advance(0.5);
    }
    TypeName(name);
    Tap("SAVE");
    Tap("YES", 0);
    EXPECT_EQ(Stored().Name, name);
    // Lets the pending stage load; the check at the top of the loop depends on it.
    engine().Advance(0.1);
  }
}

// The first frame shows the menus before the creator's avatar exists: a preset tapped then would be
// lost, so the menus are switched off until the avatar's first build, then the preset takes.
TEST(CreatorFirstFrame, MenusWaitForTheAvatarSoNoChoiceIsLost) {
  // Uses its own engine without the fixture, whose SetUp would already have run the clock past the
  // first frame. The captured log is emptied so that the final count covers this run alone.
  platform::Log::ClearCaptured();
  platform::Engine engine(platform::EngineConfig{});
  torvaline::RegisterScenes(engine);
  engine.LoadSceneNow("Main");
  std::string why;
  EXPECT_FALSE(platform::TapLabel(engine, "BRIAN", &why));
  EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
  engine.Advance(0.3);
  ASSERT_TRUE(platform::TapLabel(engine, "BRIAN", &why)) << why;
  engine.Advance(0.1);
  Avatar* avatar = engine.FindObject("CreatorCharacter")->GetComponent<Avatar>();
  EXPECT_EQ(avatar->GetShapeValue("X_Brian").value_or(-1), 1);
  EXPECT_EQ(platform::Log::CountCaptured("no built avatar"), 0);
}

}  // namespace torvaline
