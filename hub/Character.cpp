#include "hub/Character.h"

#include "hub/MenuController.h"
#include "platform/avatar/Avatar.h"
#include "platform/ui/Image.h"
#include "platform/store/Settings.h"

using platform::Avatar;
using platform::Destroy;
using platform::GameObject;
using platform::Image;

namespace torvaline {

void Character::ShowDCA() {
  GameObject* dca = DCA.get();
  if (!dca) return;
  if (auto* avatar = dca->GetComponentInChildren<Avatar>(true)) avatar->hide = false;
  dca->SetActive(true);
}

void Character::ShowPoseTalking() {
  engine().settings().SetInt("PoseDuma", 1);
  MenuController* hub = MenuController::Live();
  if (!hub) return;
  if (Image* overlay = hub->ImageMenuDarkBackground.get()) Destroy(&overlay->gameObject());
  hub->ShowPoseSelector();
}

void Character::Hide() {
  if (GameObject* dca = DCA.get())
    if (auto* avatar = dca->GetComponentInChildren<Avatar>(true)) avatar->hide = true;
}

}  // namespace torvaline
