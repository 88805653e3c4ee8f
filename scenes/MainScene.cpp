#include "scenes/MainScene.h"

#include <cctype>
#include <string>
#include <vector>

#include "appearance/AllDNA.h"
#include "appearance/CharacterCreator.h"
#include "appearance/CharacterCreatorObjects.h"
#include "appearance/ColorButtonCreator.h"
#include "appearance/DNASetter.h"
#include "hub/PopUp.h"
#include "hub/Sounds.h"
#include "hub/TLButton.h"
#include "hub/TLCharacterCreatorButton.h"
#include "hub/TLPanel.h"
#include "platform/avatar/Avatar.h"
#include "platform/avatar/ColorTable.h"
#include "platform/core/Assets.h"
#include "platform/core/Json.h"
#include "platform/media/Audio.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Widgets.h"
#include "progress/LoadSave.h"

using platform::Assets;
using platform::AudioSource;
using platform::Avatar;
using platform::Button;
using platform::CanvasGroup;
using platform::Color;
using platform::ColorTable;
using platform::Engine;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::Slider;
using platform::Text;
using platform::Toggle;
using platform::ToggleGroup;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace MainScene {

namespace {

constexpr const char* kStartingLook = "Avatar/G8M/DefaultLook";
constexpr int kNameLimit = 20;
constexpr int kDialogLayer = 10;

// Where the creator's controls sit (centres from the canvas centre, reference pixels). The avatar
// stands on the left half; the tabs and the open panel take the right half.
constexpr Vector2 kTabsAt{420, 370};
constexpr Vector2 kSubTabsAt{420, 270};
// With its size the panel covers x from -30 to 870 and y from -370 to 190. The sub-menu row above
// ends at 230, which leaves a gap of 40.
constexpr Vector2 kPanelAt{420, -90};
constexpr Vector2 kPanelSize{900, 560};
// Controls 400 wide centred on -215 and 215 leave 30 between the columns and stay inside the 900
// wide panel.
constexpr float kColumnX = 215;   // two-column panels
constexpr float kTopRowY = 225;
// Seven rows run from 225 down to 225 - 6 * 75 = -225, inside the panel's half height of 280.
constexpr float kRowStep = 75;

const Color kTabLabel{0.9f, 0.75f, 0.2f};
const Color kIdleTab{0.18f, 0.18f, 0.22f};

// The face values the sliders fine-tune.
const char* const kFaceSliders[] = {"HeadSize",  "HeadWidth",  "NoseSize",   "NoseWidth",    "NoseBridge",
                                    "EyeSize",   "EyeSpacing", "BrowHeight", "CheekBones",   "JawWidth",
                                    "ChinLength", "LipsFullness", "EarSize"};
// Button labels by hair, facial-hair and body-type number.
const char* const kHairLabels[] = {"BALD", "BUZZ CUT", "JAKE", "DRIFTER", "AFRO"};
// A label's position is the number its button sends, so reordering changes what is picked: FULL
// BEARD is entry 3 and calls SetFacialHair(3).
const char* const kFacialHairLabels[] = {"CLEAN SHAVE", "MOUSTACHE", "SHORT BEARD", "FULL BEARD", "VIKING BEARD"};
const char* const kBodyTypeLabels[] = {"SLIM", "TONED", "BULKY", "ATHLETIC"};

// The menu panels, in MenuPanels order, and the three tabs with their sub-menu tabs.
enum Panel { kPresets, kFaceShape, kEyes, kHairstyle, kFacialHair, kHairColor, kBodyType, kSkin, kTrunks, kPanelCount };
struct SubTab {
  const char* label;
  Panel panel;
};
// The first entry of sub is the one switched on while the scene is built, and its panel is the
// number the main tab carries.
struct Tab {
  const char* label;
  SubTab sub[3];
};
// The nine panels stand here once each. A panel without an entry would have no tab to open it.
const Tab kTabs[] = {
    {"HEAD", {{"PRESETS", kPresets}, {"FACE SHAPE", kFaceShape}, {"EYES", kEyes}}},
    {"HAIR", {{"HAIRSTYLE", kHairstyle}, {"FACIAL HAIR", kFacialHair}, {"HAIR COLOR", kHairColor}}},
    {"BODY", {{"BODY TYPE", kBodyType}, {"SKIN", kSkin}, {"TRUNKS", kTrunks}}},
};

// A preset's button: its face's name ("X_Christopher" reads CHRISTOPHER), or CLASSIC without one.
std::string PresetLabel(const CreatorPreset& p) {
  std::string face = p.faceDNAname;
  if (face.empty()) return "CLASSIC";
  // Cuts after the first underscore. Without one, find returns npos, and npos + 1 wraps to 0, so
  // the whole name is kept.
  std::string label = face.substr(face.find('_') + 1);
  // The step through unsigned char is needed because toupper is undefined for negative char values
  // other than EOF.
  for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return label;
}

// Entry i of a two-column grid of `rows` rows.
Vector2 GridCell(size_t i, size_t rows) {
  // Fills the left column first, then the right: with 7 rows, entry 8 lands at x 215, y 225 - 75 *
  // 1 = 150. The index must stay below twice the row count, as entry 14 would lie on top of entry
  // 7.
  const float x = i < rows ? -kColumnX : kColumnX;
  return {x, kTopRowY - kRowStep * static_cast<float>(i % rows)};
}

// A tab toggle whose images fade with its state, carrying what it selects.
Toggle* AddTab(GameObject& parent, const std::string& label, Vector2 center, Vector2 size, ToggleGroup& group,
               int menuNumber, int alMenuNumber) {
  GameObject* g = Widgets::Panel(parent, label, center, size);
  Image* idle = g->AddComponent<Image>();
  idle->color = kIdleTab;
  Toggle* toggle = g->AddComponent<Toggle>();
  // The idle image keeps its visible colour, so a tab can be seen while the four fading images
  // below still have alpha 0.
  toggle->targetGraphic = idle;
  toggle->SetGroup(&group);
  const Color clear{1, 1, 1, 0};
  Image* back = Widgets::AddImage(*g, "Background", clear, {}, size);
  // Eight more in both directions lets the border stand out 4 on each side of the tab.
  Image* border = Widgets::AddImage(*g, "Border", clear, {}, {size.x + 8, size.y + 8});
  // The icon's centre lies 24 in from the left edge, at -96 for a tab 240 wide; the black icon
  // mirrors it on the right.
  Image* icon = Widgets::AddImage(*g, "Icon", clear, {-size.x / 2 + 24, 0}, {20, 20});
  Image* blackIcon = Widgets::AddImage(*g, "BlackIcon", Color{0, 0, 0, 0}, {size.x / 2 - 24, 0}, {20, 20});
  Widgets::AddText(*g, "Label", label, {}, size, 34)->color = kTabLabel;

  TLButton* fade = g->AddComponent<TLButton>();
  fade->BackgroundImage = back;
  fade->BorderImage = border;
  fade->IconImage = icon;
  fade->BlackIconImage = blackIcon;
  fade->ListenTo(*toggle);
  TLCharacterCreatorButton* selects = g->AddComponent<TLCharacterCreatorButton>();
  selects->MenuNumber = menuNumber;
  // A main tab carries the position of its row in AlMenuGombok. A sub-menu tab has no row of its
  // own and gets -1.
  selects->AlMenuNumber = alMenuNumber;
  return toggle;
}

// Switches a tab on as the scene opens, its images already faded in.
void StartOn(Toggle& tab) {
  // Silent on purpose: AddTabs has already attached the listeners, but MenuPanels is still empty,
  // so a notice now would ask for a panel that does not exist. As no notice starts the fade
  // either, its end value is put in by hand below.
  tab.SetIsOnWithoutNotify(true);
  if (TLButton* fade = tab.GetComponent<TLButton>()) {
    fade->myFloat = fade->toAlphaValue;
    fade->ValueChange();
    fade->ValueChange2();
  }
}

// A menu panel: an opacity group that fades and grows in each time it is switched on.
GameObject* AddMenuPanel(GameObject& parent, const std::string& name) {
  // The panels share one place and size, so two active at once would cover each other.
  GameObject* g = Widgets::Panel(parent, name, kPanelAt, kPanelSize);
  g->AddComponent<CanvasGroup>();
  g->AddComponent<TLPanel>();
  return g;
}

void AddPresets(GameObject& panel, CharacterCreator& creator) {
  constexpr size_t kColumns = 3;
  constexpr Vector2 kSize{280, 90};
  const auto& presets = CharacterCreator::Presets();
  for (size_t i = 0; i < presets.size(); ++i) {
    // Integer division gives the row and the remainder the column: preset 4 lands in column 1, row
    // 1, at x 0, y 65. Four rows fit the panel, the last at -195, which makes room for twelve
    // presets.
    const Vector2 at{-300.0f + 300.0f * static_cast<float>(i % kColumns), 195.0f - 130.0f * static_cast<float>(i / kColumns)};
    Button* b = Widgets::AddButton(panel, "Preset" + std::to_string(i), PresetLabel(presets[i]), at, kSize);
    // The index is copied into the listener, since the loop variable is gone by the time of a tap.
    b->onClick.AddListener(&creator, [&creator, n = static_cast<int>(i)] { creator.SetBasicCharacter(n); });
  }
}

void AddFaceSliders(GameObject& panel, CharacterCreator& creator) {
  // The 13 sliders fill seven cells on the left and six on the right. An entry past the fourteenth
  // would need more rows.
  constexpr size_t kRows = 7;
  constexpr Vector2 kSize{380, 26};
  size_t i = 0;
  for (const char* name : kFaceSliders) {
    const Vector2 at = GridCell(i++, kRows);
    GameObject* row = Widgets::Panel(panel, std::string(name) + "Row", at, {kSize.x, kRowStep});
    Slider* slider = Widgets::AddSlider(*row, name, {0, -14}, kSize);
    // Set silently and before the listener is added, so building the panel changes nothing on the
    // avatar.
    slider->SetValueWithoutNotify(0.5f);
    DNASetter* setter = row->AddComponent<DNASetter>();
    setter->DNAName = name;
    setter->DNASlider = slider;
    setter->HeaderText = Widgets::AddText(*row, "Header", "", {0, 20}, {kSize.x, 34}, 28);
    // The new value is not passed on. The creator gets the setter, which holds both the value's
    // name and the slider, so the two fields must be set before the first move.
    slider->onValueChanged.AddListener(setter, [&creator, setter](float) { creator.SetBlendshapeWithSlider(*setter); });
  }
}

// A column of buttons, button n calling `choose(n)`.
template <class F>
void AddChoiceColumn(GameObject& panel, const char* const* labels, size_t count, F choose) {
  constexpr Vector2 kSize{380, 80};
  for (size_t i = 0; i < count; ++i) {
    // Five buttons reach from 200 down to -200, the last one's lower edge at -240. A sixth, at
    // -300, would leave the panel.
    Button* b = Widgets::AddButton(panel, labels[i], labels[i], {0, 200.0f - 100.0f * static_cast<float>(i)}, kSize);
    // Each listener holds its own copy of the callback and its number, so neither depends on this
    // function still running.
    b->onClick.AddListener(b, [choose, n = static_cast<int>(i)] { choose(n); });
  }
}

void AddColorRow(GameObject& panel, CharacterCreator& creator, const char* channel,
                 std::shared_ptr<const ColorTable> table) {
  constexpr size_t kRows = 7;
  ToggleGroup* group = panel.AddComponent<ToggleGroup>();
  group->allowSwitchOff = true;  // a tap on the swatch that is on applies it again
  ColorButtonCreator* row = panel.AddComponent<ColorButtonCreator>();
  row->CharacterCreatorGO = &creator;
  row->whatColor = channel;
  row->ColorsTable = table;
  for (size_t i = 0; i < table->Count() && i < 2 * kRows; ++i) {
    Toggle* t = Widgets::AddToggle(panel, std::string(channel) + "Color" + std::to_string(i), table->colors[i].name,
                                   GridCell(i, kRows), {400, 60});
    t->SetGroup(group);
    row->Toggles.push_back(t);
  }
  row->ListenToToggles();
}

void AddPanels(GameObject& canvas, CharacterCreator& creator, CharacterCreatorObjects& tabs) {
  std::vector<GameObject*> panels(kPanelCount);
  // The names follow the Panel order. A new panel needs its name at the same position, or its
  // entry here stays null.
  const char* names[kPanelCount] = {"PanelPresets", "PanelFaceShape", "PanelEyes",  "PanelHairstyle", "PanelFacialHair",
                                    "PanelHairColor", "PanelBodyType", "PanelSkin", "PanelTrunks"};
  for (int p = 0; p < kPanelCount; ++p) panels[static_cast<size_t>(p)] = AddMenuPanel(canvas, names[p]);

  AddPresets(*panels[kPresets], creator);
  AddFaceSliders(*panels[kFaceShape], creator);
  // A hair or facial-hair button rebuilds the avatar too, so the choice shows at once.
  AddChoiceColumn(*panels[kHairstyle], kHairLabels, std::size(kHairLabels), [&creator](int n) {
    creator.SetHair(n);
    creator.BuildCharacter();
  });
  AddChoiceColumn(*panels[kFacialHair], kFacialHairLabels, std::size(kFacialHairLabels), [&creator](int n) {
    creator.SetFacialHair(n);
    creator.BuildCharacter();
  });
  AddChoiceColumn(*panels[kBodyType], kBodyTypeLabels, std::size(kBodyTypeLabels),
                  [&creator](int n) { creator.SetBodyType(n); });
  AddColorRow(*panels[kEyes], creator, "Eyes", creator.EyeColors);
  AddColorRow(*panels[kHairColor], creator, "Hair", creator.HairColors);
  AddColorRow(*panels[kSkin], creator, "Skin", creator.SkinColors);
  // The channel is called Pant, while its choices come from the cloth table.
  AddColorRow(*panels[kTrunks], creator, "Pant", creator.ClothColors);

  for (GameObject* p : panels) {
    // Added in Panel order, so a tab's MenuNumber is also the position here: kSkin is 7 and finds
    // PanelSkin at index 7.
    tabs.MenuPanels.push_back(p);
    p->SetActive(false);
  }
  // Matches the tabs that AddTabs switches on silently, HEAD and its PRESETS; another panel here
  // would disagree with them.
  panels[kPresets]->SetActive(true);
}

// The three tabs, each showing its row of sub-menu tabs; a sub-menu tab shows its panel. A tab
// switched on also shows the panel of its row's chosen sub-menu tab.
void AddTabs(GameObject& canvas, CharacterCreatorObjects& tabs) {
  constexpr Vector2 kTabSize{240, 80};
  constexpr Vector2 kSubTabSize{260, 70};
  GameObject* tabRow = Widgets::Panel(canvas, "Tabs", kTabsAt, {800, 90});
  ToggleGroup* tabGroup = tabRow->AddComponent<ToggleGroup>();
  for (size_t t = 0; t < std::size(kTabs); ++t) {
    const Tab& tab = kTabs[t];
    // The three rows lie in the same place, so just the row of the chosen tab may be active.
    GameObject* subRow = Widgets::Panel(canvas, std::string("SubTabs") + tab.label, kSubTabsAt, {840, 80});
    ToggleGroup* subGroup = subRow->AddComponent<ToggleGroup>();
    tabs.AlMenuGombok.push_back(subRow);
    for (size_t s = 0; s < std::size(tab.sub); ++s) {
      Toggle* sub = AddTab(*subRow, tab.sub[s].label, {-280.0f + 280.0f * static_cast<float>(s), 0}, kSubTabSize,
                           *subGroup, tab.sub[s].panel, -1);
      TLCharacterCreatorButton* selects = sub->GetComponent<TLCharacterCreatorButton>();
      sub->onValueChanged.AddListener(&tabs, [&tabs, selects](bool) { tabs.ShowMenuPanel(*selects); });
      // The first tab of each row starts on, hidden rows included, so a main tab opened for the
      // first time already has a chosen sub-menu tab to show.
      if (s == 0) StartOn(*sub);
    }
    Toggle* main = AddTab(*tabRow, tab.label, {-270.0f + 270.0f * static_cast<float>(t), 0}, kTabSize, *tabGroup,
                          tab.sub[0].panel, static_cast<int>(t));
    TLCharacterCreatorButton* selects = main->GetComponent<TLCharacterCreatorButton>();
    main->onValueChanged.AddListener(&tabs, [&tabs, selects, subGroup](bool on) {
      tabs.ShowAlMenuPanel(*selects);
      // A tab being switched off stops here; otherwise it would bring up its own row's panel
      // against the tab just chosen.
      if (!on) return;
      // The row's group remembers the choice: after FACIAL HAIR, a visit to BODY and back to HAIR
      // shows the facial hair again, not the first panel.
      for (Toggle* chosen : subGroup->ActiveToggles())
        if (TLCharacterCreatorButton* sub = chosen->GetComponent<TLCharacterCreatorButton>()) tabs.ShowMenuPanel(*sub);
    });
    if (t == 0) StartOn(*main);
    // HEAD's row alone is visible at the start, in step with the tab switched on above.
    subRow->SetActive(t == 0);
  }
}

GameObject* AddCreatorAvatar(Engine& engine, LoadSave*& save, AllDNA*& dna) {
  GameObject* character = engine.CreateObject("CreatorCharacter");
  Avatar* avatar = character->AddComponent<Avatar>();
  // If the recipe cannot be read, the avatar gets no starting look from here, but the components
  // below are still added.
  if (auto look = Assets::ReadJson(kStartingLook)) avatar->LoadFromRecipeString(look->dump());
  save = character->AddComponent<LoadSave>();
  // LoadSave and AllDNA are both bound here, ahead of the avatar's first build, so neither misses
  // that notice. The two pointers handed back belong to the character object.
  save->ListenTo(*avatar);
  dna = character->AddComponent<AllDNA>();
  dna->ListenTo(*avatar);
  return character;
}

}  // namespace

void Build(Engine& engine) {
  GameObject* sounds = engine.CreateObject("Sounds");
  sounds->AddComponent<AudioSource>();
  sounds->AddComponent<Sounds>()->LoadDefaultClips();

  LoadSave* save = nullptr;
  AllDNA* dna = nullptr;
  GameObject* character = AddCreatorAvatar(engine, save, dna);

  GameObject* canvas = Widgets::AddCanvas(engine, "MainCanvas");
  // The look can be changed once there is a look to change: until the avatar's first build a
  // preset, a slider or a body type would be lost, so the menus wait for it (a frame or two).
  CanvasGroup* waitForAvatar = canvas->AddComponent<CanvasGroup>();
  // The name field and the save button sit on this canvas too, so they wait along with the menus.
  // The dialogs have another canvas and are not held back.
  waitForAvatar->interactable = false;
  character->GetComponent<Avatar>()->CharacterCreated.AddListener(
      waitForAvatar, [waitForAvatar](Avatar&) { waitForAvatar->interactable = true; });
  Widgets::AddText(*canvas, "TextTitle", CharacterCreator::kHeader, {0, 470}, {1200, 100}, 72)->SetGradientPreset("Gold");

  GameObject* controller = engine.CreateObject("CharacterCreator");
  CharacterCreator* creator = controller->AddComponent<CharacterCreator>();
  creator->Character = dna;
  creator->LoadSaveCharacter = save;
  // The tables must be in place before AddPanels, which reads their colours at once to make the
  // toggles.
  creator->SkinColors = ColorTable::Load("Skin");
  creator->HairColors = ColorTable::Load("Hair");
  creator->EyeColors = ColorTable::Load("Eyes");
  creator->ClothColors = ColorTable::Load("Cloth");
  creator->PopUpPrefab = PopUp::MakeTemplate();
  // The dialogs get a layer of their own over the creator's menus.
  GameObject* dialogs = Widgets::AddCanvas(engine, "DialogCanvas", kDialogLayer);
  // The creator's MainCanvas field takes the dialog canvas, not the object named MainCanvas that
  // holds the menus.
  creator->MainCanvas = dialogs;
  CharacterCreatorObjects* tabs = controller->AddComponent<CharacterCreatorObjects>();

  // The tabs can be built before their panels because they are switched on without a notice. The
  // panels' listeners need the creator, and their list goes into the same tabs object.
  AddTabs(*canvas, *tabs);
  AddPanels(*canvas, *creator, *tabs);

  creator->TextPlayerName =
      Widgets::AddInputField(*canvas, "NameField", "Type your name", {-640, -430}, {520, 90}, kNameLimit);
  Button* saveButton = Widgets::AddButton(*canvas, "ButtonSave", "SAVE", {-230, -430}, {240, 90});
  saveButton->onClick.AddListener(creator, [creator] { creator->SaveCharacter(); });
}

}  // namespace MainScene

}  // namespace torvaline
