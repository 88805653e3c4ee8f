/*
 * Fills a shop button from a tattoo record and, on a click, hands that same record to the shop.
 */
#include "appearance/TattooButton.h"

#include "appearance/MenuTattoo.h"
#include "hub/Sounds.h"
#include "platform/scene/Template.h"

namespace torvaline {

void TattooButton::setButton(std::shared_ptr<const TattooObject> _tattooObject, bool _owned) {
  // Stored before the check, so a null item clears the old one and a later click only plays the
  // sound.
  tattooObject = std::move(_tattooObject);
  if (!tattooObject) return;
  const TattooObject& tattoo = *tattooObject;
  // Ownership overrides the level: an owned item is never locked.
  const bool locked = PlayerLevelBelow(tattoo.levelToActivate) && !_owned;
  ShowItem(tattoo.TattooName, tattoo.TattooImagePrefab, tattoo.levelToActivate, locked, true);
}

void TattooButton::Click() {
  Sounds::Play(SoundType::Select);
  if (MenuTattoo* shop = tattooShop.get(); shop && tattooObject) shop->SetTattoo(tattooObject);
}

platform::TemplateRef TattooButton::MakeTemplate() {
  return platform::MakeTemplate("TattooButton",
                                [](platform::GameObject& root) { Build(root, *root.AddComponent<TattooButton>()); });
}

}  // namespace torvaline
