// The mini-game's object and its on-screen display, as the hub and the intro stage place it.
#include "platform/media/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "training/MiniGame.h"
#include "training/MiniGameStartAnim.h"
#include "training/MoveElement.h"

using platform::AudioSource;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr float kPanelY = 330;
constexpr Color kPanelBackdrop{0, 0, 0, 0.35f};
constexpr Color kGlowBackdrop{1, 1, 1, 0.25f};
}  // namespace

// Builds the mini-game's whole object tree under `parent` and stores a handle to each part in the
// returned component. The root comes back switched off, so whoever places it has to switch it on
// before any of the display can show.
MiniGame* MiniGame::Create(GameObject& parent, GameObject& mainCanvas, bool showDown, int tiles) {
  GameObject* root = parent.CreateChild("MiniGameObject");
  RectTransform::Of(*root).SetStretch();
  MiniGame* game = root->AddComponent<MiniGame>();
  game->IsShowDown = showDown;
  game->MainCanvas = &mainCanvas;
  // The two components point at each other. The start animation calls SetSeria through `miniGame`
  // to draw the first row, so without this link the animation would end with no row. Its
  // HeadCamera stays unset here, and its code tests that handle before each use.
  MiniGameStartAnim* start = root->AddComponent<MiniGameStartAnim>();
  start->miniGame = game;
  game->miniGameStartAnimObject = start;
  game->audioSource = root->AddComponent<AudioSource>();
  game->moveClip = platform::LoadClip(kMoveClip);

  // Entry 0 of kSides becomes Panel1 and entry 1 becomes Panel2; each handler is told its side and
  // the game it serves.
  for (int i = 0; i < 2; ++i) {
    const char* side = SwipeHandler::kSides[i];
    SwipeHandler* h = SwipeHandler::ScreenHalf(*root, side)->AddComponent<SwipeHandler>();
    h->Serve(side, *game);
    (i == 0 ? game->Panel1 : game->Panel2) = h;
  }

  GameObject* hud = root->CreateChild("MiniGameHud");
  RectTransform::Of(*hud).SetStretch();
  game->MiniGameHud = hud;

  // CreateStrip appends the hidden tiles to Row.tiles in order, so position k of a row is drawn on
  // tile k. `tiles` therefore also caps the length of a row: MoveRow refuses a move once no tile
  // is left.
  Image* panel = MoveElement::CreateStrip(*hud, "MovesPanel", {0, kPanelY}, tiles, kPanelBackdrop, game->Row.tiles);
  game->MovesPanel = &panel->gameObject();

  Image* timer = Widgets::AddImage(*hud, "TimerImage", kGreen, {0, 225}, {900, 36});
  // The fill amount below is horizontal, from 0 for an empty bar to 1 for a full one, and applies
  // to an image of type Filled.
  timer->type = Image::Type::Filled;
  timer->fillMethod = Image::FillMethod::Horizontal;
  timer->SetFillAmount(0);
  timer->SetSprite(kCountdownSprites[0]);
  game->TimerImage = timer;

  game->GameTimeText = Widgets::AddText(*hud, "GameTimeText", "30", {0, 470}, {240, 110}, 80);
  GameObject* clock = Widgets::Panel(*hud, "Timer", {-190, 470}, {160, 110});
  Widgets::AddText(*clock, "TimerLabel", "TIME", {0, 0}, {160, 110}, 36);
  game->Timer = clock;

  GameObject* xp = Widgets::Panel(*hud, "AllXP", {-740, 440}, {380, 200});
  Widgets::AddText(*xp, "XPLabel", "XP", {-110, 40}, {140, 80}, 40);
  game->AllXPText = Widgets::AddText(*xp, "AllXPText", "0", {60, 40}, {200, 80}, 52);
  Widgets::AddText(*xp, "RepsLabel", "REPS", {-110, -50}, {140, 80}, 36);
  game->RepsText = Widgets::AddText(*xp, "RepsText", "0", {60, -50}, {200, 80}, 44);
  game->AllXP = xp;
  game->XPMultiplierText = Widgets::AddText(*hud, "XPMultiplierText", "x2", {760, 440}, {240, 110}, 70);
  game->XPMultiplierText->color = MoveElement::kMultiplierColor;
  game->XPMultiplierText->gameObject().SetActive(false);

  Image* glow = Widgets::AddImage(*hud, "GlowImage", kGlowBackdrop, {0, 110}, {720, 130});
  game->GlowImage = glow;
  // The text is a child of the glow image, so switching the image off hides both. repXPText hangs
  // directly under the display and needs its own switch.
  game->GlowText = Widgets::AddText(glow->gameObject(), "GlowText", "", {0, 0}, {700, 120}, 72);
  glow->gameObject().SetActive(false);
  game->repXPText = Widgets::AddText(*hud, "repXPText", "", {0, -10}, {500, 80}, 30);
  game->repXPText->gameObject().SetActive(false);

  root->SetActive(false);
  return game;
}

}  // namespace torvaline
