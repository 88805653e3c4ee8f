#include "hub/Character.h"

#include "hub/MenuController.h"
#include "platform/Avatar.h"
#include "platform/Image.h"
#include "platform/Settings.h"

using namespace platform;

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
