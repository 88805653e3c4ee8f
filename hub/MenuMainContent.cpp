// The main screen's content: the player data panel, the head icons and the free-gift screen.
#include "hub/FreeGiftScreen.h"
#include "hub/HeadIcons.h"
#include "hub/MenuMain.h"
#include "hub/MenuMainPlayerDatas.h"

namespace torvaline {

void MenuMain::AddContent(platform::GameObject& root, MenuMain& screen) {
  screen.menuMainPlayerDatas = MenuMainPlayerDatas::Create(root, screen.selectorTransform.get());
  screen.headIcons = HeadIcons::Create(root);
  screen.freeGiftScreenPrefab = FreeGiftScreen::MakeTemplate();
}

}  // namespace torvaline
