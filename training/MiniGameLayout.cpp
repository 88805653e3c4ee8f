// The mini-game's object and its on-screen display, as the hub and the intro stage place it.
#include "platform/media/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "training/MiniGame.h"
#include "training/MiniGameStartAnim.h"
#include "training/MoveElement.h"

using platform::AudioSource;
using platform::CanvasGroup;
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
constexpr Vector2 kTileSize{180, 130};
constexpr Color kPanelBackdrop{0, 0, 0, 0.35f};
constexpr Color kGlowBackdrop{1, 1, 1, 0.25f};

// A half of the screen that takes no taps: the swipe handler's panel.
GameObject* Half(GameObject& root, const char* name, float from, float to) {
  GameObject* g = root.CreateChild(name);
  RectTransform& r = RectTransform::Of(*g);
  r.anchorMin = {from, 0};
  r.anchorMax = {to, 1};
  r.sizeDelta = {0, 0};
  return g;
}
}  // namespace

MiniGame* MiniGame::Create(GameObject& parent, GameObject& mainCanvas, bool showDown, int tiles) {
  GameObject* root = parent.CreateChild("MiniGameObject");
  RectTransform::Of(*root).SetStretch();
  MiniGame* game = root->AddComponent<MiniGame>();
  game->IsShowDown = showDown;
  game->MainCanvas = &mainCanvas;
  MiniGameStartAnim* start = root->AddComponent<MiniGameStartAnim>();
  start->miniGame = game;
  game->miniGameStartAnimObject = start;
  game->audioSource = root->AddComponent<AudioSource>();
  game->moveClip = platform::LoadClip(kMoveClip);

  const char* sides[2] = {"Left", "Right"};
  for (int i = 0; i < 2; ++i) {
    GameObject* half = Half(*root, i == 0 ? "LeftPanel" : "RightPanel", 0.5f * static_cast<float>(i), 0.5f * static_cast<float>(i + 1));
    SwipeHandler* h = half->AddComponent<SwipeHandler>();
    h->side = sides[i];
    h->Panel = half;
    h->game = game;
    (i == 0 ? game->Panel1 : game->Panel2) = h;
  }

  GameObject* hud = root->CreateChild("MiniGameHud");
  RectTransform::Of(*hud).SetStretch();
  game->MiniGameHud = hud;

  const float width = static_cast<float>(tiles) * kTileWidth + kPanelMargin;
  Image* panel = Widgets::AddImage(*hud, "MovesPanel", kPanelBackdrop, {0, kPanelY}, {width, kPanelHeight});
  panel->gameObject().AddComponent<CanvasGroup>();
  game->MovesPanel = &panel->gameObject();
  for (int k = 0; k < tiles; ++k) {
    MoveElement* tile = MoveElement::Create(panel->gameObject(), "Tile" + std::to_string(k + 1), {});
    // Tiles sit from the panel's left edge, so they stay in place when the panel's width follows
    // the row's length.
    RectTransform::Of(tile->gameObject())
        .SetAnchored({0, 0.5f}, {kPanelMargin / 2 + kTileWidth * (static_cast<float>(k) + 0.5f), 0}, kTileSize);
    game->Row.tiles.push_back(tile);
  }

  Image* timer = Widgets::AddImage(*hud, "TimerImage", kGreen, {0, 225}, {900, 36});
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
  game->GlowText = Widgets::AddText(glow->gameObject(), "GlowText", "", {0, 0}, {700, 120}, 72);
  glow->gameObject().SetActive(false);
  game->repXPText = Widgets::AddText(*hud, "repXPText", "", {0, -10}, {500, 80}, 30);
  game->repXPText->gameObject().SetActive(false);

  root->SetActive(false);
  return game;
}

}  // namespace torvaline
