/*
 * Fills and builds the widgets common to the shops' list buttons. Build creates them on a template
 * root and stores them in the button's handles; ShowItem later writes an item into those handles,
 * skipping any that are empty. The click goes through the virtual Click, so a derived class
 * supplies the action.
 */
#include "appearance/ShopItemButton.h"

#include "appearance/ShopLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Widgets.h"
#include "progress/LoadSave.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
namespace Widgets = platform::Widgets;

namespace torvaline {

void ShopItemButton::ShowItem(const std::string& name, const std::string& sprite, int level, bool locked,
                              bool clickableWhenLocked) {
  Level = level;
  if (Text* t = TextName.get()) t->text = name;
  if (Image* picture = ImageItem.get()) picture->SetSprite(sprite);
  if (Text* t = TextLevel.get()) {
    // The text is written for unlocked items too, but its object is then switched off.
    t->text = "LEVEL " + std::to_string(level);
    t->gameObject().SetActive(locked);
  }
  if (Image* lock = ImageLocked.get()) lock->gameObject().SetActive(locked);
  // An unlocked item is clickable whatever clickableWhenLocked says.
  if (platform::Button* b = Button.get()) b->interactable = !locked || clickableWhenLocked;
}

bool ShopItemButton::PlayerLevelBelow(int level) {
  LoadSave* save = LoadSave::instance.get();
  // The comparison is strict: at player level 5 an item of level 5 is open and one of level 6 is
  // not. Without a save the player counts as level 0.
  return (save ? save->characterLevel : 0) < level;
}

void ShopItemButton::Build(GameObject& root, ShopItemButton& button) {
  RectTransform::Of(root).SetAnchored({0.5f, 0.5f}, {}, ShopLayout::kItemSize);
  Image* back = root.AddComponent<Image>();
  back->color = Color{0.18f, 0.18f, 0.22f};
  platform::Button* b = root.AddComponent<platform::Button>();
  b->targetGraphic = back;
  button.Button = b;
  // The name comes first among the texts: it is what the button reads as.
  button.TextName = Widgets::AddText(root, "TextName", "", {0, -40}, {220, 44}, 28);
  button.ImageItem = Widgets::AddImage(root, "ImageItem", Color::White(), {0, 20}, {90, 70});
  button.ImageLocked = Widgets::AddImage(root, "ImageLocked", Color{0, 0, 0, 0.6f}, {0, 0}, ShopLayout::kItemSize);
  button.TextLevel = Widgets::AddText(root, "TextLevel", "", {0, 20}, {220, 44}, 30);
  b->onClick.AddListener(&button, [&button] { button.Click(); });
}

}  // namespace torvaline
