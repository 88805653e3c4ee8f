/*
 * Fills one row of the barber's list from a hair record and passes clicks on to the shop.
 * setButton keeps the record that Click later hands over, so a click without one plays the sound
 * and stops there.
 */
#include "appearance/BarberButton.h"

#include "appearance/MenuBarber.h"
#include "hub/Sounds.h"
#include "platform/scene/Template.h"

namespace torvaline {

void BarberButton::setButton(std::shared_ptr<const HairObject> _hairObject) {
  hairObject = std::move(_hairObject);
  // A null record is still stored, which disarms Click, but the row keeps what it showed before.
  if (!hairObject) return;
  const HairObject& hair = *hairObject;
  ShowItem(hair.HairName, hair.HairImagePrefab, hair.levelToActivate, PlayerLevelBelow(hair.levelToActivate), false);
}

void BarberButton::Click() {
  Sounds::Play(SoundType::Select);
  if (MenuBarber* shop = barberShop.get(); shop && hairObject) shop->SetHair(hairObject);
}

platform::TemplateRef BarberButton::MakeTemplate() {
  return platform::MakeTemplate("BarberButton",
                                [](platform::GameObject& root) { Build(root, *root.AddComponent<BarberButton>()); });
}

}  // namespace torvaline
