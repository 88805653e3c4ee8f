#pragma once
// The workout's results panel. The mini-game opens it once its end transition has switched: the
// rows count up one after another (XP by rating, the total, the fat loss, then each filled
// supplement slot's bonus), then the coins and diamonds show with OK and DOUBLE. DOUBLE (free,
// once) doubles XP, fat loss, coins and diamonds with a 1 s count. OK takes the fat off, pays the
// coins and diamonds, saves the record (which also stores the energy START took) and hands the XP
// to EdzesEndScreen, which shares it among the worked muscles.
//
// OK pays once. Pressed while the doubling counts, it completes the doubling first, so a doubling
// the player asked for is never lost.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"
#include "training/NutritionWorkoutSeletor.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace torvaline {

class EdzesEndScreen;

class EdzesEndStatistics : public platform::Component {
 public:
  static constexpr float kFatPerRep = 0.05f;
  static constexpr float kDoubleSeconds = 1;
  // From this many EXCELLENT reps the workout also pays a diamond.
  static constexpr int kDiamondFromExcellentReps = 12;
  static constexpr float kProteinBonus = 0.25f, kCreatineBonus = 0.2f;

  // Configuration (scene data).
  platform::Handle<platform::GameObject> PanelObject;  // hidden until Show
  platform::Handle<platform::Text> RepsNumber;
  platform::Handle<platform::Text> ExcellentXp, GoodXp, LateXp, AllXp;
  platform::Handle<platform::Text> TextExcellentXp, TextGoodXp, TextLateXp, TextAllXp, TextFat;
  platform::Handle<platform::Image> ImageNutri0, ImageNutri1, ImageNutri2, ImageElvalaszto, ImageFat;
  platform::Handle<platform::GameObject> ButtonOk, ButtonDouble;
  platform::Handle<platform::GameObject> CoinObject, DiamondObject, CoinDiamond;
  platform::Handle<platform::Text> TextCoin, TextDiamond;
  platform::Handle<EdzesEndScreen> edzesEndScreen;

  // State.
  int workoutNumber = 0;
  int excellentReps = 0;
  int excellentXp = 0, goodXp = 0, lateXp = 0;
  int allXp = 0;
  int reps = 0;
  int origXp = 0;
  int XPNew = 0;
  float allFat = 0, FatNew = 0, OrigFat = 0;
  platform::Color color0Alpha = platform::Color::White();
  float tweenSpeed = 0.5f;
  int coins = 0, diamonds = 0;
  std::vector<NutritionWorkoutSeletor> nutritionsInWorkoutSeletor;

  void Show(int _workoutNumber, int _excellentXp, int _goodXp, int _lateXp, int _allXp, int _reps,
            std::vector<NutritionWorkoutSeletor> _nutritionWorkoutSeletor, int _excellentReps);
  // The chain, each step started by the completion of the one before.
  void SetExcellent();
  void SetGood();
  void SetLate();
  void SetAll();
  void SetFat();
  void SetNutri0();
  void SetNutri1();
  void SetNutri2();
  void ShowCoinDiamond();
  // Sets one slot's icon and its bonus (XPNew or FatNew) from supplement `_nutritionNumber`.
  void SetNutriImage(platform::Image* _nutritionImage, int _nutritionNumber);
  void DoubleRewards() { SetToDouble(); }
  void SetToDouble();
  void OK();

  bool Doubled() const { return doubled_; }
  bool Committed() const { return committed_; }

  // The results object under `parent` (a canvas): the panel, hidden, and the XP split beside it.
  static EdzesEndStatistics* Create(platform::GameObject& parent);

 private:
  // One count-up row: its texts made opaque white, `start` written, then `update(t)` for 0.5 s.
  void CountRow(std::initializer_list<platform::Image*> images, std::initializer_list<platform::Text*> texts,
                platform::Text* value, const std::string& start, std::function<std::string(float)> update,
                void (EdzesEndStatistics::*next)());
  void SetNutri(int slot, platform::Image* icon, void (EdzesEndStatistics::*next)());
  platform::Tween row_, double_;
  bool doubled_ = false, committed_ = false;
};

}  // namespace torvaline
