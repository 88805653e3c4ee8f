#pragma once
// The main screen: stands over the player at the current place, shows the statistics and the head
// icons, slides in the location selector, and carries the workout, pose and competition buttons.
#include "hub/HubScreen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class MenuMainPlayerDatas;
class HeadIcons;

class MenuMain : public HubScreen {
 public:
  platform::Handle<MenuMainPlayerDatas> menuMainPlayerDatas;
  platform::Handle<HeadIcons> headIcons;
  platform::Handle<platform::GameObject> selectorTransform;
  platform::TemplateRef freeGiftScreenPrefab;
  platform::Handle<platform::GameObject> freeGiftScreen;

  void Show() override;
  void ShowSelector();
  void SetPositionMenu(int _where);
  void StreetWorkout();
  void Share();
  void ShowCompetition();
  void CreateFreeGiftScreen();

  static platform::TemplateRef MakeTemplate();
  // The statistics panel, the head icons and the free-gift screen template of the screen.
  static void AddContent(platform::GameObject& root, MenuMain& screen);
};

}  // namespace torvaline
