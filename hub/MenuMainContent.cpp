// The main screen's content: the player data panel, the head icons and the free-gift screen.
#include "hub/FreeGiftScreen.h"
#include "hub/HeadIconItem.h"
#include "hub/HeadIcons.h"
#include "hub/MenuMain.h"
#include "hub/MenuMainPlayerDatas.h"
#include "platform/scene/GameObject.h"

namespace torvaline {

void MenuMain::AddContent(platform::GameObject& root, MenuMain& screen) {
  screen.menuMainPlayerDatas = MenuMainPlayerDatas::Create(root, screen.selectorTransform.get());
  HeadIcons* icons = HeadIcons::Create(root);
  screen.headIcons = icons;
  for (const auto& slot : icons->HeadIconItems)
    slot->OpenFreeGift.AddListener(&screen, [&screen] { screen.CreateFreeGiftScreen(); });
  screen.freeGiftScreenPrefab = FreeGiftScreen::MakeTemplate();
}

}  // namespace torvaline
