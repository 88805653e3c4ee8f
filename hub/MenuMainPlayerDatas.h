#pragma once
// The main screen's player data panel: name, player level, the XP still needed for the next level
// with two animated level bars, and the shown body weight. Its details control replaces the
// location buttons with five pages: the basics and four groups of muscles, each muscle with its
// level and bar. ShowPlayerDatas recomputes the player level, so it runs before the head icons.
//
// The level bars take their colour from the bar's value before each step, so the colour lags the
// value by one step.
#include "hub/PlayerDatasMuscleItem.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/core/Math.h"

namespace torvaline {

class MenuMainPlayerDatas : public platform::Component {
 public:
  platform::Handle<platform::Text> TextPlayerName;
  platform::Handle<platform::Text> TextFullBodyLevel;
  platform::Handle<platform::Text> TextFullBodyLevelRound;
  platform::Handle<platform::Text> TextNextLevelXP;
  platform::Handle<platform::Text> TextFullWeightKg;
  platform::Handle<platform::Slider> SliderLevel, SliderNextLevel;
  platform::Handle<platform::Image> SliderLevelImage, SliderNextLevelImage;
  float tweenFloat = 0;
  platform::Color color1 = kBarColorLow;
  platform::Color color2 = kBarColorHigh;
  platform::Handle<platform::GameObject> SetMenuPosButtons;
  platform::Handle<platform::GameObject> DetailedDatas;
  platform::Handle<platform::Text> TextHeader;
  platform::Handle<platform::Text> TextMuscleWeight, TextFatPercent, TextUpperbodySymmetry, TextFullbodySymmetry;
  platform::Handle<platform::GameObject> MuscleItemsContainer;
  platform::TemplateRef PlayerDatasMuscleItemPrefab;
  platform::Handle<PlayerDatasMuscleItem> PlayerDatasMuscleItemObject;
  int detailedDatasPage = 0;

  static constexpr int kPages = 5;

  void ShowPlayerDatas();
  // Bound to the details, next, previous and close controls.
  void ShowDetailedPlayerDatas();
  void NextDetailedDatasPage();
  void PrevDetailedDatasPage();
  void CloseDetailedDatas();

  void SetDetailedDatasPage(int page);
  void ShowBasics();
  void ShowArms();
  void ShowLegs();
  void ShowBack();
  void ShowChest();
  void CreateMuscleItem(int muscle);
  void ValueChange();

  // The panel and its details area under `parent`; `locationButtons` is what the details replace.
  static MenuMainPlayerDatas* Create(platform::GameObject& parent, platform::GameObject* locationButtons);
};

// A real number as the panel writes it: at most seven significant digits, no trailing zeros.
std::string PanelNumber(double v);

}  // namespace torvaline
