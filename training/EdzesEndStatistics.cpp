#include "training/EdzesEndStatistics.h"

#include <cmath>

#include "hub/Hub.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "progress/LoadSave.h"
#include "training/EdzesEndScreen.h"
#include "training/MuscleDatas.h"

using platform::Color;
namespace Debug = platform::Debug;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
namespace Widgets = platform::Widgets;

namespace torvaline {

namespace {
// Nearest whole number, halves to the even neighbour.
int Rounded(float v) { return static_cast<int>(std::nearbyint(v)); }
std::string XpText(int xp) { return std::to_string(xp) + " XP"; }
// The minus sign is part of the text: callers pass the loss as a positive number, so 1.5 shows as
// -1.5%.
std::string FatText(float fat) { return "-" + platform::Format::F1(fat) + "%"; }
void SetText(const platform::Handle<Text>& h, const std::string& s) {
  if (Text* t = h.get()) t->text = s;
}
void SetOn(const platform::Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}
}  // namespace

void EdzesEndStatistics::Show(int _workoutNumber, int _excellentXp, int _goodXp, int _lateXp, int _allXp, int _reps,
                              std::vector<NutritionWorkoutSeletor> _nutritionWorkoutSeletor, int _excellentReps) {
  row_.Kill();
  double_.Kill();
  doubled_ = committed_ = false;
  if (Hub* hub = Hub::Live()) {
    GameObject* spots[3] = {hub->PlayerTransformStreetWorkout.get(), hub->PlayerTransformOutsideGym.get(),
                            hub->PlayerTransformInsideGym.get()};
    GameObject* spot = hub->Where() >= 0 && hub->Where() < 3 ? spots[hub->Where()] : nullptr;
    if (GameObject* player = hub->PlayerDCA.get(); player && spot) {
      player->SetPosition(spot->Position());
      player->SetRotation(spot->Rotation());
    }
    if (GameObject* free = hub->FreeLookCamera.get()) free->SetActive(true);
  }
  SetOn(CoinDiamond, false);
  SetOn(CoinObject, false);
  SetOn(DiamondObject, false);
  SetText(RepsNumber, std::to_string(_reps) + " REPS");
  // Every row that has not been counted yet is transparent white.
  color0Alpha.a = 0;
  for (const auto& image : {ImageNutri0, ImageNutri1, ImageNutri2, ImageElvalaszto, ImageFat})
    if (Image* i = image.get()) i->color = color0Alpha;
  for (const auto& text : {TextExcellentXp, TextGoodXp, TextLateXp, TextAllXp, TextFat, ExcellentXp, GoodXp, LateXp, AllXp})
    if (Text* t = text.get()) t->color = color0Alpha;
  SetOn(ButtonOk, false);
  SetOn(ButtonDouble, false);

  workoutNumber = _workoutNumber;
  excellentXp = _excellentXp;
  goodXp = _goodXp;
  lateXp = _lateXp;
  allXp = _allXp;
  reps = _reps;
  nutritionsInWorkoutSeletor = std::move(_nutritionWorkoutSeletor);
  excellentReps = _excellentReps;
  origXp = allXp;
  XPNew = 0;
  FatNew = 0;
  allFat = OrigFat = static_cast<float>(reps) * kFatPerRep;
  coins = diamonds = 0;
  SetOn(PanelObject, true);
  SetExcellent();
}

// Makes one row visible, runs its value from the start text to the full amount, then calls `next`.
// A single row_ is enough, as a row starts only after the one before has completed.
void EdzesEndStatistics::CountRow(std::initializer_list<Image*> images, std::initializer_list<Text*> texts, Text* value,
                                  const std::string& start, std::function<std::string(float)> update,
                                  void (EdzesEndStatistics::*next)()) {
  for (Image* i : images)
    if (i) i->color = Color::White();
  for (Text* t : texts)
    if (t) t->color = Color::White();
  // The update goes through a handle instead of the raw pointer, so a text destroyed during the
  // count is skipped.
  platform::Handle<Text> shown(value);
  if (value) value->text = start;
  row_ = engine()
             .tweens()
             .To(0.0f, 1.0f, tweenSpeed,
                 [shown, update = std::move(update)](float t) {
                   if (Text* v = shown.get()) v->text = update(t);
                 })
             .SetLink(this)
             .OnComplete([this, next] { (this->*next)(); });
}

void EdzesEndStatistics::SetExcellent() {
  CountRow({}, {ExcellentXp.get(), TextExcellentXp.get()}, TextExcellentXp.get(), "0 XP",
           [this](float t) { return XpText(Rounded(t * static_cast<float>(excellentXp))); }, &EdzesEndStatistics::SetGood);
}

void EdzesEndStatistics::SetGood() {
  CountRow({}, {GoodXp.get(), TextGoodXp.get()}, TextGoodXp.get(), "0 XP",
           [this](float t) { return XpText(Rounded(t * static_cast<float>(goodXp))); }, &EdzesEndStatistics::SetLate);
}

void EdzesEndStatistics::SetLate() {
  CountRow({}, {LateXp.get(), TextLateXp.get()}, TextLateXp.get(), "0 XP",
           [this](float t) { return XpText(Rounded(t * static_cast<float>(lateXp))); }, &EdzesEndStatistics::SetAll);
}

// Shows the total as it was given to Show, not a sum of the three rows above; the bonuses are
// counted on top later.
void EdzesEndStatistics::SetAll() {
  CountRow({ImageElvalaszto.get()}, {AllXp.get(), TextAllXp.get()}, TextAllXp.get(), "0 XP",
           [this](float t) { return XpText(Rounded(t * static_cast<float>(allXp))); }, &EdzesEndStatistics::SetFat);
}

// Works from reps, which gives the same figure as allFat at this point: 30 reps end on -1.5%.
void EdzesEndStatistics::SetFat() {
  CountRow({ImageFat.get()}, {TextFat.get()}, TextFat.get(), "0%",
           [this](float t) { return FatText(t * static_cast<float>(reps) * kFatPerRep); }, &EdzesEndStatistics::SetNutri0);
}

void EdzesEndStatistics::SetNutri0() { SetNutri(0, ImageNutri0.get(), &EdzesEndStatistics::SetNutri1); }
void EdzesEndStatistics::SetNutri1() { SetNutri(1, ImageNutri1.get(), &EdzesEndStatistics::SetNutri2); }
void EdzesEndStatistics::SetNutri2() { SetNutri(2, ImageNutri2.get(), &EdzesEndStatistics::ShowCoinDiamond); }

// Prepares one bonus without adding it; SetNutri adds it once its count ends. Both amounts are
// cleared first, so a supplement that sets one leaves the other at 0, which is how SetNutri tells
// XP from fat.
void EdzesEndStatistics::SetNutriImage(Image* _nutritionImage, int _nutritionNumber) {
  if (_nutritionImage)
    if (const char* sprite = NutritionSprite(_nutritionNumber)) _nutritionImage->SetSprite(sprite);
  XPNew = 0;
  FatNew = 0;
  // Every bonus comes from the workout's own values, before any bonus.
  switch (_nutritionNumber) {
    // With 200 XP, protein gives 50 and creatine 40, so both together make 290, not the 300 that
    // compounding would give. Halves go to the even number: a quarter of 10 XP is 2.
    case kProtein: XPNew = Rounded(static_cast<float>(origXp) * kProteinBonus); break;
    case kCreatine: XPNew = Rounded(static_cast<float>(origXp) * kCreatineBonus); break;
    // For 30 reps this adds 3.0 to the 1.5, making 4.5.
    case kFatBurner: FatNew = 2 * OrigFat; break;
    case kEnergy: FatNew = OrigFat; break;
    default: Debug::LogError("EdzesEndStatistics: no supplement " + std::to_string(_nutritionNumber)); break;
  }
}

void EdzesEndStatistics::SetNutri(int slot, Image* icon, void (EdzesEndStatistics::*next)()) {
  const NutritionWorkoutSeletor* s =
      slot < static_cast<int>(nutritionsInWorkoutSeletor.size()) ? &nutritionsInWorkoutSeletor[static_cast<size_t>(slot)]
                                                                 : nullptr;
  // An absent or unfilled slot takes no time and its icon stays transparent. With no slot filled,
  // the chain runs from SetNutri0 to ShowCoinDiamond within a single call.
  if (!s || !s->isNutrtionAdded) {
    (this->*next)();
    return;
  }
  SetNutriImage(icon, s->nutritionNumber);
  if (icon) icon->color = Color::White();
  row_ = engine()
             .tweens()
             .To(0.0f, 1.0f, tweenSpeed,
                 [this](float t) {
                   // Only the text moves during the count. The total takes the whole bonus on
                   // completion, so the rounding of the steps can't build up in it.
                   if (XPNew > 0) SetText(TextAllXp, XpText(allXp + Rounded(t * static_cast<float>(XPNew))));
                   else if (FatNew > 0) SetText(TextFat, FatText(allFat + t * FatNew));
                 })
             .SetLink(this)
             .OnComplete([this, next] {
               if (XPNew > 0) allXp += XPNew;
               else if (FatNew > 0) allFat += FatNew;
               (this->*next)();
             });
}

// The buttons appear only here, at the end of the chain, so a press finds every bonus already in
// the totals.
void EdzesEndStatistics::ShowCoinDiamond() {
  SetOn(ButtonOk, true);
  SetOn(ButtonDouble, true);
  // One coin per excellent rep: 12 of them pay 12 coins and a diamond, 11 pay 11 coins and no
  // diamond.
  coins = excellentReps;
  diamonds = excellentReps >= kDiamondFromExcellentReps ? 1 : 0;
  SetText(TextCoin, std::to_string(coins));
  SetText(TextDiamond, std::to_string(diamonds));
  SetOn(CoinDiamond, true);
  SetOn(CoinObject, true);
  SetOn(DiamondObject, true);
}

void EdzesEndStatistics::SetToDouble() {
  // doubled_ stays set until the next Show, so a second press can't double the doubled amounts.
  if (doubled_ || committed_) return;
  doubled_ = true;
  SetOn(ButtonDouble, false);
  // The amounts to add are fixed at the start: 290 XP, 12 coins and 1 diamond count up to 580, 24
  // and 2. The totals themselves change only on completion.
  XPNew = allXp;
  FatNew = allFat;
  const int newCoin = coins, newDiamond = diamonds;
  double_ = engine()
                .tweens()
                .To(0.0f, 1.0f, kDoubleSeconds,
                    [this, newCoin, newDiamond](float t) {
                      if (XPNew <= 0) return;
                      SetText(TextAllXp, XpText(allXp + Rounded(t * static_cast<float>(XPNew))));
                      SetText(TextFat, FatText(allFat + t * FatNew));
                      SetText(TextCoin, std::to_string(coins + Rounded(t * static_cast<float>(newCoin))));
                      SetText(TextDiamond, std::to_string(diamonds + Rounded(t * static_cast<float>(newDiamond))));
                    })
                .SetLink(this)
                .OnComplete([this, newCoin, newDiamond] {
                  if (XPNew <= 0) return;
                  allXp += XPNew;
                  allFat += FatNew;
                  coins += newCoin;
                  diamonds += newDiamond;
                });
}

void EdzesEndStatistics::OK() {
  if (committed_) return;
  committed_ = true;
  double_.Kill(true);  // a doubling still counting pays in full
  SetOn(ButtonOk, false);
  SetOn(ButtonDouble, false);
  Debug::Log("AddBodyFat: -" + platform::Format::General(allFat));
  LoadSave* save = LoadSave::instance.get();
  if (save) {
    save->AddBodyFat(-allFat);
    // Stored with the workout's XP by the split below, in one write.
    save->Add(LoadSave::Purse::Money, coins, "the workout's results", LoadSave::Then::kCallerSaves);
    save->Add(LoadSave::Purse::Diamond, diamonds, "the workout's results", LoadSave::Then::kCallerSaves);
  } else {
    Debug::LogError("EdzesEndStatistics: no progress owner; the rewards are not paid");
  }
  SetOn(PanelObject, false);
  EdzesEndScreen* split = edzesEndScreen.get();
  if (!split) {
    Debug::LogError("EdzesEndStatistics: no XP split; back to the main screen");
    if (save) save->SaveGame();
    if (Hub* hub = Hub::Live()) hub->Open(Screen::Main);
    return;
  }
  split->SetEdzesEndScreen(workoutNumber, allXp);
}

// ---------------------------------------------------------------- layout

EdzesEndStatistics* EdzesEndStatistics::Create(GameObject& parent) {
  // Hiding the results switches off only the panel made below, not this root, because the split
  // places its muscle panels under this same object.
  GameObject* root = parent.CreateChild("WorkoutResults");
  RectTransform::Of(*root).SetStretch();
  EdzesEndStatistics* s = root->AddComponent<EdzesEndStatistics>();
  EdzesEndScreen* split = root->AddComponent<EdzesEndScreen>();
  split->muscleDataPrefab = MuscleDatas::MakeTemplate();
  s->edzesEndScreen = split;

  constexpr Vector2 kSize{1100, 920};
  GameObject* panel = Widgets::Panel(*root, "EdzesEndStatisticsPanel", {0, 30}, kSize);
  Widgets::AddImage(*panel, "Backdrop", Color{0, 0, 0, 0.6f}, {0, 0}, kSize);
  s->PanelObject = panel;
  Widgets::AddText(*panel, "Title", "WORKOUT DONE", {0, 400}, {900, 80}, 56);
  s->RepsNumber = Widgets::AddText(*panel, "RepsNumber", "0 REPS", {0, 320}, {600, 70}, 44);
  // Takes both handles by reference, so one call makes a row and binds it to its fields.
  auto row = [&](const char* label, float y, platform::Handle<Text>& labelText, platform::Handle<Text>& valueText,
                 const char* valueName) {
    labelText = Widgets::AddText(*panel, std::string(label) + "Label", label, {-200, y}, {420, 64}, 40);
    valueText = Widgets::AddText(*panel, valueName, "0 XP", {240, y}, {360, 64}, 40);
  };
  row("EXCELLENT", 230, s->ExcellentXp, s->TextExcellentXp, "TextExcellentXp");
  row("GOOD", 160, s->GoodXp, s->TextGoodXp, "TextGoodXp");
  row("LATE", 90, s->LateXp, s->TextLateXp, "TextLateXp");
  s->ImageElvalaszto = Widgets::AddImage(*panel, "ImageElvalaszto", Color::White(), {0, 45}, {860, 6});
  row("TOTAL", 0, s->AllXp, s->TextAllXp, "TextAllXp");
  s->ImageFat = Widgets::AddImage(*panel, "ImageFat", Color::White(), {-200, -80}, {64, 64});
  s->TextFat = Widgets::AddText(*panel, "TextFat", "0%", {240, -80}, {360, 64}, 40);
  platform::Handle<Image>* icons[3] = {&s->ImageNutri0, &s->ImageNutri1, &s->ImageNutri2};
  for (int i = 0; i < 3; ++i) {
    Image* icon = Widgets::AddImage(*panel, "ImageNutri" + std::to_string(i), Color::White(),
                                    {-200 + 200 * static_cast<float>(i), -180}, {100, 100});
    icon->describe = true;
    *icons[i] = icon;
  }
  GameObject* group = Widgets::Panel(*panel, "CoinDiamond", {0, -290}, {700, 90});
  s->CoinDiamond = group;
  Image* coin = Widgets::AddImage(*group, "CoinObject", Color::White(), {-230, 0}, {70, 70});
  coin->SetSprite("GFX/HUD/bar_coin");
  coin->describe = true;
  s->CoinObject = &coin->gameObject();
  s->TextCoin = Widgets::AddText(*group, "TextCoin", "0", {-120, 0}, {140, 80}, 44);
  Image* diamond = Widgets::AddImage(*group, "DiamondObject", Color::White(), {110, 0}, {70, 70});
  diamond->SetSprite("GFX/HUD/bar_diamond");
  diamond->describe = true;
  s->DiamondObject = &diamond->gameObject();
  s->TextDiamond = Widgets::AddText(*group, "TextDiamond", "0", {220, 0}, {140, 80}, 44);
  platform::Button* ok = Widgets::AddButton(*panel, "ButtonOk", "OK", {-200, -390}, {300, 100});
  ok->onClick.AddListener(s, [s] { s->OK(); });
  s->ButtonOk = &ok->gameObject();
  platform::Button* twice = Widgets::AddButton(*panel, "ButtonDouble", "DOUBLE", {200, -390}, {300, 100});
  twice->onClick.AddListener(s, [s] { s->DoubleRewards(); });
  s->ButtonDouble = &twice->gameObject();
  panel->SetActive(false);
  return s;
}

}  // namespace torvaline
