/*
 * Fills one row of the clothes store from a clothing record and sends clicks to the shop with that
 * same record.
 */
#include "appearance/ClothButton.h"

#include "appearance/MenuClothes.h"
#include "hub/Sounds.h"
#include "platform/scene/Template.h"

namespace torvaline {

void ClothButton::setButton(std::shared_ptr<const ClothObject> _clothObject, bool _owned) {
  clothObject = std::move(_clothObject);
  if (!clothObject) return;
  const ClothObject& cloth = *clothObject;
  // Ownership outranks level: with levelToActivate 10 and a player at level 5, an owned item shows
  // as unlocked and an unowned one as locked.
  const bool locked = PlayerLevelBelow(cloth.levelToActivate) && !_owned;
  ShowItem(cloth.ClothName, MenuClothes::Thumbnail(cloth), cloth.levelToActivate, locked, true);
}

void ClothButton::Click() {
  Sounds::Play(SoundType::Select);
  if (MenuClothes* shop = ClothesShop.get(); shop && clothObject) shop->SetCloth(clothObject);
}

platform::TemplateRef ClothButton::MakeTemplate() {
  return platform::MakeTemplate("ClothButton",
                                [](platform::GameObject& root) { Build(root, *root.AddComponent<ClothButton>()); });
}

}  // namespace torvaline
