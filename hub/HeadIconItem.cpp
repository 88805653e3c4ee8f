/*
 * Runs one notice slot: an icon, a text box that opens on a tap and closes by itself, and the jump
 * to the matching screen. ShowHeadIcon stores the type, and ShowMenu later uses it to pick the
 * destination, so the slot has to be filled before its box is tapped. The box goes through three
 * stages: ShowHeadIconTextBox opens it and starts the countdown, Update runs the time down, and
 * HideTextBox fades it out and switches it off.
 */
#include "hub/HeadIconItem.h"

#include "hub/FreeGift.h"
#include "hub/MenuController.h"
#include "hub/Places.h"
#include "hub/Sounds.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Log.h"
#include "platform/scene/TransformTweens.h"
#include "platform/ui/UiTweens.h"

using platform::Button;
using platform::CanvasGroup;
using platform::Color;
using platform::DOFade;
using platform::DOScale;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
constexpr float kShowSeconds = 4;
constexpr float kIconPopSeconds = 0.5f;
constexpr float kBoxPopSeconds = 0.2f;
constexpr float kBoxFadeSeconds = 0.2f;
}  // namespace

std::string HeadIconItem::SpriteFor(ItemType _type, int coinOrDiamond) {
  switch (_type) {
    case ItemType::Food: return "GFX/Menu/HeadIcons/HeadIconFood";
    case ItemType::Supplement: return "GFX/Menu/HeadIcons/HeadIconSupplement";
    case ItemType::StreetWorkout: return "GFX/Menu/HeadIcons/HeadIconStreetWorkout";
    case ItemType::Hair: return "GFX/Menu/HeadIcons/HeadIconHair";
    case ItemType::OutsideGymWorkout: return "GFX/Menu/HeadIcons/HeadIconOutsideGym";
    // The only type whose picture depends on more than itself: any value but 0 means diamonds.
    case ItemType::FreeGift: return coinOrDiamond != 0 ? "GFX/HUD/bar_diamond" : "GFX/HUD/bar_coin";
    case ItemType::Tattoo: return "GFX/Menu/HeadIcons/HeadIconTattoo";
    case ItemType::Cloth: return "GFX/Menu/HeadIcons/HeadIconClothes";
    case ItemType::InsideGymWorkout: return "GFX/Menu/HeadIcons/HeadIconInsideGym";
    default: return "";
  }
}

void HeadIconItem::ShowHeadIcon(ItemType _type, const std::string& _text) {
  type = _type;
  MenuController* hub = MenuController::Live();
  FreeGift* gift = hub ? hub->freeGift.get() : nullptr;
  // The drawn kind is read from the hub's gift at this moment; without a gift the coin picture
  // stands in.
  const std::string sprite = SpriteFor(_type, gift ? gift->coinOrDiamond : 0);
  Image* icon = ImageHeadIcon.get();
  if (icon && !sprite.empty()) icon->SetSprite(sprite);
  if (Text* t = TextHeadIconText.get()) t->text = _text;
  gameObject().SetActive(true);
  if (icon) {
    // Starts at half size so the tween has something to grow from, also when the slot is filled
    // again.
    icon->gameObject().localScale = {0.5f, 0.5f, 0.5f};
    DOScale(icon->gameObject(), 1.0f, kIconPopSeconds).SetLink(icon);
  }
}

void HeadIconItem::ShowHeadIconTextBox() {
  GameObject* box = buttonTextBox.get();
  if (!box) return;
  // Set again on each tap, so a tap after 3 seconds gives the full 4 once more.
  showSec = kShowSeconds;
  textBoxisShow = true;
  // Has to come before the box is shown again: a fade still running would pull the opacity back
  // down, and its end would switch the box off.
  boxFade_.Kill();
  box->localScale = {0.7f, 0.7f, 0.7f};
  // An earlier fade left the opacity at 0, so it is restored before the box is switched on.
  if (CanvasGroup* group = box->GetComponent<CanvasGroup>()) group->alpha = 1;
  box->SetActive(true);
  DOScale(*box, 1.0f, kBoxPopSeconds).SetLink(this);
  Sounds::Play(SoundType::HeadClick);
}

void HeadIconItem::Update() {
  if (!textBoxisShow) return;
  // Uses frame time, so the box stays about 4 seconds at any frame rate.
  showSec -= engine().time().deltaTime;
  if (showSec <= 0) HideTextBox();
}

void HeadIconItem::HideTextBox() {
  // Cleared first, so Update doesn't start another fade on the next frame.
  textBoxisShow = false;
  GameObject* box = buttonTextBox.get();
  if (!box) return;
  CanvasGroup* group = box->GetComponent<CanvasGroup>();
  // Nothing to fade without an opacity group, so the box goes at once.
  if (!group) {
    box->SetActive(false);
    return;
  }
  group->alpha = 1;
  // The tween is kept so that a new tap can stop it. The box is switched off only at the end,
  // about 4.2 seconds after the last tap; doing it sooner would hide the fade.
  boxFade_ = DOFade(*group, 0, kBoxFadeSeconds).OnComplete([box] { box->SetActive(false); }).SetLink(this);
}

void HeadIconItem::ShowMenu() {
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  auto workout = [hub](int where) {
    // The place is set before the menu is opened, so the workout selector can find it when it
    // starts.
    hub->where = where;
    hub->SetMenu("WorkoutSelector");
  };
  switch (type) {
    case ItemType::Food: hub->SetMenu("Food"); break;
    case ItemType::Supplement: hub->SetMenu("Supplement"); break;
    case ItemType::StreetWorkout: workout(kBeach); break;
    case ItemType::Hair: hub->SetMenu("Barber"); break;
    case ItemType::OutsideGymWorkout: workout(kOutsideGym); break;
    // A free gift has no menu name of its own, so the owner of the slot decides how to open it.
    case ItemType::FreeGift: OpenFreeGift.Invoke(); break;
    case ItemType::Tattoo: hub->SetMenu("Tattoo"); break;
    case ItemType::Cloth: hub->SetMenu("Clothes"); break;
    case ItemType::InsideGymWorkout: workout(kInsideGym); break;
    default: break;
  }
}

HeadIconItem* HeadIconItem::Create(GameObject& parent, const std::string& name, Vector2 center) {
  GameObject* slot = Widgets::Panel(parent, name + "Slot", center, {160, 160});
  // The component sits on the slot, above both the icon and the box, so switching the slot off
  // hides the two together.
  HeadIconItem* item = slot->AddComponent<HeadIconItem>();
  Button* icon = Widgets::AddButton(*slot, name, "", {0, 0}, {140, 140});
  Image* image = icon->GetComponent<Image>();
  image->describe = true;
  item->ImageHeadIcon = image;
  icon->onClick.AddListener(item, [item] { item->ShowHeadIconTextBox(); });
  Button* box = Widgets::AddButton(*slot, name + "TextBox", "", {0, -150}, {420, 110});
  box->gameObject().AddComponent<CanvasGroup>();
  box->GetComponent<Image>()->color = Color{1, 1, 1, 0.9f};
  Text* text = Widgets::AddText(box->gameObject(), "TextHeadIconText", "", {0, 0}, {400, 100}, 30);
  text->color = Color::Black();
  item->TextHeadIconText = text;
  item->buttonTextBox = &box->gameObject();
  box->onClick.AddListener(item, [item] { item->ShowMenu(); });
  // Both start switched off: the box waits for a tap on the icon, the slot for ShowHeadIcon.
  box->gameObject().SetActive(false);
  slot->SetActive(false);
  return item;
}

}  // namespace torvaline
