/*
 * Builds the shops' shared screen parts from fixed offsets and hands back pointers for the caller
 * to fill and wire. List pages and the offer panel start switched off, so the caller must activate
 * them. Item buttons are added to a page's content first and then placed by PlaceInGrid, while
 * ClearContainer empties that content before a new list.
 */
#include "appearance/ShopLayout.h"

#include "platform/avatar/ColorTable.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Widgets.h"

using platform::Button;
using platform::Color;
using platform::ColorTable;
using platform::GameObject;
using platform::Image;
using platform::Object;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline::ShopLayout {

namespace {
// Positions relative to the screen's centre (1920x1080); the HUD bar takes the top 120 pixels.
constexpr float kTabRow = 340;
constexpr float kFirstTab = -780;
// With tabs 240 wide this leaves a gap of 20; the tab at index 2 is centred at -780 + 520 = -260.
constexpr float kTabStep = 260;
constexpr Vector2 kTabSize{240, 80};

constexpr Vector2 kListCenter{-420, -80};
constexpr Vector2 kListSize{1000, 720};
constexpr int kColumns = 4;
constexpr float kFirstColumn = -375;
// Steps are measured between centres: items of 230 by 130 are left 15 apart across and 20 apart
// down.
constexpr float kColumnStep = 245;
constexpr float kFirstRow = 285;
constexpr float kRowStep = 150;

constexpr Vector2 kOfferCenter{560, -100};
constexpr Vector2 kOfferSize{720, 720};
constexpr float kOfferFoot = -290;

constexpr Vector2 kColorSize{160, 56};
constexpr float kColorColumnStep = 170;
constexpr float kColorRowStep = 62;
}  // namespace

Button* AddTab(GameObject& root, const std::string& name, const std::string& label, int index) {
  return Widgets::AddButton(root, name, label, {kFirstTab + kTabStep * static_cast<float>(index), kTabRow}, kTabSize);
}

ListPage AddListPage(GameObject& root, const std::string& pageName, const std::string& contentName) {
  ListPage list;
  list.page = Widgets::Panel(root, pageName, kListCenter, kListSize);
  list.content = list.page->CreateChild(contentName);
  // The content fills its page, so the grid offsets count from the page's centre.
  RectTransform::Of(*list.content).SetStretch();
  list.page->SetActive(false);
  return list;
}

void PlaceInGrid(GameObject& button) {
  // The button must already be under its container, since its sibling index decides the cell.
  // Index 5 gives column 1, row 1, which is x = -375 + 245 = -130 and y = 285 - 150 = 135. The
  // place is worked out once, so removing an earlier sibling later doesn't close the gap.
  const int index = button.SiblingIndex();
  RectTransform::Of(button).anchoredPosition = {kFirstColumn + kColumnStep * static_cast<float>(index % kColumns),
                                                kFirstRow - kRowStep * static_cast<float>(index / kColumns)};
}

void ClearContainer(GameObject* content) {
  if (!content) return;
  // Destroying detaches at once, so the first child is a new one each time.
  while (GameObject* child = content->Child(0)) platform::Destroy(child);
}

OfferPanel AddOfferPanel(GameObject& root, const std::string& name) {
  OfferPanel offer;
  offer.panel = Widgets::Panel(root, name, kOfferCenter, kOfferSize);
  offer.panel->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.14f, 0.9f};
  offer.name = Widgets::AddText(*offer.panel, "TextStyleName", "", {0, 300}, {680, 70}, 44);
  offer.priceGroup = Widgets::Panel(*offer.panel, "PriceObject", {0, 230}, {400, 60});
  // The coin and the diamond share one spot beside the price, so the caller should show one of
  // them at a time.
  offer.coin = Widgets::AddImage(*offer.priceGroup, "ImagePrice", Color{1, 0.8f, 0.1f}, {-80, 0}, {50, 50});
  offer.diamond = Widgets::AddImage(*offer.priceGroup, "ImageDiamond", Color{0.3f, 0.8f, 1}, {-80, 0}, {50, 50});
  offer.coin->describe = offer.diamond->describe = true;
  offer.price = Widgets::AddText(*offer.priceGroup, "TextPrice", "", {40, 0}, {200, 60}, 44);
  offer.pictureGroup = offer.panel->CreateChild("PictureGroup");
  RectTransform::Of(*offer.pictureGroup).SetStretch();
  offer.picture = Widgets::AddImage(*offer.pictureGroup, "ImagePicture", Color::White(), {0, 90}, {200, 160});
  offer.panel->SetActive(false);
  return offer;
}

GameObject* AddOfferButton(GameObject& panel, const std::string& name, const std::string& label, Object* owner,
                           std::function<void()> onClick, bool right) {
  // The left button spans -300 to 0 and the right one 70 to 310 across the panel, so one of each
  // fits side by side. Two buttons on the same side overlap exactly, and the caller has to show
  // them in turn.
  Button* b = Widgets::AddButton(panel, name, label, {right ? 190.0f : -150.0f, kOfferFoot},
                                 {right ? 240.0f : 300.0f, 90});
  b->onClick.AddListener(owner, std::move(onClick));
  return &b->gameObject();
}

GameObject* AddColorButtons(GameObject& parent, const std::string& name, const ColorTable& table, Vector2 topCenter,
                            Object* owner, std::function<void(int)> pick) {
  // The group is one row high; further rows hang below it, so the space under it must be left
  // free.
  GameObject* group = Widgets::Panel(parent, name, topCenter, {kColorColumnStep * kColumns, kColorRowStep});
  // Centres the four columns on the group: -170 * 3 / 2 = -255, giving centres at -255, -85, 85
  // and 255.
  const float firstColumn = -kColorColumnStep * (kColumns - 1) / 2.0f;
  for (size_t i = 0; i < table.colors.size(); ++i) {
    // Colour 5 lands in column 1, row 1, at x = -85 and y = -62.
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    Button* b = Widgets::AddButton(*group, table.colors[i].name, table.colors[i].name,
                                   {firstColumn + kColorColumnStep * static_cast<float>(column),
                                    -kColorRowStep * static_cast<float>(row)},
                                   kColorSize);
    if (Image* swatch = b->gameObject().GetComponent<Image>()) swatch->color = table.colors[i].color();
    if (Text* t = b->gameObject().GetComponentInChildren<Text>(true)) t->fontSize = 24;
    // Each listener keeps its own copy of pick and of the index, because both locals are gone by
    // the time a click comes. The index is the colour's position in the table, so reordering the
    // table changes the numbers passed on.
    b->onClick.AddListener(owner, [pick, i] { pick(static_cast<int>(i)); });
  }
  return group;
}

}  // namespace torvaline::ShopLayout
