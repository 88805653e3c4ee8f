// The main screen's content from the statistics and notice screens.
#include "hub/FreeGiftScreen.h"
#include "hub/HeadIcons.h"
#include "hub/MenuMain.h"
#include "hub/MenuMainPlayerDatas.h"

void MenuMainPlayerDatas::ShowPlayerDatas() {}
void HeadIcons::SetHeadIcons() {}
void FreeGiftScreen::SetScreen(int) {}
void MenuMain::AddContent(platform::GameObject&, MenuMain&) {}
