#pragma once
// The contestant stat card of the stadium intro: name, weight, fat and the two symmetries, each
// number with no decimals. Units and labels belong to the card's layout. The card hides its own
// object when it is created; the intro shows it once per contestant.
#include <string>

#include "platform/scene/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace torvaline {

class CharacterDatas : public platform::Component {
 public:
  platform::Handle<platform::Text> NameText;
  platform::Handle<platform::Text> WeightText;
  platform::Handle<platform::Text> FatPercentText;
  platform::Handle<platform::Text> UpperBodySymmetryText;
  platform::Handle<platform::Text> FullBodySymmetryText;
  platform::Handle<platform::Text> LevelText;  // part of the layout; the card never fills it

  void Awake() override;

  // An opponent's card: its name, bodyWeight, bodyFatPercent, UpperBodySimmetry, FullBodySimmetry.
  template <class Opponent>
  void ShowCharacterDatas(const Opponent& _Opponent) {
    Reveal();
    platform::Debug::Log("ShowCharacterDatas");
    SetTexts(_Opponent.name, static_cast<float>(_Opponent.bodyWeight), static_cast<float>(_Opponent.bodyFatPercent),
         static_cast<float>(_Opponent.UpperBodySimmetry), static_cast<float>(_Opponent.FullBodySimmetry));
  }
  // The player's card, from LoadSave::instance: the shown body weight and the symmetries.
  void ShowPlayerDatas();

 private:
  void Reveal();
  void SetTexts(const std::string& name, float weight, float fat, float upper, float full);
};

}  // namespace torvaline
