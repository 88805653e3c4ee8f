#include "hub/FreeGiftScreen.h"

#include "hub/FreeGift.h"
#include "hub/HUDScript.h"
#include "hub/MenuController.h"
#include "hub/RewardCoinFlashing.h"
#include "hub/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progress/LoadSave.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::Destroy;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
namespace Widgets = platform::Widgets;
namespace Random = platform::Random;

namespace torvaline {

namespace {
constexpr int kNextGiftMin = 40;
constexpr int kNextGiftMaxExclusive = 120;

const char* GiftSprite(int coinOrDiamond) { return coinOrDiamond != 0 ? "GFX/HUD/bar_diamond" : "GFX/HUD/bar_coin"; }
}  // namespace

void FreeGiftScreen::SetScreen(int _amount) {
  MenuController* hub = MenuController::Live();
  FreeGift* gift = hub ? hub->freeGift.get() : nullptr;
  // With no hub or gift to ask, the coin icon is used.
  if (Image* icon = GiftIcon.get()) icon->SetSprite(GiftSprite(gift ? gift->coinOrDiamond : 0));
  freeGiftCoins = _amount;
  if (Text* t = TextFreeGiftCoinText.get()) t->text = "+" + std::to_string(_amount);
}

void FreeGiftScreen::Collect() {
  if (collected_) return;
  MenuController* hub = MenuController::Live();
  FreeGift* gift = hub ? hub->freeGift.get() : nullptr;
  if (!gift || !gift->freeGiftShow) {
    Debug::LogError("FreeGiftScreen: no gift is waiting; nothing is paid");
    Destroy(&gameObject());
    return;
  }
  collected_ = true;
  Sounds::Play(SoundType::Coin);
  LoadSave* save = LoadSave::instance.get();
  if (save) {
    HUDScript* hud = save->hudScript ? save->hudScript.get() : hub->HudScriptObject.get();
    if (gift->coinOrDiamond != 0) {
      save->Add(LoadSave::Purse::Diamond, freeGiftCoins, "the free gift", LoadSave::Then::kSaveGame);
      if (hud) hud->SetDiamond();
    } else {
      save->Add(LoadSave::Purse::Money, freeGiftCoins, "the free gift", LoadSave::Then::kSaveGame);
      if (hud) hud->SetMoney();
    }
  } else {
    Debug::LogError("FreeGiftScreen: no progress owner; the gift cannot be paid");
  }
  Destroy(&gameObject());
  gift->CreateFreeGift(Random::Range(kNextGiftMin, kNextGiftMaxExclusive));
  Collected.Invoke();
}

FreeGiftScreen* FreeGiftScreen::AnyOpen() {
  // Callable without a running engine; the answer is then none.
  Engine* engine = Engine::TryGet();
  return engine ? engine->FindComponent<FreeGiftScreen>() : nullptr;
}

TemplateRef FreeGiftScreen::MakeTemplate() {
  return platform::MakeTemplate("FreeGiftScreen", [](GameObject& root) {
    RectTransform::Of(root).SetStretch();
    FreeGiftScreen* screen = root.AddComponent<FreeGiftScreen>();
    Widgets::FullScreenImage(root, "Background", Color{0, 0, 0, 0.8f});
    GameObject* box = Widgets::Panel(root, "Box", {0, 0}, {800, 600});
    box->AddComponent<Image>()->color = Color{0.1f, 0.3f, 0.5f};
    Widgets::AddText(*box, "TextHeader", "FREE GIFT", {0, 210}, {700, 120}, 72)->SetGradientPreset("Gold");
    Image* icon = Widgets::AddImage(*box, "GiftIcon", Color::White(), {-120, 30}, {140, 140});
    icon->describe = true;
    icon->gameObject().AddComponent<RewardCoinFlashing>();  // the prize pulses until it is collected
    screen->GiftIcon = icon;
    screen->TextFreeGiftCoinText = Widgets::AddText(*box, "TextFreeGiftCoinText", "", {90, 30}, {260, 140}, 84);
    Button* collect = Widgets::AddButton(*box, "ButtonCollect", "COLLECT", {0, -200}, {360, 110});
    collect->onClick.AddListener(screen, [screen] { screen->Collect(); });
  });
}

}  // namespace torvaline
