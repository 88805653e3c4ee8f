/*
 * Draws one tile of a moves panel and lays out the strip that holds the tiles. CreateStrip makes
 * hidden tiles through Create; SetMove or SetMovePose later fills and shows one, SetAlpha dims it,
 * and SetMoveOk turns it into a done tile. Tiles are reused from row to row, so the two setters
 * restore what a finished tile had switched off. The image and label handles are tested before
 * use, so a tile with a missing part still works with the rest.
 */
#include "training/MoveElement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

using platform::CanvasGroup;
using platform::Color;
using platform::GameObject;
using platform::Handle;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
// The width of 180 in a stride of 200 leaves a gap of 20 between neighbouring tiles.
constexpr Vector2 kTileSize{180, 130};
constexpr Vector2 kIconSize{110, 110};
constexpr Vector2 kSideSize{30, 110};
constexpr float kInactiveAlpha = 0.5f;
}  // namespace

// Common part of both setters. SetMoveOk switches the side and move images off, so they have to be
// switched on again here or a reused tile would show only its background.
void MoveElement::SetSprites(SpriteRef background, SpriteRef side, SpriteRef move) {
  if (Image* b = Background.get()) {
    b->SetSprite(std::move(background));
    b->describe = false;  // a tile to do reads as its gesture; a done one as its glow
  }
  if (Image* s = MoveSideImage.get()) {
    s->SetSprite(std::move(side));
    s->gameObject().SetActive(true);
  }
  if (Image* m = MoveImage.get()) {
    m->SetSprite(std::move(move));
    m->gameObject().SetActive(true);
  }
  gameObject().SetActive(true);
}

void MoveElement::SetMove(SpriteRef _moveBackgroundSprite, SpriteRef _moveSideSprite, SpriteRef _moveSprite,
                          int _addTime, int _XPMultiplier) {
  AddTime = _addTime;
  XPMultiplier = _XPMultiplier;
  SetSprites(std::move(_moveBackgroundSprite), std::move(_moveSideSprite), std::move(_moveSprite));
  Text* label = ExtraText.get();
  Color color = Color::White();
  bool showLabel = false;
  std::string text;
  // With a time of 4 and a multiplier of 3 the tile reads "+4sec" and the multiplier is stored but
  // not shown. A multiplier of 1 or less gets no label and leaves the tile white.
  if (AddTime > 0) {
    text = "+" + std::to_string(AddTime) + "sec";
    color = kAddTimeColor;
    showLabel = true;
  } else if (XPMultiplier >= 2) {
    text = "x" + std::to_string(XPMultiplier);
    color = kMultiplierColor;
    showLabel = true;
  }
  if (label) {
    // A hidden label keeps its old text, which is harmless because the text is written again
    // whenever the label is shown.
    if (showLabel) label->text = text;
    label->gameObject().SetActive(showLabel);
  }
  // This replaces the whole colour, opacity included, and so undoes an earlier SetAlpha. Dim a
  // tile after setting its move, not before.
  SetMoveColor(color);
}

void MoveElement::SetMovePose(SpriteRef _moveBackgroundSprite, SpriteRef _moveSideSprite, SpriteRef _moveSprite) {
  SetSprites(std::move(_moveBackgroundSprite), std::move(_moveSideSprite), std::move(_moveSprite));
  if (Text* label = ExtraText.get()) label->gameObject().SetActive(false);
  SetMoveColor(Color::White());
}

// Colour and label are left alone, so a done bonus tile keeps its tint and its label, and the glow
// is drawn in that tint.
void MoveElement::SetMoveOk(SpriteRef _moveBackgroundSprite) {
  if (Image* b = Background.get()) {
    b->SetSprite(std::move(_moveBackgroundSprite));
    b->describe = true;
  }
  if (Image* s = MoveSideImage.get()) s->gameObject().SetActive(false);
  if (Image* m = MoveImage.get()) m->gameObject().SetActive(false);
}

void MoveElement::HideMove() { gameObject().SetActive(false); }

void MoveElement::SetAlpha(bool _inactive) {
  // The setters give all three images one colour, so the background's can stand for them. Changing
  // only its opacity keeps a bonus tile's tint; white is used when there is no background.
  Color c = Background ? Background->color : Color::White();
  c.a = _inactive ? kInactiveAlpha : 1.0f;
  for (Image* i : {Background.get(), MoveSideImage.get(), MoveImage.get()})
    if (i) i->color = c;
}

void MoveElement::SetMoveColor(Color _moveColor) {
  for (Image* i : {Background.get(), MoveSideImage.get(), MoveImage.get()})
    if (i) i->color = _moveColor;
  if (Text* t = ExtraText.get()) t->color = _moveColor;
}

// The background image's own object is the tile, so hiding the tile hides the icons and label too.
// The label is centred 90 from the middle, and the tile reaches only 65, so it sits outside the
// tile's edge.
MoveElement* MoveElement::Create(GameObject& panel, const std::string& name, Vector2 center) {
  Image* background = Widgets::AddImage(panel, name, Color::White(), center, kTileSize);
  GameObject& tile = background->gameObject();
  MoveElement* e = tile.AddComponent<MoveElement>();
  e->Background = background;
  e->MoveSideImage = Widgets::AddImage(tile, "MoveSideImage", Color::White(), {-70, 0}, kSideSize);
  Image* move = Widgets::AddImage(tile, "MoveImage", Color::White(), {10, 0}, kIconSize);
  move->describe = true;
  e->MoveImage = move;
  Text* label = Widgets::AddText(tile, "ExtraText", "", {0, 90}, {180, 50}, 34);
  label->gameObject().SetActive(false);
  e->ExtraText = label;
  tile.SetActive(false);
  return e;
}

Image* MoveElement::CreateStrip(GameObject& parent, const std::string& name, Vector2 center, int tiles, Color backdrop,
                               std::vector<Handle<MoveElement>>& out) {
  Image* strip = Widgets::AddImage(parent, name, backdrop, center, StripSize(tiles));
  strip->gameObject().AddComponent<CanvasGroup>();
  for (int k = 0; k < tiles; ++k) {
    MoveElement* tile = Create(strip->gameObject(), "Tile" + std::to_string(k + 1), {});
    // Anchoring to the strip's left edge replaces the centre passed to Create. Tile 0 is centred
    // at 50 + 200 * 0.5 = 150 and tile 1 at 350. For three moves the strip is 700 wide and the
    // tiles span 60 to 640, which leaves 60 free on either side.
    RectTransform::Of(tile->gameObject())
        .SetAnchored({0, 0.5f}, {kStripMargin / 2 + kStripTileWidth * (static_cast<float>(k) + 0.5f), 0}, kTileSize);
    out.push_back(tile);
  }
  return strip;
}

}  // namespace torvaline
