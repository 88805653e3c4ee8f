/*
 * Fills the main screen's player panel and its details area from the progress owner, LoadSave.
 * ShowPlayerDatas writes the summary and starts the bar animation, whose steps reach the sliders
 * through ValueChange. The details area trades places with the location buttons; opening and
 * paging keep detailedDatasPage and go through SetDetailedDatasPage, which clears the old page
 * before filling the next. Page 0 shows four fixed texts, while the other pages build one row per
 * muscle. Create builds both areas and must have run before any of this has something to show.
 */
#include "hub/MenuMainPlayerDatas.h"

#include <cstdio>

#include "hub/PlayerDatasMuscleItem.h"
#include "hub/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "progress/LoadSave.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::RectTransform;
using platform::Slider;
using platform::Text;
using platform::TextAlignment;
namespace Widgets = platform::Widgets;
namespace Format = platform::Format;

namespace torvaline {

namespace {
struct Page {
  const char* title;
  std::vector<int> muscles;  // muscle order indexes; none for the basics
};
// The position in this table is the page number used by the switch in SetDetailedDatasPage and by
// the ShowGroup calls, so reordering entries means changing those as well. Rows appear in the
// order the muscles are listed.
const Page kPageTable[MenuMainPlayerDatas::kPages] = {
    {"BASICS", {}}, {"ARMS", {1, 6, 2}}, {"LEGS", {8, 9, 10}}, {"BACK/DELTOID", {5, 7, 4}}, {"CHEST/ABS", {3, 0}},
};

void SetText(const Handle<Text>& field, const std::string& text) {
  if (Text* t = field.get()) t->text = text;
}
}  // namespace

// Prints up to seven significant digits without trailing zeros: 80.0 gives "80", 82.5 gives
// "82.5". From ten million upwards the format changes to an exponent, as in "1e+07". A negative
// zero loses its sign.
std::string PanelNumber(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  std::string s = buf;
  if (s == "-0") s = "0";
  return s;
}

void MenuMainPlayerDatas::ShowPlayerDatas() {
  tweenFloat = 0;
  // Emptied before the progress check, so without a progress owner the bars stand at 0 instead of
  // at old values.
  for (auto* bar : {&SliderLevel, &SliderNextLevel})
    if (Slider* s = bar->get()) s->SetValue(0);
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    Debug::LogError("MenuMainPlayerDatas: no progress owner; the panel stays empty");
    return;
  }
  // As used below, T and N are the two ends of the level's XP span and S is the position within
  // it.
  const std::array<int, 4> level = save->GetFullBodyLevel();
  const int L = level[0], T = level[1], S = level[2], N = level[3];
  SetText(TextFullBodyLevel, "LEVEL " + std::to_string(L));
  // Stays ahead of the weight text further down, so that text is built from the values as they are
  // after this call.
  save->SetCharacterWeight();
  // The XP shown is the width of the whole span, whatever S is: level 4 with T 100 and N 250 reads
  // "LEVEL 5 (150 XP)".
  SetText(TextNextLevelXP, "LEVEL " + std::to_string(L + 1) + " (" + std::to_string(N - T) + " XP)");
  AnimateBar(*this, tweenFloat, SpanFraction(T, S, N), [this] { ValueChange(); });
  SetText(TextFullBodyLevelRound, std::to_string(L));
  const SaveData& d = save->saveData;
  SetText(TextPlayerName, d.Name);
  SetText(TextFullWeightKg, PanelNumber(d.ShownWeight()) + "Kg");
  // A refresh also closes the details area, so the panel starts from its summary.
  if (GameObject* details = DetailedDatas.get()) details->SetActive(false);
}

// Called back while the bar animation runs. Both sliders get the same tweenFloat, so they move
// together.
void MenuMainPlayerDatas::ValueChange() {
  Slider* next = SliderNextLevel.get();
  Image* nextImage = SliderNextLevelImage.get();
  // The colour runs from color1 at an empty bar to color2 at a full one. The level bar copies the
  // result, so without the next-level image neither bar is recoloured.
  if (next && nextImage) nextImage->color = Color::Lerp(color1, color2, next->value());
  if (Image* levelImage = SliderLevelImage.get(); levelImage && nextImage) levelImage->color = nextImage->color;
  for (auto* bar : {&SliderLevel, &SliderNextLevel})
    if (Slider* s = bar->get()) s->SetValue(tweenFloat);
}

void MenuMainPlayerDatas::ShowDetailedPlayerDatas() {
  Sounds::Play(SoundType::Select);
  // Reset on opening, so the area starts at the basics whichever page was open when it was closed.
  detailedDatasPage = 0;
  if (GameObject* buttons = SetMenuPosButtons.get()) buttons->SetActive(false);
  if (GameObject* details = DetailedDatas.get()) details->SetActive(true);
  SetDetailedDatasPage(0);
}

void MenuMainPlayerDatas::NextDetailedDatasPage() {
  Sounds::Play(SoundType::Select);
  // Wraps at the end: with the table's five pages, 3 goes to 4 and 4 goes to 0.
  detailedDatasPage = detailedDatasPage >= kPages - 1 ? 0 : detailedDatasPage + 1;
  SetDetailedDatasPage(detailedDatasPage);
}

void MenuMainPlayerDatas::PrevDetailedDatasPage() {
  Sounds::Play(SoundType::Select);
  // Wraps the other way, so 0 goes to the last page, 4.
  detailedDatasPage = detailedDatasPage <= 0 ? kPages - 1 : detailedDatasPage - 1;
  SetDetailedDatasPage(detailedDatasPage);
}

// Mirrors the opening: the area goes off before the location buttons return to the same spot.
void MenuMainPlayerDatas::CloseDetailedDatas() {
  Sounds::Play(SoundType::Back);
  if (GameObject* details = DetailedDatas.get()) details->SetActive(false);
  if (GameObject* buttons = SetMenuPosButtons.get()) buttons->SetActive(true);
}

// Everything a page could have shown is switched off first, and each page then turns on only its
// own part. A number outside the pages therefore leaves the area without content.
void MenuMainPlayerDatas::SetDetailedDatasPage(int page) {
  GameObject* container = MuscleItemsContainer.get();
  if (container) container->SetActive(false);
  for (auto* t : {&TextMuscleWeight, &TextFatPercent, &TextUpperbodySymmetry, &TextFullbodySymmetry})
    if (Text* text = t->get()) text->gameObject().SetActive(false);
  if (container) {
    // The rows are collected before any is destroyed, so the loop doesn't depend on the child list
    // staying unchanged. None may remain, because CreateMuscleItem places new rows by the child
    // count and a leftover would push them down.
    std::vector<GameObject*> rows;
    for (size_t i = 0; i < container->ChildCount(); ++i) rows.push_back(container->Child(i));
    for (GameObject* row : rows) Destroy(row);
  }
  switch (page) {
    case 0: ShowBasics(); break;
    case 1: ShowArms(); break;
    case 2: ShowLegs(); break;
    case 3: ShowBack(); break;
    case 4: ShowChest(); break;
    default: break;
  }
}

void MenuMainPlayerDatas::ShowBasics() {
  // The title is set before the progress check, so the page is still named when there are no
  // values.
  SetText(TextHeader, kPageTable[0].title);
  LoadSave* save = LoadSave::instance.get();
  if (!save) {
    Debug::LogError("MenuMainPlayerDatas: no progress owner; the basics stay empty");
    return;
  }
  const SaveData& d = save->saveData;
  SetText(TextMuscleWeight, PanelNumber(d.muscleWeightKg) + "Kg");
  SetText(TextFatPercent, PanelNumber(d.bodyFatPercent) + "%");
  SetText(TextUpperbodySymmetry, Format::F1(save->CountUpperbodySymmetry()) + "%");
  SetText(TextFullbodySymmetry, Format::F1(save->CountFullbodySymmetry()) + "%");
  // Switched on only after all four are filled; on the early return above they stay hidden, as
  // SetDetailedDatasPage left them.
  for (auto* t : {&TextMuscleWeight, &TextFatPercent, &TextUpperbodySymmetry, &TextFullbodySymmetry})
    if (Text* text = t->get()) text->gameObject().SetActive(true);
}

namespace {
// Shared by the four muscle pages. The container was switched off by SetDetailedDatasPage and
// comes on only when its rows are in place; page 1, for example, makes rows for muscles 1, 6 and
// 2.
void ShowGroup(MenuMainPlayerDatas& panel, int page) {
  SetText(panel.TextHeader, kPageTable[page].title);
  for (int m : kPageTable[page].muscles) panel.CreateMuscleItem(m);
  if (GameObject* container = panel.MuscleItemsContainer.get()) container->SetActive(true);
}
}  // namespace

void MenuMainPlayerDatas::ShowArms() { ShowGroup(*this, 1); }
void MenuMainPlayerDatas::ShowLegs() { ShowGroup(*this, 2); }
void MenuMainPlayerDatas::ShowBack() { ShowGroup(*this, 3); }
void MenuMainPlayerDatas::ShowChest() { ShowGroup(*this, 4); }

void MenuMainPlayerDatas::CreateMuscleItem(int muscle) {
  GameObject* container = MuscleItemsContainer.get();
  if (!container || !PlayerDatasMuscleItemPrefab) {
    Debug::LogError("MenuMainPlayerDatas: no muscle row template or container");
    return;
  }
  GameObject* g = engine().Instantiate(PlayerDatasMuscleItemPrefab, container);
  // Rows stack downwards in the order they are made.
  const int index = static_cast<int>(container->ChildCount()) - 1;
  // The new row is already counted as a child, hence the minus one above. Rows 0, 1 and 2 land at
  // 110, 0 and -110.
  RectTransform::Of(*g).anchoredPosition = {0, 110.0f - 110.0f * static_cast<float>(index)};
  // Refers to the row made last; earlier rows are reachable only through the container.
  PlayerDatasMuscleItemObject = g->GetComponent<PlayerDatasMuscleItem>();
  if (PlayerDatasMuscleItem* row = PlayerDatasMuscleItemObject.get()) row->SetMuscleDatas(muscle);
}

// The component sits on the summary panel, while the details area is a sibling under the same
// parent, so either can be switched without touching the other. The given location buttons are
// kept only to be hidden while the details are open.
MenuMainPlayerDatas* MenuMainPlayerDatas::Create(GameObject& parent, GameObject* locationButtons) {
  GameObject* panel = Widgets::Panel(parent, "PlayerDatas", {-620, 250}, {600, 420});
  MenuMainPlayerDatas* p = panel->AddComponent<MenuMainPlayerDatas>();
  Widgets::AddImage(*panel, "Background", Color{0, 0, 0, 0.45f}, {0, 0}, {600, 420});
  p->TextPlayerName = Widgets::AddText(*panel, "TextPlayerName", "", {0, 160}, {560, 70}, 48);
  p->TextFullBodyLevelRound = Widgets::AddText(*panel, "TextFullBodyLevelRound", "", {-220, 70}, {100, 100}, 64);
  p->TextFullBodyLevel = Widgets::AddText(*panel, "TextFullBodyLevel", "", {60, 90}, {380, 60}, 40);
  Slider* level = Widgets::AddSlider(*panel, "SliderLevel", {60, 40}, {380, 26});
  // Both bars only display progress, so they are closed to the player's input.
  level->interactable = false;
  p->SliderLevel = level;
  // The fill images are kept because ValueChange recolours them along with the movement.
  p->SliderLevelImage = level->fillImage;
  p->TextNextLevelXP = Widgets::AddText(*panel, "TextNextLevelXP", "", {0, -20}, {560, 50}, 32);
  Slider* next = Widgets::AddSlider(*panel, "SliderNextLevel", {0, -60}, {520, 16});
  next->interactable = false;
  p->SliderNextLevel = next;
  p->SliderNextLevelImage = next->fillImage;
  p->TextFullWeightKg = Widgets::AddText(*panel, "TextFullWeightKg", "", {-120, -130}, {280, 60}, 40);
  Button* details = Widgets::AddButton(*panel, "ButtonDetails", "DETAILS", {170, -130}, {220, 80});
  details->onClick.AddListener(p, [p] { p->ShowDetailedPlayerDatas(); });
  p->SetMenuPosButtons = locationButtons;

  // The details area takes the location buttons' place at the bottom of the screen.
  GameObject* area = Widgets::Panel(parent, "DetailedDatas", {-300, -230}, {1000, 540});
  Widgets::AddImage(*area, "Background", Color{0, 0, 0, 0.6f}, {0, 0}, {1000, 540}, true);
  p->DetailedDatas = area;
  p->TextHeader = Widgets::AddText(*area, "TextHeader", "", {0, 210}, {600, 80}, 50);
  Button* prev = Widgets::AddButton(*area, "ButtonPrev", "<", {-420, 210}, {100, 80});
  prev->onClick.AddListener(p, [p] { p->PrevDetailedDatasPage(); });
  Button* nextPage = Widgets::AddButton(*area, "ButtonNext", ">", {420, 210}, {100, 80});
  nextPage->onClick.AddListener(p, [p] { p->NextDetailedDatasPage(); });
  Button* close = Widgets::AddButton(*area, "ButtonClose", "CLOSE", {0, -210}, {220, 80});
  close->onClick.AddListener(p, [p] { p->CloseDetailedDatas(); });
  // Labels and fields are paired by index, so a change of order has to be made in both. The lines
  // sit 90 apart, at 110, 20, -70 and -160.
  const char* labels[] = {"MUSCLE MASS", "BODY FAT", "UPPER BODY SYMMETRY", "FULL BODY SYMMETRY"};
  Handle<Text>* fields[] = {&p->TextMuscleWeight, &p->TextFatPercent, &p->TextUpperbodySymmetry,
                            &p->TextFullbodySymmetry};
  for (int i = 0; i < 4; ++i) {
    // The caption hangs under its value, so switching the value switches the whole line.
    Text* value = Widgets::AddText(*area, std::string("Basics") + std::to_string(i), "", {300, 110.0f - 90.0f * i},
                                   {260, 80}, 38);
    Text* caption = Widgets::AddText(value->gameObject(), "Caption", labels[i], {-480, 0}, {500, 80}, 34);
    caption->alignment = TextAlignment::Left;
    *fields[i] = value;
  }
  p->MuscleItemsContainer = Widgets::Panel(*area, "MuscleItems", {0, 0}, {900, 340});
  p->PlayerDatasMuscleItemPrefab = PlayerDatasMuscleItem::MakeTemplate();
  // Starts hidden, matching the location buttons being visible; ShowDetailedPlayerDatas swaps the
  // two.
  area->SetActive(false);
  return p;
}

}  // namespace torvaline
