/*
 * Shows the screen title and the player's balances, with counters that run from the number on
 * display to the saved one. Each setter reads the record afresh, may play a sound chosen by
 * comparing the two numbers, and hands over to CountTo. The FromValue fields hold what is shown
 * right now and are the tweens' working storage, so a refresh during a count begins at the midway
 * value.
 */
#include "hub/HUDScript.h"

#include "hub/MenuButton.h"
#include "hub/MenuController.h"
#include "hub/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "progress/LoadSave.h"

using platform::Button;
using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Handle;
namespace Mathf = platform::Mathf;
using platform::RectTransform;
using platform::TemplateRef;
using platform::Text;
namespace Widgets = platform::Widgets;
namespace Format = platform::Format;

namespace torvaline {

namespace {
// Points into the live save owner, so callers use it at once and don't keep it; null while there
// is no owner.
SaveData* Record() {
  LoadSave* save = LoadSave::instance.get();
  return save ? &save->saveData : nullptr;
}
// With no live hub this is false, which keeps the counters silent.
bool OutsideMainScreen() {
  MenuController* hub = MenuController::Live();
  return hub && hub->menuName != "Main";
}
}  // namespace

void HUDScript::ShowHUD(const std::string& _menuName, bool _backbuttonShow) {
  if (Text* t = TextMenuName.get()) t->text = _menuName;
  if (GameObject* back = ButtonBack.get()) back->SetActive(_backbuttonShow);
  if (MenuButton* m = menuButton.get()) m->Set();
  // Activated last, so the bar appears with its title, back button and marker already set.
  gameObject().SetActive(true);
}

void HUDScript::SetHUDFull() {
  SetEnergy();
  SetDiamond();
  SetMoney();
}

// `suffix` is held as a bare pointer until the tween ends, so it must live that long; the callers
// pass literals. `shown` must be a field of this component, as the link ties the tween's life to
// it.
void HUDScript::CountTo(float* shown, int target, Handle<Text> text, const char* suffix) {
  // A count started while an earlier one runs starts from the value shown now; both run to their
  // ends and the later one, ending last, leaves the new value.
  engine()
      .tweens()
      .To([shown] { return *shown; }, [shown](float v) { *shown = v; }, static_cast<float>(target), setSpeed)
      .SetLink(this)
      .OnUpdate([shown, text, suffix] {
        // The field keeps its fraction and only the text is rounded: 41.6 shows as 42. The text is
        // looked up on each update, so a label that has gone is skipped.
        if (Text* t = text.get()) t->text = Format::Int(Mathf::RoundToInt(*shown)) + suffix;
      });
}

void HUDScript::SetEnergy() {
  SaveData* record = Record();
  if (!record) return;
  Debug::Log("HUD energy: " + std::to_string(record->Energy));
  CountTo(&energyFromValue, record->Energy, TextEnergy, "%");
}

void HUDScript::SetDiamond() {
  SaveData* record = Record();
  if (!record) return;
  // Must be compared before CountTo starts moving the shown value. Only a drop makes a sound: 120
  // shown against 100 recorded plays Unlock, while a gain is silent.
  if (OutsideMainScreen() && diamondFromValue > static_cast<float>(record->Diamond)) Sounds::Play(SoundType::Unlock);
  Debug::Log("HUD diamonds: " + std::to_string(record->Diamond));
  CountTo(&diamondFromValue, record->Diamond, TextDiamond, "");
}

void HUDScript::SetMoney() {
  SaveData* record = Record();
  if (!record) return;
  // Coins sound in both directions: 50 shown against 80 recorded plays Coin, and 80 against 50
  // plays CoinMinus.
  if (OutsideMainScreen())
    Sounds::Play(moneyFromValue < static_cast<float>(record->Money) ? SoundType::Coin : SoundType::CoinMinus);
  Debug::Log("HUD coins: " + std::to_string(record->Money));
  CountTo(&moneyFromValue, record->Money, TextMoney, "");
}

void HUDScript::BackClick() {
  Sounds::Play(SoundType::Back);
  if (MenuController* hub = MenuController::Live()) hub->SetMenu("Main");
}

TemplateRef HUDScript::MakeTemplate() {
  return platform::MakeTemplate("HUD", [](GameObject& root) {
    RectTransform& bar = RectTransform::Of(root);
    // Both anchors sit on the parent's top edge, so the bar spans its full width and hangs 120
    // units down from it.
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {0, 120};
    HUDScript* hud = root.AddComponent<HUDScript>();
    Widgets::AddImage(root, "Bar", Color{0, 0, 0, 0.5f}, {0, -60}, {1920, 120});
    hud->TextMenuName = Widgets::AddText(root, "TextMenuName", "", {-560, -60}, {600, 100}, 52);
    Button* back = Widgets::AddButton(root, "ButtonBack", "BACK", {-860, -60}, {180, 90});
    back->onClick.AddListener(hud, [hud] { hud->BackClick(); });
    hud->ButtonBack = &back->gameObject();
    hud->TextEnergy = Widgets::AddText(root, "TextEnergy", "0%", {160, -60}, {220, 100}, 44);
    hud->TextMoney = Widgets::AddText(root, "TextMoney", "0", {420, -60}, {220, 100}, 44);
    hud->TextDiamond = Widgets::AddText(root, "TextDiamond", "0", {660, -60}, {200, 100}, 44);
    hud->menuButton = MenuButton::Create(root, {860, -60});
  });
}

}  // namespace torvaline
